#include "platform/desktop/desktop_audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>

namespace {
bool hasSoundDevice()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool isEffect(const QString& file)
{
    return file.endsWith(".wav");
}

class DesktopAudioSource : public AudioSource {
public:
    void setClip(const QString& file) override
    {
        if (m_clipVoice)
            std::exchange(m_clipVoice, nullptr)->stop();
        if (m_player && file != m_clip)
            m_player->stop();
        m_clip = file;
    }

    void setLoop(bool loop) override { m_loops = loop; }

    void setVolume(double volume) override
    {
        m_volume = float(volume);
        for (const auto& voice : m_voices)
            voice->setVolume(m_volume);
        if (m_output)
            m_output->setVolume(m_volume);
    }

    void play() override
    {
        if (m_clipVoice)
            m_clipVoice->stop();
        m_clipVoice = start(m_clip, m_loops);
    }

    void playOneShot(const QString& file) override
    {
        if (start(file, false) == m_clipVoice)
            m_clipVoice = nullptr;
    }

    void pause() override
    {
        if (isStreaming())
            m_player->pause();
    }

    void stop() override
    {
        for (const auto& voice : m_voices)
            voice->stop();
        if (m_player)
            m_player->stop();
    }

    bool isPlaying() const override
    {
        return isStreaming() || std::ranges::any_of(m_voices, &QSoundEffect::isPlaying);
    }

private:
    bool isStreaming() const { return m_player && m_player->playbackState() == QMediaPlayer::PlayingState; }

    /// Gives the voice that plays an effect; null for a stream, and for silence.
    QSoundEffect* start(const QString& file, bool loops)
    {
        if (file.isEmpty() || !hasSoundDevice())
            return nullptr;
        if (!isEffect(file)) {
            stream(QUrl::fromLocalFile(file), loops);
            return nullptr;
        }
        // An effect that is heard by nobody is not worth a stream to the sound server.
        if (m_volume <= 0)
            return nullptr;
        QSoundEffect* voice = voiceFor(QUrl::fromLocalFile(file));
        voice->setLoopCount(loops ? QSoundEffect::Infinite : 1);
        voice->play();
        return voice;
    }

    void stream(const QUrl& file, bool loops)
    {
        if (!m_player) {
            m_output = std::make_unique<QAudioOutput>();
            m_output->setVolume(m_volume);
            m_player = std::make_unique<QMediaPlayer>();
            m_player->setAudioOutput(m_output.get());
        }
        if (m_player->source() != file)
            m_player->setSource(file);
        m_player->setLoops(loops ? QMediaPlayer::Infinite : 1);
        m_player->play();
    }

    /// A voice of the sound that is free, or else one that may be cut short.
    QSoundEffect* voiceFor(const QUrl& file)
    {
        constexpr int mostVoicesOfOneSound = 3;
        QList<QSoundEffect*> busy;
        for (const auto& voice : m_voices) {
            if (voice->source() != file)
                continue;
            if (!voice->isPlaying())
                return voice.get();
            busy.append(voice.get());
        }
        if (busy.size() >= mostVoicesOfOneSound) {
            busy.first()->stop();
            return busy.first();
        }
        QSoundEffect* voice = m_voices.emplace_back(std::make_unique<QSoundEffect>()).get();
        voice->setSource(file);
        voice->setVolume(m_volume);
        return voice;
    }

    QString m_clip;
    bool m_loops = false;
    float m_volume = 1;
    std::vector<std::unique_ptr<QSoundEffect>> m_voices;
    QSoundEffect* m_clipVoice = nullptr;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
} // namespace

std::unique_ptr<AudioSource> DesktopAudio::createSource(const QString&)
{
    return std::make_unique<DesktopAudioSource>();
}

void DesktopAudio::warmUp()
{
    if (hasSoundDevice())
        const QMediaPlayer loadsTheMediaBackend;
}
