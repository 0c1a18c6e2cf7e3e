#pragma once

#include "app/game_window.h"
#include "engine/frame_loop.h"
#include "engine/scene_manager.h"
#include "platform/platform.h"

/// One run of the authoring tools. Their platform has the assets and the data folder and nothing of a
/// player's, so they can be open beside the game. Whoever makes them steps their frame loop.
class AuthoringTools {
public:
    /// The window opens within `room`, or, where that is empty, within the available area of its screen.
    /// Throws `StartupError`.
    AuthoringTools(const QDir& dataFolder, const std::shared_ptr<Settings>& settings, quint32 seed,
                   QSize room = {});

    FrameLoop& loop() { return m_loop; }
    QQuickWindow& window() { return m_window; }

private:
    FrameLoop m_loop;
    Platform m_platform;
    SceneEngine m_engine;
    QQuickWindow m_window;
    SceneManager m_scenes;
};
