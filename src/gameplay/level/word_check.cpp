/*
 * Sorts a swiped word into grid word, extra word, repeat or no word, and carries found words onto
 * the board. Finding has two steps: `markFound` changes the level, earns its coins and saves at
 * once, and routines then show the result. Those routines run in the level's scope, so leaving the
 * level can cut the show short but not the find. A filled word may complete others that cross it,
 * which `completeShownWords` picks up. The level must be set before its words are read.
 */
#include "gameplay/level/word_check.h"

#include "core/progress/game_data_controller.h"
#include "core/services/sound_manager.h"
#include "engine/spawn.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/hints/watch_button_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/coin_flights.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/word_effects.h"
#include "gameplay/screens/game_manager.h"
#include "progression/daily/daily_puzzle_controller.h"
#include "progression/daily/daily_task_controller.h"

namespace {
QList<PuzzleWord>& words()
{
    return levelManager().level->PuzzleWords;
}

QList<GridCellController*> cellsOf(int wordIndex)
{
    return levelManager().board->cellsOf(words().at(wordIndex));
}

Tween pulseCell(GridCellController* cell)
{
    return tween::pulse(cell, 1.2, 0.15s);
}
} // namespace

// The grid is searched before the dictionary, so a word of the puzzle counts even if the
// dictionary lacks it. Only a word in neither is treated as wrong.
void WordCheck::LookUpWordInPuzzle(const QString& collected)
{
    LevelManager& manager = levelManager();
    const auto match = std::ranges::find(words(), collected, &PuzzleWord::word);
    const int wordIndex = int(match - words().begin());

    if (match != words().end() && match->isFound) {
        sound().CorrectWordButFound();
        manager.runInLevel(manager.effects->PopulateFoundWordInPuzzle(wordIndex));
    } else if (match != words().end()) {
        takeGridWord(wordIndex);
    } else if (!dictionary().tdkdictionary.contains(collected)) {
        WatchButtonController::instance->DecreaseNumberOfWrongWord();
        sound().WrongWord();
        manager.effects->PopulateNoWord();
    } else if (manager.foundExtraWords.contains(collected)) {
        manager.effects->PopulateFoundWordExtraWord();
    } else {
        takeExtraWord(collected);
    }
}

void WordCheck::takeGridWord(int wordIndex)
{
    LevelManager& manager = levelManager();
    sound().CorrectWord();
    // Marked first, because `CheckLastWord` and the praise rule count the found words and must
    // include this one.
    markFound(wordIndex);
    // Stops the countdown that the previous word started, so that only the newest find can lead to
    // a highlight.
    manager.co.stop();
    manager.co = manager.runInLevel(CheckLastWord());
    manager.runInLevel(manager.effects->DecideCelebrate(wordIndex));
    manager.runInLevel(PopulateWordInPuzzle(wordIndex));
    WatchButtonController::instance->ResetTresholdValuesForHighlightHintButton();
    endLevelIfSolved();
}

void WordCheck::takeExtraWord(const QString& word)
{
    LevelManager& manager = levelManager();
    WatchButtonController::instance->ResetTresholdValuesForHighlightHintButton();
    if (progress().isFirstTimeExtraWord()) {
        gameManager().OpenExtraWordInformPanel();
        manager.buttons->WordBagButton->show();
    }
    manager.foundExtraWords.append(word);
    if (manager.foundExtraWords.size() == 1 && foundWordCount(*manager.level) == 0)
        dictionary().ShowDictionaryButton();
    manager.runInLevel(manager.effects->PopulateWordExtraWord(word));
    dailyTasks().IncreaseFoundExtraWordLevel();
    manager.saveProgress();
}

bool WordCheck::CheckGameOver() const
{
    return areAllWordsFound(*levelManager().level);
}

