/*
 * Fills the button of one puzzle and opens that puzzle when it is tapped. popIn compares the
 * puzzle's index with the frontier: those up to it can be tapped and show their letters, the rest
 * show a coloured lock. OpenPuzzle relies on the Index that popIn stored.
 */
#include "progression/menus/puzzle_button.h"

#include "core/progress/game_data_controller.h"
#include "core/services/sound_manager.h"
#include "engine/spawn.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_rules.h"
#include "gameplay/screens/game_manager.h"

void PuzzleButton::ClearRadialLayout()
{
    destroyChildren(radialLayout);
}

// Takes the puzzle by value, because the routine goes on after a frame's wait, when the caller's
// reference may be gone.
Routine PuzzleButton::popIn(Puzzle puzzle, Seconds delay)
{
    setScale(0);
    Index = progress().getPuzzleIndex(puzzle);
    const int highest = progress().highestPuzzleIndex();
    setObjectName(puzzle.puzzleName);
    // With 5 puzzles to a section, index 7 shows 7 % 5 + 1 = 3.
    setText(QString::number(Index % puzzlesPerSection + 1));
    setSolved(Index < highest);
    setEnabled(Index <= highest);

    if (Index <= highest) {
        co_await nextFrame();
        if (Index == highest) {
            setColor(lastPuzzleBg);
            setTextColor(Qt::white);
        }
        lockImage->hide();
        SetRadialLayout(puzzle.LettersInPuzzle);
    } else {
        lockImage->setColor(parseLevelColor(puzzle.LevelColor));
    }
    tween::scale(this, 1, 0.4s).delay(delay);
}

void PuzzleButton::SetRadialLayout(const QString& letters)
{
    for (const QChar letter : letters) {
        auto* label = spawn<TextNode>(letterPrefab, radialLayout);
        label->setSize({80, 80});
        label->setText(letter);
    }
    radialLayout->setDistance(85);
    // Comes last, once the letters and the distance are in place.
    radialLayout->arrange();
}

void PuzzleButton::OpenPuzzle()
{
    // First, since the level may open a panel of its own over itself.
    gameManager().prescreen = PreviousScreen::SubLevelScreen;
    gameManager().ActiveScreen = Screens::Gameplayscreen;

    progress().setCurrentPuzzleIndex(Index);
    levelManager().puzzleType = PuzzleType::RegularPuzzle;
    levelManager().OpenLevel();
    sound().PlayButtonClick();
    gameManager().LevelMenuToGamePlay();
}
