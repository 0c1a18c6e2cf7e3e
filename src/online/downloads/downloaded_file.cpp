#include "online/downloads/downloaded_file.h"

#include "online/downloads/web_picture.h"
#include "platform/files.h"

#include <QMimeDatabase>

namespace {
/// A Matroska file reads as no kind of media, for its first bytes do not tell a film from a song.
bool isVideo(const QMimeType& type)
{
    return type.name().startsWith("video/") || type.inherits("application/x-matroska");
}
} // namespace

QString storeDownload(const HttpResponse& response, const QString& path, ContentCheck check)
{
    QString error = response.succeeded() ? check(response) : response.error;
    if (error.isEmpty())
        Files::write(path, response.body, &error);
    return error;
}

QString whyNoPicture(const HttpResponse& response)
{
    return WebPicture::decode(response.body).error;
}

QString whyNoVideo(const HttpResponse& response)
{
    // Far more than any container's signature needs.
    constexpr qsizetype firstBytes = 4096;

    if (response.body.isEmpty())
        return "The answer is empty";
    const QByteArray type = response.headers.value("content-type").split(';').first().trimmed().toLower();
    if (type.startsWith("video/"))
        return {};
    const QMimeType content = QMimeDatabase().mimeTypeForData(response.body.left(firstBytes));
    if (isVideo(content))
        return {};
    return QString("The answer is no video: it came as %1 and reads as %2")
        .arg(type.isEmpty() ? "nothing" : QString(type), content.name());
}