// `bought` lets a hint ask in advance: a four-letter word with three letters showing is complete
// if its fourth cell is among the bought ones. Nothing is marked here; that is left to the caller.
QList<int> WordCheck::CheckCompletedWordAfterHint(const QList<GridCellController*>& bought) const
{
    const auto isShown = [&](GridCellController* cell) {
        return cell->isLetterShown() || bought.contains(cell);
    };
    QList<int> completed;
    for (int word = 0; word < words().size(); ++word) {
        if (!words()[word].isFound && std::ranges::all_of(cellsOf(word), isShown))
            completed.append(word);
    }
    return completed;
}

bool WordCheck::markFound(int wordIndex)
{
    PuzzleWord& word = words()[wordIndex];
    // A swipe, a crossing and the debug routine can all reach the same word; the exchange lets
    // only the first go on to pay and save.
    if (std::exchange(word.isFound, true))
        return false;
    // The record now says that the word is found, so its coins are the player's whatever happens next.
    for (GridCellController* cell : cellsOf(wordIndex)) {
        // A cell can belong to two words, so one that already holds a ticket is not paid for
        // again.
        if (word.isBonusWord && cell->coin && !cell->earnedCoin)
            cell->earnedCoin = levelManager().earnCoins(1);
    }
    levelManager().saveProgress();
    return true;
}

void WordCheck::endLevelIfSolved() const
{
    if (CheckGameOver())
        levelManager().GameOver();
}

Routine WordCheck::PopulateWordInPuzzle(int wordIndex)
{
    LevelManager& manager = levelManager();
    manager.buttons->showDeveloperHint();
    manager.effects->pulseBubble();
    co_await wait(0.25s);

    const QList<GridCellController*> cells = cellsOf(wordIndex);
    const QList<Node*> letters = manager.effects->spellOut(words().at(wordIndex).word);
    sound().PlayWordsGoToPuzzle();
    for (int i = 0; i < cells.size(); ++i) {
        GridCellController* cell = cells[i];
        Node* letter = letters[i];
        const Seconds delay = 0.1s + 0.05s * i;
        removeFromCell(cell->highlight);
        tween::scale(letter, manager.board->cellSide() / letter->height(), 0.35s).delay(delay);
        tween::moveTo(letter, cell, 0.35s).ease(Ease::InQuad).delay(delay).onComplete([=, this] {
            destroyItem(letter);
            fillCell(cell, i, FoundBy::Swipe);
        });
    }
    // Outlasts the last landing: with 5 letters that comes at 0.1 + 0.2 + 0.35 = 0.65 s, and the
    // wait is 0.95 s. Crossing words can be judged only once the letters are in their cells.
    co_await wait(0.1s * cells.size() + 0.45s);
    co_await completeShownWords();
}

// Expects the word to be marked already. No letters fly; the cells are filled where they stand,
// one a frame.
Routine WordCheck::PopulateWordInPuzzleAfterHint(int wordIndex)
{
    co_await wait(0.25s);
    const QList<GridCellController*> cells = cellsOf(wordIndex);
    sound().PlayWordsGoToPuzzle();
    for (int i = 0; i < cells.size(); ++i) {
        fillCell(cells[i], i, FoundBy::Completion);
        co_await nextFrame();
    }
}

Routine WordCheck::completeShownWords()
{
    const QList<int> completed = CheckCompletedWordAfterHint();
    for (const int word : completed) {
        // The list was taken once and showing a word takes time, so a swipe may have found a later
        // word meanwhile. The end is checked before the showing, so that it does not wait for the
        // animation.
        if (!markFound(word))
            continue;
        endLevelIfSolved();
        co_await PopulateWordInPuzzleAfterHint(word);
    }
}

Routine WordCheck::finishInterruptedWords()
{
    // `completeShownWords` ends the level only after marking a new word, so a level whose words
    // were all found already needs this check.
    endLevelIfSolved();
    co_await completeShownWords();
}

