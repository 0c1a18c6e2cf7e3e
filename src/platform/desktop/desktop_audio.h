#pragma once

#include "platform/audio.h"

/// Sound through Qt Multimedia: WAV files as low-latency effects, everything else streamed.
/// Without a sound device it is silent.
class DesktopAudio : public Audio {
public:
    std::unique_ptr<AudioSource> createSource(const QString& name) override;
    void warmUp() override;
};
