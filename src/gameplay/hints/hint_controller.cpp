/*
 * Keeps the free uses, the price and the state of a hint's current use, and dresses its button to
 * match. A use goes from `beginUse` through `noteRevealed`, which takes the payment, to `charge`,
 * which ends it and animates the balance. Payment and display are apart: the coins go when the
 * letter is shown, but the counter follows only in `charge`. `cancelUse` before a reveal costs
 * nothing.
 */
#include "gameplay/hints/hint_controller.h"

#include "core/progress/game_data_controller.h"
#include "core/services/culture.h"
#include "gameplay/hints/multi_hint_controller.h"
#include "gameplay/hints/pick_up_hint_controller.h"
#include "gameplay/hints/random_hint_controller.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "monetisation/shop/shop_controller.h"
#include "platform/preferences.h"

QList<HintController*> HintController::all()
{
    return {MultiHintController::instance, PickUpHintController::instance, RandomHintController::instance};
}

void HintController::loadFreeCount()
{
    // The setter writes the count back, so the starting number is stored on the first load and
    // later changes to the tunable no longer affect this player.
    setFreeCount(preferences().getInt(m_terms.freeCountKey, tunables().*m_terms.firstFreeCount));
}

void HintController::setFreeCount(int count)
{
    m_freeCount = std::max(count, 0);
    preferences().setInt(m_terms.freeCountKey, m_freeCount);
}

void HintController::addFreeUses(int count)
{
    // Added in 64 bits, so that a large gift stops at the greatest int instead of overflowing.
    setFreeCount(int(std::min<qint64>(qint64(m_freeCount) + count, std::numeric_limits<int>::max())));
}

void HintController::ShowButton()
{
    FirstAppearIndex = m_terms.firstAppearIndex ? tunables().*m_terms.firstAppearIndex : 0;
    UnlockIndex = m_terms.unlockIndex ? tunables().*m_terms.unlockIndex : 0;
    m_shownCost = tunables().*m_terms.cost;

    const int highest = progress().highestPuzzleIndex();
    // At a highest index of 0 the button stays hidden, even for a hint without indexes.
    const bool appears = highest != 0 && highest >= FirstAppearIndex;
    button->setVisible(appears);
    if (!appears)
        return;
    refreshLook();
    button->setEnabled(true);
    GameplayButtons::ShowButton(button);
}

void HintController::HideButton()
{
    GameplayButtons::HideButton(button);
}

void HintController::setBlocked(bool blocked)
{
    button->setInteractable(!blocked);
    refreshLook();
}

void HintController::refreshLook()
{
    constexpr int lockedGrey = 175;
    button->setColor(isLocked() ? QColor(lockedGrey, lockedGrey, lockedGrey) : Qt::white);
    button->setText(m_freeCount > 0 ? QString("x%1").arg(m_freeCount) : QString::number(m_shownCost));
    if (!button->interactable())
        button->setLook(HintButtonNode::Bare);
    else if (isLocked())
        button->setLook(HintButtonNode::Locked);
    else
        button->setLook(m_freeCount > 0 ? HintButtonNode::Free : HintButtonNode::Priced);
}

bool HintController::isLocked() const
{
    return progress().highestPuzzleIndex() < UnlockIndex;
}

// What a use has still to take: nothing once it is `Paid`, and nothing while a free use can cover
// it.
int HintController::coinsDue() const
{
    const bool isUnpaid = m_use == Use::Begun || m_use == Use::Revealed;
    return isUnpaid && m_freeCount == 0 ? tunables().*m_terms.cost : 0;
}

bool HintController::beginUse()
{
    if (!levelManager().isPlayable() || m_use != Use::None)
        return false;
    qint64 available = progress().credit();
    // With 100 coins and another hint begun at 60, 40 are left, so a hint at 50 opens the shop.
    // This hint adds nothing itself, as its use is `None` here.
    for (const HintController* hint : all())
        available -= hint->coinsDue();
    if (m_freeCount == 0 && available < tunables().*m_terms.cost) {
        shop().OpenShopPanel();
        return false;
    }
    m_use = Use::Begun;
    return true;
}

void HintController::noteRevealed()
{
    // Paid with the letter, in the same save: the counter shows it once the reveal is over.
    if (m_use != Use::Paid) {
        m_use = Use::Revealed;
        payForRevealedUse();
    }
}

void HintController::payForRevealedUse()
{
    if (m_use != Use::Revealed)
        return;
    // Set before the payment, so that a second call returns early: the gift is asked about once
    // and nothing is taken twice.
    m_use = Use::Paid;
    if (takeGift())
        return;
    if (m_freeCount > 0) {
        setFreeCount(m_freeCount - 1);
    } else {
        m_coinsTaken = levelManager().earnCoins(-(tunables().*m_terms.cost));
    }
}

Routine HintController::charge()
{
    GameplayButtons* buttons = levelManager().buttons;
    // Does nothing when `noteRevealed` has already paid.
    payForRevealedUse();
    cancelUse();
    // Emptied as it is read, so the same coins land once. After a gift or a free use there is
    // nothing to count down.
    if (const auto taken = std::exchange(m_coinsTaken, std::nullopt)) {
        const int before = progress().shownCredit();
        progress().coinsInFlight.land(*taken);
        const int after = progress().shownCredit();
        co_await nextFrame();
        tween::value(buttons->ShopButton, before, after, 0.5s)
            .onUpdate([=](double shown) { buttons->ShopButton->setText(grouped(qCeil(shown))); })
            .onComplete([=] { buttons->showCredit(); });
    }
    refreshLook();
}

void HintController::leaveLevel()
{
    // Must precede `cancelUse`, which would forget a revealed use that is still unpaid. A use that
    // has merely begun is dropped without charge.
    payForRevealedUse();
    cancelUse();
    withdraw();
    button->setEnabled(true);
}
