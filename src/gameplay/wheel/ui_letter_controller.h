#pragma once

#include "core/services/singletons.h"
#include "engine/radial_layout.h"

#include <QQmlComponent>

/// Builds the wheel for a level, and shuffles its letters.
class UILetterController : public GameComponent, public SingletonBehaviour<UILetterController> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Its children are the letter buttons, in the order of `LettersInTableString`.
    SCENE_REF(RadialLayout, radialLayout, radialLayout)
    SCENE_REF(QQmlComponent, letterButtonPrefab, LetterButtonPrefab)

    void InitLettersForGame();
    /// Gives each letter a random one of the wheel's places.
    Q_INVOKABLE void ShuffleLettersLikeWordSpace();

    QString LettersInTableString;

private:
    /// Sets the circle's radius, and gives the side of a button.
    double setLetterContainer();

    QList<QPointF> positons;
};
