/*
 * Turns the calls on a source into voices, which a mixer on the media thread receives. A source
 * keeps a list of the voices it has started and steers them through their shared flags and volume,
 * so only handing over a new voice needs a job on that thread. The mixer is made by the first job
 * that asks for it, either a warm-up or the first sound.
 */
#include "platform/desktop/desktop_audio.h"

#include "platform/desktop/mixer.h"

namespace {
class DesktopAudioSource : public AudioSource {
public:
    using Output = std::function<void(std::shared_ptr<Voice>)>;

    explicit DesktopAudioSource(Output output) : m_output(std::move(output)) {}
    ~DesktopAudioSource() override { DesktopAudioSource::stop(); }

    void setClip(const QString& file) override
    {
        stopClip();
        m_clip = file;
    }

    void setLoop(bool loop) override
    {
        m_loops = loop;
        if (m_clipVoice)
            m_clipVoice->loops = loop;
    }

    void setVolume(double volume) override
    {
        m_volume = float(volume);
        for (const auto& voice : m_voices)
            voice->volume = m_volume;
    }

    void play() override
    {
        // A voice resumes only if it was paused and is not over. After pause and then setClip, the
        // old clip is over, so the new one starts from its beginning. Playing without a pause
        // before it restarts the clip.
        bool hasResumed = false;
        // The exchange comes first in the condition, so the pause is lifted from each voice,
        // finished or not.
        for (const auto& voice : m_voices)
            hasResumed |= voice->isPaused.exchange(false) && !voice->isOver;
        if (hasResumed)
            return;
        stopClip();
        m_clipVoice = start(m_clip, m_loops);
    }

    void playOneShot(const QString& file) override { start(file, false); }

    void pause() override
    {
        for (const auto& voice : m_voices)
            voice->isPaused = true;
    }

    void stop() override
    {
        // Only marks the voices; they leave the list when the next sound starts.
        for (const auto& voice : m_voices)
            voice->isOver = true;
    }

    bool isPlaying() const override
    {
        return std::ranges::any_of(m_voices,
                                   [](const auto& voice) { return !voice->isOver && !voice->isPaused; });
    }

private:
    void stopClip()
    {
        if (m_clipVoice)
            m_clipVoice->isOver = true;
    }

    std::shared_ptr<Voice> start(const QString& file, bool loops)
    {
        // Without this the list would grow with each sound played.
        std::erase_if(m_voices, [](const auto& voice) { return voice->isOver.load(); });
        if (file.isEmpty())
            return nullptr;
        const auto voice = m_voices.emplace_back(std::make_shared<Voice>(file));
        voice->volume = m_volume;
        voice->loops = loops;
        m_output(voice);
        return voice;
    }

    Output m_output;
    QString m_clip;
    bool m_loops = false;
    float m_volume = 1;
    std::vector<std::shared_ptr<Voice>> m_voices;
    std::shared_ptr<Voice> m_clipVoice;
};
} // namespace

std::unique_ptr<AudioSource> DesktopAudio::createSource(const QString&)
{
    // The job uses this object, so a source must not start a sound after its DesktopAudio is gone.
    // Jobs already posted still find it, because m_thread is declared after m_mixer and is
    // therefore destroyed first, finishing its jobs.
    return std::make_unique<DesktopAudioSource>(
        [this](std::shared_ptr<Voice> voice) { m_thread.post([this, voice] { mixer().add(voice); }); });
}

void DesktopAudio::warmUp()
{
    m_thread.post([this] { mixer(); });
}

Mixer& DesktopAudio::mixer()
{
    if (!m_mixer)
        m_mixer = new Mixer(m_thread.owner());
    return *m_mixer;
}
