#include "online/downloads/downloaded_file.h"

#include "online/downloads/web_picture.h"

#include <QFile>
#include <QMimeDatabase>

#include <atomic>
#include <filesystem>

namespace {
/// The opening bytes of the containers that a video comes in. The MIME database knows the ISO family only
/// by a few of its brands, and not those of fragmenting writers, and reads Matroska and most Ogg as no kind
/// of media, for their first bytes do not tell a film from a song.
struct Signature {
    qsizetype offset;
    QByteArrayView bytes;
};
constexpr Signature videoSignatures[] = {
    {4, "ftyp"},             // ISO media: MP4, QuickTime, 3GP, CMAF, whatever the brand
    {0, "\x1A\x45\xDF\xA3"}, // Matroska and WebM
    {0, "OggS"},
};

bool opensAVideo(const QByteArray& firstBytes)
{
    return std::ranges::any_of(videoSignatures, [&](const Signature& signature) {
        return firstBytes.mid(signature.offset, signature.bytes.size()) == signature.bytes;
    });
}

QByteArray typeOf(const HttpResponse& response)
{
    return response.headers.value("content-type").split(';').first().trimmed().toLower();
}

QString whyRefused(const QString& path, const QByteArray& type, ContentCheck check)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return check(file, type);
}

/// Replaces whatever lies under the new name.
QString move(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            error);
    return error ? QString::fromStdString(error.message()) : QString();
}
} // namespace

QString downloadPathFor(const QString& path)
{
    static std::atomic<int> downloads;
    return QString("%1.%2.part").arg(path).arg(++downloads);
}

QString storeDownload(const HttpResponse& response, const QString& download, const QString& path,
                      ContentCheck check)
{
    QString error = response.error;
    if (error.isEmpty())
        error = whyRefused(download, typeOf(response), check);
    if (error.isEmpty())
        error = move(download, path);
    if (!error.isEmpty())
        QFile::remove(download);
    return error;
}

QString removeUnlessItPasses(const QString& path, ContentCheck check)
{
    const QString error = whyRefused(path, {}, check);
    if (!error.isEmpty())
        QFile::remove(path);
    return error;
}

QString whyNoPicture(QIODevice& file, const QByteArray&)
{
    return WebPicture::decode(file).error;
}

QString whyNoVideo(QIODevice& file, const QByteArray& type)
{
    // Far more than any container's signature needs.
    constexpr qsizetype firstBytes = 4096;

    if (file.size() == 0)
        return "It is empty";
    if (type.startsWith("video/"))
        return {};
    const QByteArray opening = file.read(firstBytes);
    if (opensAVideo(opening))
        return {};
    const QMimeType content = QMimeDatabase().mimeTypeForData(opening);
    if (content.name().startsWith("video/"))
        return {};
    if (type.isEmpty())
        return "It is no video: it reads as " + content.name();
    return QString("It is no video: it came as %1 and reads as %2").arg(QString(type), content.name());
}
