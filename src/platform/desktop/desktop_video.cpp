/*
 * Plays a video on the media thread and lets the game's thread fetch its pictures. The
 * constructor, the destructor and the play and pause calls only post jobs, which run in order, so
 * the player exists before any other job needs it. Frames come back through a slot under a mutex,
 * and readiness through an atomic flag.
 */
#include "platform/desktop/desktop_video.h"

#include "engine/background_work.h"
#include "engine/log.h"
#include "platform/desktop/video_frames.h"

#include <QMediaPlayer>
#include <QMutex>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>

namespace {
/// What the game's thread and the media thread share of one video.
class Playback {
public:
    // Runs as a job on the media thread. The owner is the player's parent, so a player still there
    // when the thread ends is destroyed with it.
    void open(const QString& file, QObject* owner)
    {
        player = new QMediaPlayer(owner);
        auto* sink = new QVideoSink(player);
        player->setVideoSink(sink);
        player->setLoops(QMediaPlayer::Infinite);
        QObject::connect(sink, &QVideoSink::videoFrameChanged, player,
                         [this](const QVideoFrame& frame) { keep(imageOf(frame)); });
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [this](auto status) {
            // Once the media is loaded or has failed, m_preparing is released. After a failure to
            // load, isPrepared stays false, so a caller must not wait for it without a limit.
            if (status == QMediaPlayer::LoadedMedia) {
                isPrepared = true;
                m_preparing.reset();
            }
        });
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                         [this, file](auto, const QString& why) {
                             Log::error(QString("The video %1 cannot be played: %2").arg(file, why));
                             m_preparing.reset();
                         });
        player->setSource(QUrl::fromLocalFile(file));
    }

    QImage takeFrame()
    {
        const QMutexLocker lock(&m_mutex);
        // Hands out each frame once. Until the next one arrives, the result is a null image.
        return std::exchange(m_frame, {});
    }

    /// Only for the media thread.
    QMediaPlayer* player = nullptr;
    std::atomic<bool> isPrepared = false;

private:
    void keep(const QImage& frame)
    {
        const QMutexLocker lock(&m_mutex);
        // A frame that was not fetched in time is replaced, so a slow reader skips pictures and no
        // queue builds up.
        m_frame = frame;
    }

    std::optional<BackgroundWork> m_preparing{std::in_place};
    QMutex m_mutex;
    QImage m_frame;
};

class DesktopVideoPlayer : public VideoPlayer {
public:
    DesktopVideoPlayer(MediaThread& thread, const QString& file) : m_thread(thread)
    {
        // The owner is asked for inside the job, because the first post creates it. The job shares
        // the playback, which therefore outlives this object if it is destroyed before the file is
        // opened.
        thread.post([playback = m_playback, file, &thread] { playback->open(file, thread.owner()); });
    }

    ~DesktopVideoPlayer() override
    {
        // The player must be deleted on its own thread. The job holds the playback until then,
        // since the player's connections point to it. The thread must still exist here, so a video
        // player has to go before the DesktopVideo that made it.
        m_thread.post([playback = m_playback] { delete playback->player; });
    }

    bool isPrepared() const override { return m_playback->isPrepared; }
    void play() override { call(&QMediaPlayer::play); }
    void pause() override { call(&QMediaPlayer::pause); }
    QImage takeFrame() override { return m_playback->takeFrame(); }

private:
    void call(void (QMediaPlayer::*operation)())
    {
        m_thread.post([playback = m_playback, operation] { std::invoke(operation, playback->player); });
    }

    MediaThread& m_thread;
    std::shared_ptr<Playback> m_playback = std::make_shared<Playback>();
};
} // namespace

std::unique_ptr<VideoPlayer> DesktopVideo::prepare(const QString& file)
{
    return std::make_unique<DesktopVideoPlayer>(m_thread, file);
}
