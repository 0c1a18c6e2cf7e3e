#pragma once

#include <QImage>

#include <memory>

/// Plays one local video file over and over, without its sound. No call waits for the decoder.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    /// Never true for a file that cannot be played.
    virtual bool isPrepared() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    /// The newest picture; null when there has been none since the last call.
    virtual QImage takeFrame() = 0;
};

/// Prepares local video files for playing.
class Video {
public:
    virtual ~Video() = default;

    /// Begins to prepare the file. The player must not outlive this service.
    virtual std::unique_ptr<VideoPlayer> prepare(const QString& file) = 0;
};
