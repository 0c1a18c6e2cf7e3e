/*
 * Turns the leaves of a book, each as two quarter turns that follow one another: a right-hand
 * front rises, then a left-hand back sinks. `m_turned` changes before the animation begins, so the
 * buttons are judged by the new position at once. The end of the second quarter turn enables the
 * buttons again. Leaves exist only once addPage() has been called, and shut() returns everything
 * to the start at once.
 */
#include "progression/passport/passport_book.h"

#include "core/services/sound_manager.h"
#include "engine/spawn.h"
#include "engine/tween.h"

namespace {
constexpr double onTheRight = 0;
constexpr double upright = 90;
constexpr double onTheLeft = 180;

/// Between fixed angles, because the turns of the stamping overlap and share a left-hand page.
Tween turnHalf(Node* half, double from, double to)
{
    half->setAngleY(from);
    return tween::value(half, from, to, 0.25s).onUpdate([half](double angle) { half->setAngleY(angle); });
}
} // namespace

Node* PassportBook::addPage()
{
    // Only a page with another behind it can turn, so the former last page, or the cover on the
    // first call, joins the leaves now. The first page gets number 1, as the cover is already
    // counted.
    pages.append(m_lastPage ? m_lastPage : m_cover);
    m_lastPage =
        spawn(m_page, this, {{"number", pages.size()}, {"above", QVariant::fromValue(pages.last())}});
    return m_lastPage;
}

void PassportBook::shut()
{
    const auto lay = [](const QList<Node*>& halves, double angle) {
        for (Node* half : halves) {
            // A turn still running would overwrite the angle set below.
            tween::cancel(half);
            half->setAngleY(angle);
        }
    };
    lay(pages, onTheRight);
    lay({LeftPageCover, LeftPage1, LeftPage2}, upright);
    m_turned = 0;
    showWhereToTurn();
    enableButtons(true);
}

void PassportBook::TurnPageNext()
{
    if (m_turned == pages.size())
        return;
    const int leaf = m_turned++;
    beginTurn();
    turnHalf(pages[leaf], onTheRight, upright).onComplete([this, leaf] {
        turnHalf(leftHalfOf(leaf), upright, onTheLeft).onComplete([this] { endTurn(); });
    });
}

void PassportBook::TurnPagePre()
{
    if (m_turned == 0)
        return;
    const int leaf = --m_turned;
    beginTurn();
    turnHalf(leftHalfOf(leaf), onTheLeft, upright).onComplete([this, leaf] {
        turnHalf(pages[leaf], upright, onTheRight).onComplete([this] { endTurn(); });
    });
}

Node* PassportBook::leftHalfOf(int leaf) const
{
    // Leaf 0 shows the back of the cover and leaf 1 LeftPage1; leaf 2 and all later ones, such as
    // leaf 7, share LeftPage2.
    return std::array{LeftPageCover, LeftPage1, LeftPage2}.at(size_t(std::min(leaf, 2)));
}

void PassportBook::beginTurn()
{
    enableButtons(false);
    showWhereToTurn();
    sound().PlaySoundFx("pageturn");
}

void PassportBook::endTurn()
{
    // Its twin lies below it, so it can stand ready for the next turn.
    LeftPage2->setAngleY(upright);
    enableButtons(true);
}

void PassportBook::enableButtons(bool enabled)
{
    NextButton->setEnabled(enabled);
    PreButton->setEnabled(enabled);
}

void PassportBook::showWhereToTurn()
{
    NextButton->setInteractable(m_turned < pages.size());
    PreButton->setInteractable(m_turned > 0);
}
