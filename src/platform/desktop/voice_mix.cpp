/*
 * Adds up the voices, drops those that have ended and sends the sum through the limiter.
 */
#include "platform/desktop/voice_mix.h"

#include <algorithm>

void VoiceMix::add(const std::shared_ptr<Voice>& voice)
{
    m_voices.push_back(voice);
}

void VoiceMix::fill(std::span<float> samples)
{
    // Voices add to what is already there, so the buffer must start silent.
    std::ranges::fill(samples, 0.0f);
    std::erase_if(m_voices, [&](const std::shared_ptr<Voice>& voice) {
        const bool goesOn = voice->mixInto(samples);
        if (!goesOn)
            voice->isOver = true;
        return !goesOn;
    });
    m_limiter.process(samples);
}

void VoiceMix::end()
{
    for (const auto& voice : m_voices)
        voice->isOver = true;
    m_voices.clear();
}

bool VoiceMix::isOver() const
{
    // The limiter holds back the last 132 frames, which must still come out after the last voice
    // ends.
    return m_voices.empty() && m_limiter.isAtRest();
}
