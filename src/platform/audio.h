#pragma once

#include <QString>

#include <memory>

/// One voice of the mixer. Sounds are named by their files.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Stops the clip that was playing.
    virtual void setClip(const QString& file) = 0;
    virtual void setLoop(bool loop) = 0;
    virtual void setVolume(double volume) = 0;

    /// Plays the clip from its start, or from where it was paused.
    virtual void play() = 0;
    /// Plays a sound over whatever is playing, and keeps the clip.
    virtual void playOneShot(const QString& file) = 0;
    virtual void pause() = 0;
    /// Stops the clip and the one-shots.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

/// Makes the voices of the mixer.
class Audio {
public:
    virtual ~Audio() = default;

    virtual std::unique_ptr<AudioSource> createSource(const QString& name) = 0;
    /// Opens the sound device, which is slow, at a moment when nobody is waiting.
    virtual void warmUp() = 0;
};
