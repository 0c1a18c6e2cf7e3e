/*
 * Feeds the sound device from a timer. Each tick asks the sink how much room it has, lets the
 * voice mix fill exactly that much and writes it. Adding a voice starts the timer, and it stops
 * once the mix has run dry or the device is gone.
 */
#include "platform/desktop/mixer.h"

#include "engine/seconds.h"

#include <QMediaDevices>

namespace {
/// Longer, and a sound lags behind its tap; shorter, and a busy machine stutters.
constexpr std::chrono::microseconds bufferedTime = 50ms;
constexpr std::chrono::milliseconds feedingInterval = 8ms;
} // namespace

Mixer::Mixer(QObject* parent) : QObject(parent)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(Voice::sampleRate);
    format.setChannelCount(Voice::outputChannels);
    format.setSampleFormat(QAudioFormat::Float);
    m_sink = std::make_unique<QAudioSink>(device, format);
    // At 44100 frames a second, 50 ms is 2205 frames of two 4-byte floats, so 17640 bytes.
    m_sink->setBufferSize(format.bytesForDuration(bufferedTime.count()));
    m_stream = m_sink->start();

    m_feeding.setInterval(feedingInterval);
    connect(&m_feeding, &QTimer::timeout, this, &Mixer::feed);
}

void Mixer::add(const std::shared_ptr<Voice>& voice)
{
    m_mix.add(voice);
    if (m_stream && !m_feeding.isActive())
        m_feeding.start();
    // Fed at once, so that a new voice need not wait for the next tick.
    feed();
}

void Mixer::feed()
{
    const bool hasDevice = m_stream && m_sink->state() != QAudio::StoppedState;
    if (!hasDevice) {
        // With no device nothing moves the voices on, so they are marked as over here rather than
        // left playing for ever.
        m_mix.end();
        m_feeding.stop();
        return;
    }
    const int frames = m_sink->format().framesForBytes(int(m_sink->bytesFree()));
    if (frames <= 0)
        return;

    std::vector<float> samples(size_t(frames) * Voice::outputChannels);
    m_mix.fill(samples);
    m_stream->write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * sizeof(float)));
    if (m_mix.isOver())
        m_feeding.stop();
}
