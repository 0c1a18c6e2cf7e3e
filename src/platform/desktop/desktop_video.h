#pragma once

#include "platform/desktop/media_thread.h"
#include "platform/video.h"

/// Plays whatever the installed GStreamer plug-ins decode. It hands out plain images, because the
/// software renderer draws no `VideoOutput`.
class DesktopVideo : public Video {
public:
    std::unique_ptr<VideoPlayer> prepare(const QString& file) override;

private:
    MediaThread m_thread;
};
