#pragma once

#include <QIODevice>
#include <QImage>

/// A picture as a server has sent it.
struct WebPicture {
    /// Takes JPEG and PNG, and no more pixels than a screen has use for. Safe on any thread.
    static WebPicture decode(QByteArray bytes);
    static WebPicture decode(QIODevice& file);

    QImage image;
    /// Empty when there is an image.
    QString error;
};
