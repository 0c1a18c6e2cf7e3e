/*
 * Works out how far the player is in one section and shows its button locked, in play or finished.
 * showProgress compares the frontier with the section's puzzle indexes, then either shows the
 * picture at once or, for a section just reached, may play the stamp and the unlocking in turn.
 * The marks willOpenSubLevel and willOpenUpperLevel in the shared progress decide whether there is
 * something to celebrate.
 */
#include "progression/menus/main_menu_button.h"

#include "core/progress/game_data_controller.h"
#include "core/services/culture.h"
#include "core/services/sound_manager.h"
#include "gameplay/screens/game_manager.h"
#include "progression/menus/level_map.h"
#include "progression/passport/passport_controller.h"

namespace {
bool isStampDue()
{
    return passport().isStampDue(progress().willOpenUpperLevel);
}
} // namespace

void MainMenuButton::HandleClick()
{
    sound().PlaySoundFx("pop");
    gameManager().OpenSubLevelPanel(puzzleLevelName());
}

void MainMenuButton::setPercentage()
{
    const QList<Puzzle>& puzzles = progress().puzzleList;
    const int highest = progress().highestPuzzleIndex();
    QList<int> indexes;
    for (int index = 0; index < puzzles.size(); ++index) {
        if (puzzles[index].puzzleLevel == m_puzzleLevelName)
            indexes.append(index);
    }

    locked = indexes.isEmpty() || highest < indexes.first();
    isTextShown = !locked && highest <= indexes.last();
    // For indexes 20 to 24 and a frontier of 22, two lie below it, which gives 2 / 5 = 0.4; past
    // 24 it gives 1. The search needs the ascending order in which the loop fills the list.
    if (!locked)
        setPer(double(std::ranges::lower_bound(indexes, highest) - indexes.begin()) / double(indexes.size()));
}

Routine MainMenuButton::showProgress()
{
    GameDataController& data = progress();
    setEnabled(false);
    setPercentage();
    // A locked section leaves here still disabled.
    if (locked)
        co_return;

    const bool isJustReached = data.willOpenSubLevel == puzzleLevelName();
    if (isJustReached) {
        while (levelMap().isBehindAdvert)
            co_await nextFrame();
        // Cleared so that a card made later does not celebrate this section again.
        data.willOpenSubLevel.clear();
    }

    if (isJustReached && data.highestPuzzleIndex() == data.currentPuzzleIndex()) {
        if (isStampDue()) {
            co_await passport().Animate(data.willOpenUpperLevel);
            data.willOpenUpperLevel.clear();
        }
        co_await unlock();
    } else {
        lockImage->hide();
        showPicture();
        if (isJustReached && isStampDue()) {
            co_await passport().Animate(data.willOpenUpperLevel);
            if (data.highestPuzzleIndex() == data.puzzleCount())
                passport().OpenGameOverPanel();
        }
    }
    setEnabled(true);
}

Routine MainMenuButton::unlock()
{
    // The list has opened at the city that was played, and this section may begin the next.
    levelMap().glideTo(puzzleLevelName());
    // Outlasts the glide of 0.8 seconds, so the lock turns once the list is at rest.
    co_await wait(1s);

    sound().PlaySoundFx("lock");
    tween::rotate(lockImage, 720, 0.7s);
    co_await wait(1s);
    showPicture();
}

void MainMenuButton::showPicture()
{
    bgImage->show();
    if (!isTextShown)
        return;
    percentageText->setText(percentage(per()));
    percentageText->show();
    tween::scale(percentageText, 1, 0.5s).ease(Ease::OutBack);
}
