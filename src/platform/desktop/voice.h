#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <span>
#include <vector>

struct sf_private_tag;

/// One playing of a sound file, which is read as it plays. The game steers it through the atomic
/// members; the rest is for the mixer's thread.
class Voice {
public:
    /// Every sound file has this rate, and one channel or two.
    static constexpr int sampleRate = 44100;
    static constexpr int outputChannels = 2;

    explicit Voice(const QString& path);

    /// Adds the next stretch of the sound to the samples. False once the voice has fallen silent for good.
    bool mixInto(std::span<float> samples);

    std::atomic<float> volume = 1;
    std::atomic<bool> loops = false;
    std::atomic<bool> isPaused = false;
    /// Set by the game to stop the voice, and by the voice at its end.
    std::atomic<bool> isOver = false;

private:
    bool open();
    /// Fewer frames than asked for at the end of a sound that does not loop.
    std::vector<float> read(size_t frames);

    QString m_path;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> m_file;
    size_t m_channels = 0;
    float m_gain = 0;
};
