/*
 * Turns a picture file into an image of the requested pixels, through the SVG renderer for a name
 * ending in ".svg" and through the image reader otherwise. Both ways take their background from
 * `blank` and their position from `placeOf`.
 */
#include "ui/picture_reader.h"

#include "engine/painted_node.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QRectF placeOf(QSizeF natural, const PictureRequest& request)
{
    const QSizeF room = request.pixels;
    const QSizeF size =
        natural.scaled(room, request.covers ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    QRectF place({(room.width() - size.width()) / 2, (room.height() - size.height()) / 2}, size);
    // A 100 by 200 picture covering 100 by 100 at focus 0.5 gets its top at 50 - 100 = -50. Focus
    // 1 would give -150, which is held at -100 so that no empty strip shows below.
    if (size.height() > room.height())
        place.moveTop(std::clamp(room.height() / 2 - size.height() * request.focus,
                                 room.height() - size.height(), 0.0));
    return place;
}

QImage blank(const PictureRequest& request)
{
    // An opaque image is copied to the screen, not blended, and hides what lies under it from the renderer.
    QImage image(request.pixels, request.covers ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(request.covers ? Qt::black : Qt::transparent);
    return image;
}

QImage drawSvg(const PictureRequest& request)
{
    QSvgRenderer svg(request.file);
    if (!svg.isValid())
        return {};
    QImage image = blank(request);
    paintOn(image, [&](QPainter& painter) { svg.render(&painter, placeOf(svg.viewBoxF().size(), request)); });
    return image;
}

QImage drawBitmap(const PictureRequest& request)
{
    QImageReader reader(request.file);
    reader.setDecideFormatFromContent(true);
    // Rounds outwards to whole pixels, so a fractional edge leaves no gap.
    const QRect place = placeOf(reader.size(), request).toAlignedRect();
    // Must be set before `read`, which then gives the picture already scaled.
    reader.setScaledSize(place.size());
    const QImage scaled = reader.read();
    if (scaled.isNull())
        return {};
    QImage image = blank(request);
    paintOn(image, [&](QPainter& painter) { painter.drawImage(place.topLeft(), scaled); });
    return image;
}
} // namespace

QImage readPicture(const PictureRequest& request)
{
    return request.file.endsWith(".svg") ? drawSvg(request) : drawBitmap(request);
}
