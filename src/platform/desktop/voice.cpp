/*
 * Streams a sound file through libsndfile and adds it to a shared buffer. The file is opened at
 * the first mix, not on construction. Each call reads one stretch, scales it by a gliding gain,
 * and answers whether the voice should be called again.
 */
#include "platform/desktop/voice.h"

#include "engine/log.h"

#include <QFile>

#include <sndfile.h>

Voice::Voice(const QString& path) : m_path(path), m_file(nullptr, &sf_close) {}

bool Voice::open()
{
    SF_INFO format{};
    m_file.reset(sf_open(QFile::encodeName(m_path), SFM_READ, &format));
    if (!m_file || format.samplerate != sampleRate || format.channels > outputChannels) {
        Log::error(QString("%1 is no mono or stereo sound of %2 Hz").arg(m_path).arg(sampleRate));
        return false;
    }
    m_channels = size_t(format.channels);
    // Starting at the wanted volume keeps the beginning of the sound from being faded in.
    m_gain = volume;
    return true;
}

std::vector<float> Voice::read(size_t frames)
{
    std::vector<float> sound(frames * m_channels);
    const auto fillFrom = [&](size_t start) {
        return start +
               size_t(sf_read_float(m_file.get(), sound.data() + start, sf_count_t(sound.size() - start)));
    };
    size_t filled = fillFrom(0);
    // A looping sound goes on from its start within the same stretch, which leaves no gap at the
    // seam.
    if (filled < sound.size() && loops && sf_seek(m_file.get(), 0, SEEK_SET) == 0)
        filled = fillFrom(filled);
    sound.resize(filled);
    return sound;
}

bool Voice::mixInto(std::span<float> samples)
{
    const bool isStopped = isOver;
    if (!m_file && (isStopped || !open()))
        return false;
    const bool isHeld = isStopped || isPaused;
    // A held voice first plays one stretch down to silence. After that a paused one stays without
    // reading on, and a stopped one ends.
    if (isHeld && m_gain == 0)
        return !isStopped;

    // The gain glides over the stretch, because a jump is heard as a click.
    const float to = isHeld ? 0 : volume.load();
    const float from = std::exchange(m_gain, to);
    const size_t frames = samples.size() / outputChannels;
    const std::vector<float> sound = read(frames);
    for (size_t frame = 0; frame < sound.size() / m_channels; ++frame) {
        // Pausing at volume 1 with 400 frames gives 1 at frame 0 and 0.5 at frame 200; the 0 falls
        // on the start of the next stretch.
        const float gain = std::lerp(from, to, float(frame) / float(frames));
        // For a mono file `channel % 1` is 0 both times, so both sides get the same sample.
        for (size_t channel = 0; channel < outputChannels; ++channel)
            samples[frame * outputChannels + channel] +=
                gain * sound[frame * m_channels + channel % m_channels];
    }
    return !isStopped && sound.size() == frames * m_channels;
}
