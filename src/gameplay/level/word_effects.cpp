/*
 * Answers a released word with tweens on the bubble, the cells, the word bag and the praise panel.
 * It reads the level through `levelManager()` and leaves the found flags alone. Where a word
 * flies, the bubble pulses first, and after 0.25 s letters from `spellOut` take its place. Those
 * letters share one parent and there is a single praise panel, so `clear` can reset both at any
 * moment.
 */
#include "gameplay/level/word_effects.h"

#include "core/progress/game_data_controller.h"
#include "engine/random.h"
#include "engine/spawn.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/coin_flights.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"

namespace {
constexpr double praiseHeight = 100;

/// Back by `reach`, forth and back again, and home. Gives the last of the three tweens.
Tween shake(Node* node, QPointF home, QPointF reach)
{
    // The strokes are queued by delay: back at 0, forth and back from 0.035 s, home from 0.105 s,
    // done at 0.14 s.
    constexpr Seconds stroke = 0.035s;
    tween::offset(node, home - reach, stroke);
    tween::offset(node, home + reach, stroke).delay(stroke).pingPong();
    return tween::offset(node, home, stroke).delay(3 * stroke);
}

void pulseWordBag()
{
    tween::pulse(levelManager().buttons->WordBagButton, 1.2, 0.35s).ease(Ease::InBack);
}
} // namespace

Routine WordEffects::DecideCelebrate(int wordIndex)
{
    constexpr int runThatIsPraised = 4;
    co_await wait(0.35s);
    const Puzzle& level = *levelManager().level;
    // A special word skips the count and resets it. Otherwise three plain words bring it to 3, and
    // the fourth gives 4 % 4 == 0 and is praised.
    if (isPraiseDue(level, level.PuzzleWords.at(wordIndex)) || ++celebCount % runThatIsPraised == 0) {
        Celebrate();
        celebCount = 0;
    }
    // Two quick words are both found by now, so the first is not told by their count.
    if (progress().highestPuzzleIndex() != 0 && !dictionary().dictionarybutton->isVisible())
        dictionary().ShowDictionaryButton();
}

void WordEffects::Celebrate()
{
    static const QStringList praises = {"GÜZEL!",  "HARİKA!", "MÜKEMMEL!", "ETKİLEYİCİ!",
                                        "MÜTHİŞ!", "SÜPER!",  "MUHTEŞEM!"};
    // An earlier praise may still be running; it is cancelled so that the new text starts small,
    // opaque and at its full offset.
    restPraise();
    CelebrationPanel->setText(Random::pick(praises));
    CelebrationPanel->setColor(levelManager().LevelColor);
    CelebrationPanel->show();
    // The praise is full size at 0.5 s, rests, and fades from 0.7 s to 1 s. One value drives the
    // fade: at 0.5 the opacity is 0.5 and the offset 50.
    tween::scale(CelebrationPanel, 1, 0.3s).ease(Ease::OutQuint).delay(0.2s).onComplete([this] {
        tween::value(CelebrationPanel, 1, 0, 0.3s)
            .ease(Ease::InQuad)
            .delay(0.2s)
            .onUpdate([this](double value) {
                CelebrationPanel->setOpacity(value);
                CelebrationPanel->setOffset({0, praiseHeight * value});
            })
            .onComplete([this] { restPraise(); });
    });
}

void WordEffects::restPraise()
{
    tween::cancel(CelebrationPanel);
    CelebrationPanel->setOffset({0, praiseHeight});
    CelebrationPanel->setScale(0.5);
    CelebrationPanel->setOpacity(1);
    CelebrationPanel->hide();
}

Routine WordEffects::PopulateFoundWordInPuzzle(int wordIndex)
{
    pulseBubble();
    co_await wait(0.25s);

    const PuzzleWord& word = levelManager().level->PuzzleWords.at(wordIndex);
    // The level's colour, not the first cell's: that one may be in mid-flash, or still waiting for its
    // letter.
    const QColor base = levelManager().LevelColor;
    for (GridCellController* cell : levelManager().board->cellsOf(word)) {
        tween::value(cell, base.valueF(), 1, word.isHorizontal ? 0.1s : 0.15s)
            .ease(Ease::OutExpo)
            .pingPong()
            .onUpdate([=](double brightness) {
                cell->setColor(QColor::fromHsvF(base.hsvHueF(), base.hsvSaturationF(), float(brightness)));
            })
            .onComplete([=] { cell->setColor(base); });
        // Home is the zero offset, not the current one, so a repeat during a shake still ends in
        // place.
        shake(cell, {}, word.isHorizontal ? QPointF(10, 0) : QPointF(0, 10));
    }
}

// Takes the word by value, since the coroutine goes on after the caller's reference may have
// ended.
Routine WordEffects::PopulateWordExtraWord(QString word)
{
    GameplayButtons& buttons = *levelManager().buttons;
    const QPointF mouthOfBag = CoinFlights::pointOf(buttons.WordBagButton, 1, 1);
    pulseBubble();
    co_await wait(0.25s);

    for (Node* letter : spellOut(word))
        tween::move(letter, mouthOfBag, 0.35s).ease(Ease::InQuad).onComplete([letter] {
            destroyItem(letter);
        });
    // Longer than the 0.35 s flight, so the count changes once the letters have reached the bag.
    co_await wait(0.4s);

    buttons.showExtraWordCount();
    pulseWordBag();
}

void WordEffects::PopulateFoundWordExtraWord()
{
    pulseBubble();
    pulseWordBag();
}

void WordEffects::PopulateNoWord()
{
    shake(CollectedStringPanel, CollectedStringPanel->offset(), {15, 0}).onComplete([this] {
        CollectedStringPanel->hide();
    });
}

void WordEffects::pulseBubble()
{
    tween::pulse(CollectedStringPanel, 1.2, 0.1s).ease(Ease::OutQuart).onComplete([this] {
        CollectedStringPanel->hide();
    });
}

// The letters belong to the panel. The routines here destroy each one as it lands, and `clear`
// takes those still left.
QList<Node*> WordEffects::spellOut(const QString& word)
{
    QList<Node*> letters;
    for (qsizetype i = 0; i < word.size(); ++i) {
        Node* letter = spawn(AnimateletterPrefab, CollectedStringObjectsPanel,
                             {{"letter", QString(word[i])}, {"color", levelManager().LevelColor}});
        // Five letters stand from -2 to 2 widths off the middle, four from -1.5 to 1.5.
        const double placesFromMiddle = double(i) - double(word.size() - 1) / 2;
        letter->setCanvasPosition(CollectedStringPanel->canvasPosition() +
                                  QPointF(placesFromMiddle * letter->width(), 0));
        letters.append(letter);
    }
    return letters;
}

void WordEffects::clear()
{
    destroyChildren(CollectedStringObjectsPanel);
    restPraise();
}
