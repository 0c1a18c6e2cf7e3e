/*
 * Takes the game's sound calls and notes them instead of playing anything. Each source writes into
 * the TestAudio that made it, adding to the common list of played sounds and updating the channel
 * of its own name. It holds references to both, so the TestAudio must outlive its sources.
 */
#include "support/test_machine.h"

#include <QFileInfo>

namespace {
class TestSource : public AudioSource {
public:
    TestSource(TestAudio& audio, const QString& name)
        : m_played(audio.played), m_channel(audio.channels[name])
    {
        // A new source under a used name starts from a clean channel.
        m_channel = {};
    }

    void setClip(const QString& file) override
    {
        m_clip = file;
        stop();
    }

    void playOneShot(const QString& file) override
    {
        if (file.isEmpty()) {
            ADD_FAILURE() << "The game plays a sound that has no file";
            return;
        }
        // Only the base name is kept, so "sounds/click.ogg" is noted as "click". It counts as
        // playing until something stops or replaces it, since no time passes here.
        m_channel.playing = QFileInfo(file).baseName();
        m_played.append(m_channel.playing);
    }

    void setLoop(bool loop) override { m_channel.loops = loop; }
    void setVolume(double volume) override { m_channel.volume = volume; }
    void play() override { playOneShot(m_clip); }
    // No position is kept, so a later play notes the clip again.
    void pause() override { stop(); }
    void stop() override { m_channel.playing.clear(); }
    bool isPlaying() const override { return !m_channel.playing.isEmpty(); }

private:
    QStringList& m_played;
    TestAudio::Channel& m_channel;
    QString m_clip;
};
} // namespace

std::unique_ptr<AudioSource> TestAudio::createSource(const QString& name)
{
    return std::make_unique<TestSource>(*this, name);
}
