#pragma once

#include "platform/desktop/peak_limiter.h"
#include "platform/desktop/voice.h"

/// The voices summed into the one stream that the mixer sends to the sound device.
class VoiceMix {
public:
    void add(const std::shared_ptr<Voice>& voice);
    /// Gives the next stretch of the stream, as many interleaved frames as the samples hold.
    void fill(std::span<float> samples);
    /// Ends every voice at once, as when there is no sound device.
    void end();
    /// Every voice has ended, and all of their sound has been given.
    bool isOver() const;

private:
    std::vector<std::shared_ptr<Voice>> m_voices;
    PeakLimiter m_limiter{Voice::outputChannels};
};
