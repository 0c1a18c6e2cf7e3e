#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

/// Builds up the logo: the two words slide in, the skyline rises, and the aeroplane flies over it.
class SplashAnimationController : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, titleLeftText, titleLeftText)
    SCENE_REF(Node, titleRightText, titleRightText)
    SCENE_REF(Node, buildings, buildings)
    SCENE_REF(Node, plane, plane)
    /// Its four child nodes mark the flight: its start, its two control points and its end.
    SCENE_REF(Node, planepositons, planepositons)
    /// Hidden when start-up goes straight to a level; the logo is then put together without a sound.
    SCENE_REF(QQuickItem, screen, m_screen)

protected:
    void start() override;

private:
    Routine play();
    void fly();
    void showFinished();
    QPointF marker(int index) const;
};
