#pragma once

#include <QImage>

/// What to draw of a picture file, and how large.
struct PictureRequest {
    QString file;
    QSize pixels;
    /// Fills all the pixels and crops, instead of fitting inside them.
    bool covers = false;
    /// Which height of a cropped picture comes to the middle: 0 is its top, 1 its bottom.
    double focus = 0.5;

    bool operator==(const PictureRequest&) const = default;
};

/// Draws an SVG, or scales any other picture, to exactly the requested size. The image is null when the
/// file is no picture. Safe on any thread.
QImage readPicture(const PictureRequest& request);
