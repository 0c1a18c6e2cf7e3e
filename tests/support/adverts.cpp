/*
 * Plays the player's part by stepping the game and tapping its adverts. The steps that close an
 * advert first wait for it to appear, and do nothing more if it does not.
 */
#include "support/adverts.h"

#include "support/game_driver.h"

namespace {
// False when the advert has not shown within 3 seconds of game time; the callers then skip their
// taps.
bool waitFor(GameDriver& game, const QString& advert)
{
    SCOPED_TRACE("waiting for " + advert.toStdString());
    return game.advanceUntil([&] { return game.isShown(advert); }, 3s);
}

void close(GameDriver& game, const QString& advert)
{
    game.tap(advert + "/close");
    game.advance(3 * GameDriver::frameTime);
}
} // namespace

void Adverts::finishRewarded(GameDriver& game)
{
    if (!waitFor(game, "rewardedAdvert"))
        return;
    const QQuickItem& advert = game.item("rewardedAdvert");
    // Closing while isRunning is still true would be what abandonRewarded does.
    game.advanceUntil([&] { return !advert.property("isRunning").toBool(); });
    close(game, "rewardedAdvert");
}

void Adverts::abandonRewarded(GameDriver& game)
{
    if (!waitFor(game, "rewardedAdvert"))
        return;
    close(game, "rewardedAdvert");
    // The second network's adapter waits that long for a late reward.
    game.advance(1s);
}

void Adverts::closeInterstitial(GameDriver& game)
{
    if (waitFor(game, "interstitialAdvert"))
        close(game, "interstitialAdvert");
}

bool Adverts::isInterstitialShown(GameDriver& game)
{
    return game.isShown("interstitialAdvert");
}

bool Adverts::isBannerShown(GameDriver& game)
{
    return game.isShown("mediationBanner") || game.isShown("backfillBanner");
}

void Adverts::setNetworks(GameDriver& game, const char* behaviour)
{
    game.settings().set("sandbox.mediation", behaviour);
    game.settings().set("sandbox.backfill", behaviour);
}
