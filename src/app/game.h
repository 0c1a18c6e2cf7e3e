#pragma once

#include "app/data_folder_lock.h"
#include "app/game_links.h"
#include "app/game_window.h"
#include "app/services.h"
#include "engine/frame_loop.h"
#include "engine/scene_manager.h"

/// One run of the game, from the loading screen on. Whoever makes it steps its frame loop.
class Game {
public:
    /// Throws `StartupError`.
    Game(const Machine& machine, quint32 seed, QSize windowSize = {});
    ~Game();

    FrameLoop& loop() { return m_loop; }
    GameWindow& window() { return m_window; }
    Services& services() { return m_services; }

private:
    DataFolderLock m_lock;
    FrameLoop m_loop;
    GameLinks m_links;
    SceneEngine m_engine;
    GameWindow m_window;
    Services m_services;
    SceneManager m_scenes;
};
