/*
 * Teaches the first two words by moving a hand over the wheel and watching the trace.
 * `StartTutorial()` sets `enable`, and from then on `update()` repeats the swipe while nothing is
 * traced and hides the hand once a trace begins. Progress goes through `noteTrace()`, which is
 * called each frame and also by `TraceManager` on release. The second word deletes the component,
 * so code after that call must not touch its members.
 */
#include "gameplay/screens/tutorial_controller.h"

#include "core/services/sound_manager.h"
#include "gameplay/screens/block_ui_controller.h"
#include "gameplay/wheel/trace_manager.h"

void TutorialController::start()
{
    tutorialPanel->hide();
    text2->hide();
    CancelAnimation();
}

void TutorialController::StartTutorial()
{
    if (!instance)
        return;
    instance->tutorialPanel->show();
    instance->pointer->show();
    instance->enable = true;
    uiBlocker().BlockForTutorial();
}

void TutorialController::remove()
{
    if (!instance)
        return;
    instance->CancelAnimation();
    instance->tutorialPanel->hide();
    // `enable` tells whether `BlockForTutorial()` was called. A component removed before it
    // started has no block to lift.
    if (instance->enable)
        uiBlocker().UnBlockforTutorial();
    delete instance;
}

void TutorialController::update()
{
    if (!enable)
        return;
    const QString& traced = TraceManager::instance->CollectedString;
    const bool isanimating = m_handCycle.isRunning();
    if (traced.isEmpty() && !isanimating)
        m_handCycle = callEvery(this, 1s, 3s, [this] { swipePointer(); });
    else if (!traced.isEmpty() && isanimating)
        CancelAnimation();
    noteTrace(traced);
}

void TutorialController::noteTrace(const QString& traced)
{
    if (!isRunning())
        return;
    // The flag is set only when the word matches, because `&&` stops at a failed comparison. It
    // lets the switch to the second word happen once, although `update()` sees the same trace on
    // many frames.
    if (traced == u"MAÇ" && !std::exchange(instance->isFirstLetterFound, true)) {
        instance->CancelAnimation();
        instance->wordindex = 1;
        instance->text1->hide();
    } else if (traced == u"ÇAM") {
        remove();
    }
}

void TutorialController::swipePointer()
{
    QList<Node*> letters = LetterContainer->nodes().mid(0, 3);
    if (letters.size() < 3)
        return;
    if (wordindex == 1)
        std::ranges::reverse(letters);

    if (Node* caption = wordindex == 0 ? text1 : text2; !caption->isVisible()) {
        sound().PlaySoundFx("pop");
        caption->show();
    }
    pointer->setCanvasPosition(letters[0]->canvasPosition());
    pointer->setScale(1);
    // Both moves are queued now and spaced by their delays: the first runs from 0.25 s to 1 s, the
    // second from 1 s to 1.75 s. The hand vanishes at 2 s, inside the 3 s cycle.
    tween::moveTo(pointer, letters[1], 0.75s).delay(0.25s);
    tween::moveTo(pointer, letters[2], 0.75s).delay(1s).onComplete([this] {
        callAfter(this, 0.25s, [this] { DeactivatePointer(); });
    });
}

void TutorialController::CancelAnimation()
{
    stopRoutines(this);
    tween::cancel(pointer);
    DeactivatePointer();
}
