#pragma once

#include "core/services/singletons.h"
#include "engine/radial_layout.h"
#include "engine/tween.h"

/// The first-play tutorial: a hand shows the swipe for MAÇ, then for ÇAM. The component exists only until
/// the tutorial has ended, so its static operations do nothing from then on.
class TutorialController : public GameComponent, public SingletonBehaviour<TutorialController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, tutorialPanel, tutorialPanel)
    SCENE_REF(Node, pointer, pointer)
    /// Its first three letters are M, A and Ç.
    SCENE_REF(RadialLayout, letterContainer, LetterContainer)
    SCENE_REF(Node, text1, text1)
    SCENE_REF(Node, text2, text2)

public:
    static void StartTutorial();
    static bool isRunning() { return instance && instance->enable; }
    /// Moves on when the trace spells one of the two words.
    static void noteTrace(const QString& traced);
    /// Ends the tutorial for good, and gives the interface back if it was running.
    static void remove();

protected:
    void start() override;
    void update() override;

private:
    void swipePointer();
    void DeactivatePointer() { pointer->setScale(0); }
    void CancelAnimation();

    bool enable = false;
    /// 0 for the first word, 1 for the second.
    int wordindex = 0;
    bool isFirstLetterFound = false;
    RoutineHandle m_handCycle;
};