void WordCheck::fillCell(GridCellController* cell, int letter, FoundBy foundBy)
{
    cell->fill();
    // The coin waits for the pulse to end. A cell filled again by a crossing word has no ticket
    // left, so its coin flies once.
    pulseCell(cell).onComplete([=] {
        if (cell->earnedCoin && cell->coin)
            sendCoinToShop(cell, letter, foundBy);
        if (cell->plane)
            levelManager().runInLevel(dailyStamps().AnimatePlaneSetNext(cell));
    });
}

// The cell must hold both a ticket and a coin. The amount was earned in `markFound`; the flight
// only carries the ticket to its landing.
void WordCheck::sendCoinToShop(GridCellController* cell, int letter, FoundBy foundBy)
{
    const CoinFlights& flights = *levelManager().coins;
    const CoinsInFlight::Ticket ticket = *std::exchange(cell->earnedCoin, std::nullopt);
    const QPointF start = cell->coin->canvasPosition();
    removeFromCell(cell->coin);

    // The coin dips below its cell, then curves towards a corner of the shop button.
    const int bend = CoinFlights::randomBend(8, 5);
    const int half = bend / 2;
    const Node* shop = levelManager().buttons->ShopButton;
    const QPointF endHandle =
        foundBy == FoundBy::Swipe
            ? CoinFlights::pointOf(shop, -1, 1) + QPointF(-half, half)
            : shop->canvasPosition() + QPointF(1, -1) * shop->width() / 2 - QPointF(half, half);
    // The coins of one word are staggered: the fifth letter has index 4 and adds 0.08 s.
    const Seconds delay = 0.02s * letter;
    Node* coin = flights.spawnCoin(start);
    const Tween flight = flights.fly(coin, endHandle, start - QPointF(0, bend), 0.2s).delay(delay);
    if (foundBy == FoundBy::Swipe) {
        flight.onStart([] { sound().PlaySoundFx("coinfirst"); }).onComplete([] {
            sound().PlayIncreaseCoin(0.25s);
        });
        tween::scale(coin, 0.6, 0.5s).delay(delay);
    }
    flight.onComplete([ticket] { CoinFlights::land(ticket); });
}

Routine WordCheck::CheckLastWord()
{
    // Goes on only with a single word left: of 8 words, 7 must be found.
    if (words().size() != foundWordCount(*levelManager().level) + 1)
        co_return;
    co_await wait(3s);
    // The word is looked for after the wait, as a hint may have found it by then; in that case
    // nothing is highlighted.
    for (int word = 0; word < words().size(); ++word) {
        if (!words()[word].isFound) {
            if (progress().highestPuzzleIndex() > 1)
                co_await PopulateLastWordInPuzzle(word);
            co_return;
        }
        co_await nextFrame();
    }
}

Routine WordCheck::PopulateLastWordInPuzzle(int wordIndex)
{
    const Board& board = *levelManager().board;
    const QList<GridCellController*> cells = cellsOf(wordIndex);
    co_await wait(0.25s);
    for (GridCellController* cell : cells) {
        // Cells that show a letter or already have a highlight get no new one, but still pulse
        // with the word.
        if (!cell->isLetterShown() && !cell->highlight) {
            cell->highlight = spawn(highlightImage, cell, {{"aroundCoin", bool(cell->coin)}});
            cell->highlight->setColor(board.isDarkLevel() ? Qt::white : board.darkCellcolor);
        }
        pulseCell(cell);
        co_await wait(0.05s);
    }
}

void WordCheck::GameoverDebug()
{
    if (levelManager().isPlayable())
        levelManager().runInLevel(solveWordByWord());
}

Routine WordCheck::solveWordByWord()
{
    for (int word = 0; word < words().size(); ++word) {
        if (!markFound(word))
            continue;
        levelManager().runInLevel(PopulateWordInPuzzle(word));
        co_await wait(1s);
    }
    // `markFound` does not end the level by itself, so the run closes it here.
    levelManager().GameOver();
}
