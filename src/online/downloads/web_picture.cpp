/*
 * Decodes JPEG or PNG data into an image or an error text. The format and the stated size are
 * checked first, so an oversized picture is refused before its pixels are read.
 */
#include "online/downloads/web_picture.h"

#include <QBuffer>
#include <QImageReader>

WebPicture WebPicture::decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer);
}

WebPicture WebPicture::decode(QIODevice& file)
{
    constexpr qint64 mostPixels = 4096 * 4096;

    QImageReader reader(&file);
    // Not SVG, which may name local files.
    if (reader.format() != "jpeg" && reader.format() != "png")
        return {{}, "The answer is no picture"};
    // Widened before multiplying, so large sides cannot overflow an int. 8192 by 2048 just passes,
    // 4097 by 4096 does not.
    if (qint64(reader.size().width()) * reader.size().height() > mostPixels)
        return {{}, "The picture is too large"};
    const QImage image = reader.read();
    return {image, image.isNull() ? reader.errorString() : QString()};
}
