#pragma once

#include <span>
#include <vector>

/// Keeps the sum of the voices below full scale, where a hard limit would click. Whatever is below its
/// ceiling already comes out as it is, so a sound that plays alone is exactly as loud as its file. It looks a
/// little ahead, so that its gain glides down before a loud peak rather than cutting into it, and it glides
/// back up after, slowly enough that the music does not pump.
class PeakLimiter {
public:
    /// The loudest sample that comes out: 1 dB below full scale, which leaves room to the sound server's own
    /// conversions. The loudest sound file peaks 4 dB below it.
    static constexpr float ceiling = 0.891f;
    /// How far ahead it looks, 3 ms in frames. The sound comes out that much later.
    static constexpr size_t latency = 132;

    explicit PeakLimiter(size_t channels);

    /// Takes in these interleaved frames, and gives out in their place as many that came in `latency` frames
    /// earlier, none of them louder than the ceiling.
    void process(std::span<float> samples);
    /// All that came in has come out, and the gain is back at 1: stopping here loses nothing, and the next
    /// sound starts as loud as its file.
    bool isAtRest() const;

private:
    /// The smallest gain that the coming frames need, and so the one that the frame going out must have by
    /// now.
    float neededGain() const;

    size_t m_channels;
    /// Rings of `latency` + 1: the frames waiting to go out, the gain each of them needs, and the gains that
    /// the last ones went out with.
    std::vector<float> m_waiting;
    std::vector<float> m_needed;
    std::vector<float> m_released;
    size_t m_head = 0;
    /// In the rings: the needed gains below 1, the released ones below 1, and the released ones' sum.
    size_t m_loudFrames = 0;
    size_t m_reducedFrames = 0;
    double m_releasedSum = 0;
    float m_gain = 1;
    size_t m_quietFrames = 0;
};
