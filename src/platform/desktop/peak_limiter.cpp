#include "platform/desktop/peak_limiter.h"

#include "platform/desktop/voice.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr size_t window = PeakLimiter::latency + 1;
constexpr double releaseTime = 0.08;
/// The share of the way back to 1 that the gain goes in a frame, after a peak.
const float releaseStep = float(1 - std::exp(-1 / (releaseTime * Voice::sampleRate)));
/// The gain heads a little above 1, and stops at 1, so that it gets there and then stays exactly 1.
constexpr float releaseGoal = 1.01f;
} // namespace

PeakLimiter::PeakLimiter(size_t channels)
    : m_channels(channels), m_waiting(window * channels), m_needed(window, 1), m_released(window, 1),
      m_releasedSum(window), m_quietFrames(window)
{
}

float PeakLimiter::neededGain() const
{
    return m_loudFrames == 0 ? 1 : *std::ranges::min_element(m_needed);
}

void PeakLimiter::process(std::span<float> samples)
{
    for (size_t at = 0; at + m_channels <= samples.size(); at += m_channels) {
        const std::span<float> frame = samples.subspan(at, m_channels);
        float peak = 0;
        for (const float sample : frame)
            peak = std::max(peak, std::abs(sample));
        m_quietFrames = peak == 0 ? std::min(m_quietFrames + 1, window) : 0;

        // The new frame takes the slot of the one that went out last, and the oldest one goes out in its
        // place.
        const size_t newest = m_head;
        const size_t oldest = (m_head + 1) % window;
        m_head = oldest;
        std::ranges::copy(frame, m_waiting.begin() + ptrdiff_t(newest * m_channels));
        m_loudFrames -= m_needed[newest] < 1;
        m_needed[newest] = peak > ceiling ? ceiling / peak : 1;
        m_loudFrames += m_needed[newest] < 1;

        // Down at once to what the loudest frame within reach needs, and back up slowly after it.
        m_gain = std::min(neededGain(), std::min(1.0f, m_gain + (releaseGoal - m_gain) * releaseStep));
        // Averaged over the window, the gain glides down to that need in time. Each gain in the average was
        // taken while the outgoing frame was within reach, so none is above what that frame needs.
        m_reducedFrames -= m_released[newest] < 1;
        m_releasedSum += double(m_gain) - m_released[newest];
        m_released[newest] = m_gain;
        m_reducedFrames += m_gain < 1;
        if (m_reducedFrames == 0)
            m_releasedSum = window;
        const float gain = m_reducedFrames == 0 ? 1 : float(m_releasedSum / window);

        const float* out = m_waiting.data() + oldest * m_channels;
        for (size_t channel = 0; channel < m_channels; ++channel)
            frame[channel] = out[channel] * gain;
    }
}

bool PeakLimiter::isAtRest() const
{
    return m_quietFrames >= latency && m_reducedFrames == 0;
}
