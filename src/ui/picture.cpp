#include "ui/picture.h"

#include "engine/background_work.h"
#include "engine/frame_loop.h"
#include "platform/assets.h"
#include "platform/platform.h"

#include <QCache>
#include <QPainter>

#include <span>

namespace {
constexpr qsizetype largeBytes = 64 << 10;

/// Icons and pieces are shown many times over, at a few sizes. A larger picture, such as a page of the
/// passport or a city's stamp, is kept only while it is on the screen and for a moment after: it comes back
/// as often while its panel is open, and not again for a long time after.
QCache<QString, QImage>& cache()
{
    constexpr int cacheBytes = 4 << 20;
    static QCache<QString, QImage> pictures(cacheBytes);
    return pictures;
}

/// When each larger picture was last on the screen.
QHash<QString, Seconds>& largeSeen()
{
    static QHash<QString, Seconds> moments;
    return moments;
}

/// Reading ahead is never in a hurry, so it takes one worker. Each worker that draws keeps memory of its own
/// for good, and all the pictures of a scene at once would take many.
QThreadPool& aheadReader()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

/// A picture that its place waits for, such as a city's on the map, is read on two workers: on every core at
/// once, they would crowd the frame that opens the screen.
QThreadPool& lateReaders()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(2);
    return pool;
}

QString keyOf(const PictureRequest& request)
{
    return QString("%1 %2 %3 %4 %5")
        .arg(request.pixels.width())
        .arg(request.pixels.height())
        .arg(request.covers)
        .arg(request.focus)
        .arg(request.file);
}

/// Null when the picture is not at hand.
const QImage* knownPicture(const PictureRequest& request)
{
    constexpr Seconds largeKeptUnseen = 10s;
    const Seconds now = frameLoop().unscaledTime();
    for (auto seen = largeSeen().begin(); seen != largeSeen().end();) {
        const QImage* kept = cache().object(seen.key());
        // The nodes that show an image share it with the cache.
        if (kept && !kept->isDetached())
            seen.value() = now;
        // A clock that has gone back belongs to another game.
        const bool isDue = now < seen.value() || now - seen.value() >= largeKeptUnseen;
        if (kept && !isDue) {
            ++seen;
            continue;
        }
        cache().remove(seen.key());
        seen = largeSeen().erase(seen);
    }
    return cache().object(keyOf(request));
}

void keepPicture(const PictureRequest& request, const QImage& image)
{
    const QString key = keyOf(request);
    if (image.sizeInBytes() > largeBytes)
        largeSeen().insert(key, frameLoop().unscaledTime());
    cache().insert(key, new QImage(image), image.sizeInBytes());
}

QImage readSmallPicture(const PictureRequest& request)
{
    if (const QImage* known = knownPicture(request))
        return *known;
    QImage image = readPicture(request);
    keepPicture(request, image);
    return image;
}

void multiply(QImage& image, QColor tint)
{
    const QRgb by = qPremultiply(tint.rgba());
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), size_t(image.width())))
            pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                          qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel) * qAlpha(by) / 255);
    }
}
} // namespace

Picture::Picture(QQuickItem* parent) : PaintedNode(parent)
{
    connect(this, &Picture::nameChanged, this, [this] {
        setFile(name().isEmpty() ? QString() : platform().assets->find("Images/" + name()));
        if (file().isEmpty() && !name().isEmpty())
            qWarning("There is no picture \"%s\"", qPrintable(name()));
    });
    for (const auto changed :
         {&Picture::fileChanged, &Picture::coversChanged, &Picture::focusHeightChanged,
          &Picture::radiusChanged, &Picture::asynchronousChanged, &Picture::readsAheadChanged})
        connect(this, changed, this, &Picture::repaint);
}

void Picture::repaint()
{
    if (!asynchronous() && readsAhead() && !m_reading.isRunning())
        m_reading = startRoutine(this, readAhead());
    if (!asynchronous())
        update();
    else if (!m_reading.isRunning())
        m_reading = startRoutine(this, readInBackground());
}

PictureRequest Picture::request() const
{
    if (!isVisible() || file().isEmpty() || pixelSize().isEmpty())
        return {};
    return {file(), pixelSize(), covers(), focusHeight()};
}

PictureRequest Picture::aheadRequest() const
{
    if (!window() || file().isEmpty() || pixelSize().isEmpty())
        return {};
    return {file(), pixelSize(), covers(), focusHeight()};
}

Routine Picture::readAhead()
{
    co_await nextFrame();
    while (readsAhead() && aheadRequest() != m_imageRequest) {
        const PictureRequest wanted = aheadRequest();
        QImage image;
        if (const QImage* known = wanted.file.isEmpty() ? nullptr : knownPicture(wanted)) {
            image = *known;
        } else if (!wanted.file.isEmpty()) {
            auto reading = inBackground([wanted] { return readPicture(wanted); }, aheadReader());
            image = co_await std::move(reading);
            keepPicture(wanted, image);
        }
        m_image = image;
        m_imageRequest = wanted;
    }
}

Routine Picture::readInBackground()
{
    // Changes come several at a time; only the last is worth reading.
    co_await nextFrame();
    while (request() != m_imageRequest) {
        const PictureRequest wanted = request();
        QImage image;
        if (!wanted.file.isEmpty()) {
            auto reading = inBackground([wanted] { return readPicture(wanted); }, lateReaders());
            image = co_await std::move(reading);
        }
        m_image = image;
        m_imageRequest = wanted;
        update();
    }
    update();
}

QImage Picture::render(QSize)
{
    if (asynchronous())
        return styled(m_image);
    if (file().isEmpty())
        return {};
    const PictureRequest wanted = request();
    // Until the reading ahead has caught up with a change, the picture is read here and now.
    return styled(readsAhead() && wanted == m_imageRequest ? m_image : readSmallPicture(wanted));
}

QImage Picture::styled(QImage image) const
{
    if (image.isNull())
        return image;
    if (color().alpha() < 255)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (color() != Qt::white)
        multiply(image, color());
    if (radius() <= 0)
        return image;
    return paintImage(image.size(), [&](QPainter& painter) {
        QBrush brush(image);
        brush.setTransform(painter.transform().inverted());
        painter.setBrush(brush);
        painter.drawRoundedRect(boundingRect(), radius(), radius());
    });
}
