#pragma once

#include "engine/stage.h"

#include <QQmlEngine>
#include <QQuickWindow>

/// The portrait window: it fits the stage into itself and turns Escape into the back key.
class GameWindow : public QQuickWindow {
public:
    /// With an empty size, 540 × 960 or what fits the screen.
    explicit GameWindow(QSize size);

    Stage& stage() { return m_stage; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Stage m_stage{contentItem()};
};

/// A QML engine that finds the game's modules and has its fonts.
class SceneEngine : public QQmlEngine {
public:
    SceneEngine();
};
