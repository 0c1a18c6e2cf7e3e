/*
 * Animates coins towards the counter and makes its number climb as they land. A reward is first
 * registered as coins in flight under a ticket, while a purchase is added to the balance before
 * its flight. Both then go through the same launcher, which needs a starting number and an amount.
 * Each flight ends by writing the shown credit, which settles whatever number overlapping flights
 * left on the counter.
 */
#include "monetisation/shop/shop_coin_flights.h"

#include "core/progress/game_data_controller.h"
#include "core/services/culture.h"
#include "core/services/sound_manager.h"
#include "engine/random.h"
#include "engine/spawn.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "monetisation/shop/shop_controller.h"

namespace {
// An item is gone 0.85 seconds after it starts: the flight plus the 0.1 seconds before it is
// destroyed. The settling time has to stay longer than that.
constexpr Seconds flightTime = 0.75s;
/// From the start of the last item until all have landed and are gone.
constexpr Seconds settlingTime = 1s;
} // namespace

Routine ShopCoinFlights::AnimateCoin(int coincount, std::optional<CoinsInFlight::Ticket> paidBefore)
{
    CoinsInFlight& flying = progress().coinsInFlight;
    const CoinsInFlight::Ticket ticket = flying.earn(coincount);
    ++m_rewardsInFlight;
    m_counterOnCanvas->show();
    co_await wait(0.5s);

    const int shown = flying.amountOf(ticket) + (paidBefore ? flying.amountOf(*paidBefore) : 0);
    co_await launch(Cargo::Reward, 9, progress().shownCredit(), shown);
    co_await wait(settlingTime);
    flying.land(ticket);
    if (paidBefore)
        flying.land(*paidBefore);
    showCredit();
    // With two rewards in the air, the first to finish takes the count from 2 to 1 and leaves the
    // counter visible for the other.
    m_counterOnCanvas->setVisible(--m_rewardsInFlight > 0);
}

Routine ShopCoinFlights::AnimateCoinIAP(int coinCount)
{
    // Read before the purchase is added, or the climb would start from a balance that already
    // includes it.
    const int before = progress().credit();
    ShopController::SaveCredit(coinCount);
    co_await launch(Cargo::CoinPack, 10, before, coinCount);
    co_await wait(settlingTime);
    showCredit();
}

Routine ShopCoinFlights::NewAnimationForShop(int coinCount)
{
    const int before = progress().credit();
    ShopController::SaveCredit(coinCount);
    // The counter climbs as the items land, as it does for a coin pack. Showing the balance as soon as the
    // last item starts would make the first one to land take it back down.
    co_await launch(Cargo::Bundle, 20, before, coinCount);
    co_await wait(settlingTime);
    showCredit();
}

Routine ShopCoinFlights::launch(Cargo cargo, int itemCount, int from, int amount)
{
    sound().PlaySoundFx("coinfirst");
    for (int index = 0; index < itemCount; ++index) {
        Node* item = spawnItem(cargo, index);
        // Multiplying before dividing makes the last item land on the exact total. For 20 coins
        // from 100 in 9 items, the first shows 102 and the last 120. The 64-bit product keeps
        // large amounts from overflowing.
        const qint64 count = from + qint64(amount) * (index + 1) / itemCount;
        const Tween flight = cargo == Cargo::Reward
                                 ? tween::moveTo(item, coinposofshop, flightTime)
                                 : tween::move(item, coinPosIAP->canvasPosition(), flightTime);
        flight.ease(Ease::InQuad).onComplete([this, item, count] {
            sound().PlayIncreaseCoin(flightTime);
            callAfter(item, 0.1s, [item] { destroyItem(item); });
            ShopButton->setText(grouped(count));
        });
        co_await nextFrame();
    }
}

Node* ShopCoinFlights::spawnItem(Cargo cargo, int index) const
{
    constexpr int scatter = Stage::canvasWidth / 3;
    QVariantMap look;
    if (cargo != Cargo::Reward)
        look = {{"width", shopButtonIAP->height()}, {"height", shopButtonIAP->height()}};
    if (const QString picture = pictureOfBundleItem(index); cargo == Cargo::Bundle && !picture.isEmpty())
        look["name"] = picture;

    Node* item = spawn(CoinImageWidth, canvas, look);
    const int across = Random::range(-scatter, scatter);
    const int up = Random::range(-scatter, scatter);
    item->setCanvasPosition(canvas->canvasPosition() + QPointF(across, up));
    return item;
}

// The first matching rule wins. Of a bundle's 20 items, 0, 4, 8, 12 and 16 are RandomHint, 5, 10
// and 15 are MultiHint, 6 and 18 are PickUpHint, and the other ten stay coins.
QString ShopCoinFlights::pictureOfBundleItem(int index) const
{
    if (index % 4 == 0)
        return RandomHint;
    if (index % 5 == 0)
        return MultiHint;
    return index % 6 == 0 ? PickUpHint : QString();
}

void ShopCoinFlights::showCredit()
{
    ShopButton->setText(grouped(progress().shownCredit()));
}
