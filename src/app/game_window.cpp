/*
 * Builds the portrait window and keeps its stage fitted to it, at construction and on each resize.
 * Released back keys go to the frame loop, other keys to Qt Quick. The engine made here gets the
 * QML import path and the font fallbacks.
 */
#include "app/game_window.h"

#include "engine/back_key.h"
#include "engine/frame_loop.h"

#include <QFont>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Duveru_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Duveru_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Duveru_UiPlugin)
Q_IMPORT_QML_PLUGIN(Duveru_CorePlugin)
Q_IMPORT_QML_PLUGIN(Duveru_GameplayPlugin)
Q_IMPORT_QML_PLUGIN(Duveru_ProgressionPlugin)
Q_IMPORT_QML_PLUGIN(Duveru_MonetisationPlugin)
Q_IMPORT_QML_PLUGIN(Duveru_OnlinePlugin)
Q_IMPORT_QML_PLUGIN(Duveru_AppPlugin)

GameWindow::GameWindow(QSize size)
{
    constexpr QSize usualSize(540, 960);
    constexpr int roomForTitleBar = 60;
    if (size.isEmpty()) {
        const QSize room = screen()->availableSize() - QSize(0, roomForTitleBar);
        // On a 1920 × 768 desktop the room is 1920 × 708, bounded to 540 × 708, and the window
        // becomes 398 × 708. Bounding first keeps it from growing past the usual size.
        size = usualSize.scaled(room.boundedTo(usualSize), Qt::KeepAspectRatio);
    }
    // Merging the touch moves of a frame would cut the corners of a fast swipe.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    setTitle("Duveru Tirvalo");
    setColor("#14163a");
    setMinimumSize(usualSize / 3);
    resize(size);
    m_stage.fitInto(size);
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    m_stage.fitInto(size());
}

void GameWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (isBackKeyRelease(event))
        frameLoop().releaseBackKey();
    else
        QQuickWindow::keyReleaseEvent(event);
}

SceneEngine::SceneEngine()
{
    addImportPath("qrc:/qml");
    QFont::insertSubstitutions("Quicksand", {"Manrope", "Noto Color Emoji"});
}
