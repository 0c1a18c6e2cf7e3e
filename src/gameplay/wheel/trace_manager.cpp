/*
 * Builds a word from the letters a pointer passes through, and draws the line and bubble for it. A
 * press starts a trace, each movement is tested against the wheel's buttons, and the release hands
 * the spelled word to the level manager. `mouseState` guards this path: outside `Clicked`,
 * movements, letters and releases are ignored. Chosen buttons move from `SelectedLetterButtons` to
 * `ClearedSelectedLetterButtons` on release, and keep their colour until the fade or `clear()`
 * resets them.
 */
#include "gameplay/wheel/trace_manager.h"

#include "core/services/sound_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/tutorial_controller.h"
#include "gameplay/wheel/ui_letter_controller.h"
#include "gameplay/wheel/wheel_geometry.h"

#include <map>

namespace {
/// How near a stroke must come to a letter's centre, as a share of the button's side. It is a little inside
/// the disc, so that a line between a letter's two neighbours leaves it alone, even on the fullest wheel.
constexpr double reach = 0.44;
constexpr QPointF bubbleAtRest(0, -10);
} // namespace

void TraceManager::InitTraceManger()
{
    clear();
    CollectedText->setText({});
    CollectedText->setColor(levelManager().LevelColor);
    lineRenderer->setColor(levelManager().LevelColor);
}

void TraceManager::clear()
{
    mouseState = MouseStates::Released;
    m_fade.stop();
    // Joins the current letters to those still waiting for their fade, so one reset covers both. A
    // press within 0.15 s of the last release finds the old letters still coloured, and the fade
    // that would have reset them has just been stopped.
    ClearedSelectedLetterButtons += std::exchange(SelectedLetterButtons, {});
    setDefaultColorsLetterButtons();
    CollectedString.clear();
    lineRenderer->setPoints({});

    tween::cancel(CollectedText);
    stopRoutines(CollectedText);
    CollectedText->setOffset(bubbleAtRest);
    CollectedText->setScale(1);
    CollectedText->hide();
}

void TraceManager::StartCollecting(QPointF pointer)
{
    // Has to come first, since `clear()` sets the state to `Released`.
    clear();
    mouseState = MouseStates::Clicked;
    m_pointer = pointer;
}

void TraceManager::followPointer(QPointF pointer)
{
    if (mouseState != MouseStates::Clicked)
        return;
    const QLineF stroke(std::exchange(m_pointer, pointer), pointer);
    // Sorted by how far along the stroke each letter is entered, so a fast swipe spells in the
    // order of travel and not in the order of the wheel. Entries at 0.7 and 0.3 are added as 0.3,
    // then 0.7.
    std::map<double, Node*> entered;
    for (Node* button : UILetterController::instance->radialLayout->nodes()) {
        if (const auto along = entryInto(button->canvasPosition(), button->width() * reach, stroke))
            entered.emplace(*along, button);
    }
    for (const auto& [along, button] : entered)
        AddMe(qobject_cast<LetterButtonController*>(button));
    // Needed even when no letter was entered, so that the loose end of the line keeps up with the
    // pointer.
    drawLine(SelectedLetterButtons, true);
}

void TraceManager::AddMe(LetterButtonController* button)
{
    if (mouseState != MouseStates::Clicked)
        return;
    const qsizetype place = SelectedLetterButtons.indexOf(button);
    // This test must come before the next one. With a single letter chosen, `size() - 2` is -1,
    // which is also what `indexOf()` returns for a new letter. With three chosen, going back to
    // index 1 removes the third, while indexes 0 and 2 change nothing.
    if (place < 0) {
        sound().PicupLetter();
        SelectedLetterButtons.append(button);
        button->setSelectedColors();
    } else if (place == SelectedLetterButtons.size() - 2) {
        sound().ReleaseLetter();
        SelectedLetterButtons.takeLast()->setDefaultColors();
    }

    CollectedString.clear();
    for (const auto& selected : std::as_const(SelectedLetterButtons))
        CollectedString += selected->text();
    CollectedText->setText(CollectedString);
    CollectedText->show();
    drawLine(SelectedLetterButtons, true);
}

void TraceManager::ReleaseCollecting()
{
    // The state changes before the check, so a second release, or one after `abandonTrace()`,
    // submits nothing.
    if (std::exchange(mouseState, MouseStates::Released) == MouseStates::Clicked)
        checkCollectedString();
}

void TraceManager::abandonTrace()
{
    if (mouseState == MouseStates::Clicked)
        clear();
}

void TraceManager::checkCollectedString()
{
    // A quick swipe takes its last letter and lets go between two frames.
    TutorialController::noteTrace(CollectedString);
    if (CollectedString.size() < 2)
        CollectedText->hide();
    else
        levelManager().LookUpWordInPuzzle(CollectedString);

    ClearedSelectedLetterButtons = std::exchange(SelectedLetterButtons, {});
    CollectedString.clear();
    drawLine(ClearedSelectedLetterButtons, false);
    m_fade = run(AnimateLineRenderer());
}

void TraceManager::drawLine(const Buttons& buttons, bool toPointer)
{
    QPolygonF points;
    for (const auto& button : buttons)
        points.append(lineRenderer->fromCanvas(button->canvasPosition()));
    // The line runs on to the pointer while letters remain to be chosen. On a wheel of five, it
    // stops at the fifth letter.
    if (toPointer && buttons.size() < UILetterController::instance->LettersInTableString.size())
        points.append(lineRenderer->fromCanvas(m_pointer));
    lineRenderer->setPoints(points);
}

Routine TraceManager::AnimateLineRenderer()
{
    co_await wait(0.15s);
    lineRenderer->setPoints({});
    setDefaultColorsLetterButtons();
}

void TraceManager::setDefaultColorsLetterButtons()
{
    // The list is emptied as it is read. Its pointers turn null when a button is destroyed, as
    // happens when `InitLettersForGame()` rebuilds the wheel, hence the test.
    for (const auto& button : std::exchange(ClearedSelectedLetterButtons, {})) {
        if (button)
            button->setDefaultColors();
    }
}
