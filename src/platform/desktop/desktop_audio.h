#pragma once

#include "platform/audio.h"
#include "platform/desktop/media_thread.h"

class Mixer;

/// Sound through a mixer on a thread of its own, so that no frame waits for a sound and no sound for a
/// frame. Without a sound device it is silent.
class DesktopAudio : public Audio {
public:
    std::unique_ptr<AudioSource> createSource(const QString& name) override;
    void warmUp() override;

private:
    /// Only for the thread's jobs. The first call opens the sound device.
    Mixer& mixer();

    Mixer* m_mixer = nullptr;
    MediaThread m_thread;
};
