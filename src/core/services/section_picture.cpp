/*
 * Shows a section's built-in picture first, then swaps in the downloaded file if the preferences
 * mark it as saved and it proves readable. The decoding here is only a test, done in the
 * background: its pixels are discarded, and `setFile` gets just the path.
 */
#include "core/services/section_picture.h"

#include "engine/background_work.h"
#include "engine/log.h"
#include "platform/assets.h"
#include "platform/preferences.h"

#include <QImageReader>

namespace {
struct Decoded {
    QSize size;
    QString error;
};

Decoded decode(const QString& path)
{
    QImageReader reader(path);
    // The names made here end in .jpg whatever was downloaded, so the format is taken from the
    // bytes.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return {image.size(), image.isNull() ? reader.errorString() : QString()};
}
} // namespace

QString DownloadedPictures::fileNameOf(const QString& section)
{
    return section + ".jpg";
}

QString DownloadedPictures::pathOf(const QString& fileName)
{
    // To Qt a name that begins with a colon is absolute.
    const bool isPlainName =
        QDir::isRelativePath(fileName) && !fileName.contains('/') && !fileName.contains(QChar::Null);
    return isPlainName ? platform().dataFolder.filePath(fileName) : QString();
}

QString DownloadedPictures::markerOf(const QString& fileName)
{
    return "SavedImage" + fileName;
}

SectionPicture::SectionPicture(QQuickItem* parent) : Picture(parent)
{
    setAsynchronous(true);
    setCovers(true);
    connect(this, &SectionPicture::sectionChanged, this, [this] {
        // An earlier load still waiting for its decode could otherwise finish late and cover the
        // new section's picture.
        m_loading.stop();
        m_loading = startRoutine(this, load());
    });
}

Routine SectionPicture::load()
{
    // The size of the question mark that a failed download leaves behind.
    constexpr QSize placeholderSize(8, 8);

    if (const QString builtIn = platform().assets->find("Prefabs/" + section()); !builtIn.isEmpty())
        setFile(builtIn);
    const QString fileName = DownloadedPictures::fileNameOf(section());
    if (!preferences().hasKey(DownloadedPictures::markerOf(fileName)))
        co_return;

    const QString path = DownloadedPictures::pathOf(fileName);
    // The lambda holds its own copy of the path for the background work. An empty path fails to
    // decode, which is logged and leaves the picture as it is.
    auto decoding = inBackground([path] { return decode(path); });
    const Decoded picture = co_await std::move(decoding);
    if (!picture.error.isEmpty())
        Log::error(picture.error + " with " + section());
    else if (picture.size != placeholderSize)
        setFile(path);
}
