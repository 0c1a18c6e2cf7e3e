/*
 * Drives the button, the introduction and the notices of a hint that opens at a set level.
 * ShowButton starts the tutorial once, which sets isTutorialOpen; from then on acceptPress lets a
 * press through without beginUse, until takeGift or withdraw closes the tutorial. One warning
 * panel serves both the tutorial text and the locked notice, and hideWarning clears it for either.
 */
#include "gameplay/hints/lockable_hint_controller.h"

#include "core/progress/game_data_controller.h"
#include "gameplay/level/level_manager.h"
#include "platform/preferences.h"

void LockableHintController::ShowButton()
{
    if (levelManager().puzzleType == PuzzleType::QuotaPuzzle) {
        button->hide();
        return;
    }
    HintController::ShowButton();
    // Only an exact match counts: with an UnlockIndex of 20, a player who is already at 21 gets no
    // tutorial. The preference is written before the routine runs, so leaving the level halfway
    // does not bring the tutorial back.
    const bool hasJustUnlocked = button->isVisible() && progress().highestPuzzleIndex() == UnlockIndex;
    if (hasJustUnlocked && preferences().getInt(m_texts.tutorialKey) == 0) {
        preferences().setInt(m_texts.tutorialKey, 1);
        button->setLook(HintButtonNode::Bare);
        levelManager().runInLevel(ShowTutorial());
    }
}

Routine LockableHintController::ShowTutorial()
{
    isTutorialOpen = true;
    co_await wait(0.1s);
    blockForTutorial();
    button->setInteractable(true);
    showWarning(m_texts.tutorial);
    ShowClickWord();
}

bool LockableHintController::acceptPress()
{
    if (isLocked()) {
        showLockedWarning();
        return false;
    }
    if (!isTutorialOpen)
        return beginUse();
    if (!levelManager().isPlayable())
        return false;
    CancelShowingPointer();
    hideWarning();
    return true;
}

bool LockableHintController::takeGift()
{
    CancelShowingPointer();
    // Hands out the old value and clears it in one step, so the gift is given once: a second call
    // returns false.
    return std::exchange(isTutorialOpen, false);
}

void LockableHintController::withdraw()
{
    CancelShowingPointer();
    hideWarning();
    if (!isTutorialOpen)
        return;
    // A letter that the tutorial has revealed stays free.
    cancelUse();
    isTutorialOpen = false;
    unblock();
}

void LockableHintController::showLockedWarning()
{
    const QList<Puzzle>& puzzles = progress().puzzleList;
    // Clamped to the last puzzle: an UnlockIndex of 30 with 25 puzzles names the one at 24. The
    // list must not be empty.
    const Puzzle& goal = puzzles.at(std::min<qsizetype>(UnlockIndex, puzzles.size() - 1));
    // Escaped because the panel reads markup; the tags closed after the name are opened at the end
    // of lockedWarning.
    const QString name = (goal.puzzleUpperDisplay + '-' + goal.puzzleName).toHtmlEscaped();
    button->setEnabled(false);
    showWarning(m_texts.lockedWarning + name + "</b></i> seviyesine ulaş!").onComplete([this] {
        tween::scale(WarningPanel, 0, 0.35s).ease(Ease::InBack).delay(1.5s).onComplete([this] {
            button->setEnabled(true);
            hideWarning();
        });
    });
}

Tween LockableHintController::showWarning(const QString& text)
{
    WarningPanel->setText(text);
    WarningPanel->show();
    return tween::scale(WarningPanel, 1, 0.35s).ease(Ease::OutBack);
}

void LockableHintController::hideWarning()
{
    // A tween left running would go on writing the scale that is set here.
    tween::cancel(WarningPanel);
    WarningPanel->setScale(0);
    WarningPanel->hide();
}

void LockableHintController::pointAt(const Node* target)
{
    // The pointer's tween repeats without end and keeps the bare target pointer, so the target
    // must live until this is called again.
    CancelShowingPointer();
    pointer->setScale(1.2);
    // The target moves when the window is resized or a banner comes.
    const auto follow = [this, target](double) { pointer->setCanvasPosition(target->canvasPosition()); };
    follow(0);
    tween::scale(pointer, 1, 1.5s).repeat().onUpdate(follow);
}

void LockableHintController::CancelShowingPointer()
{
    tween::cancel(pointer);
    pointer->setScale(0);
}
