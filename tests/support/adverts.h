#pragma once

class GameDriver;

/// What a player does with the test networks' adverts. Each step waits for its advert to appear, and goes
/// on until the game has had the network's answer.
namespace Adverts {
void finishRewarded(GameDriver& game);
void abandonRewarded(GameDriver& game);
void closeInterstitial(GameDriver& game);

bool isInterstitialShown(GameDriver& game);
/// Of either network.
bool isBannerShown(GameDriver& game);

/// Sets both networks to "work", "fail" (no advert loads), "stall" or "refuse" (none can be displayed).
void setNetworks(GameDriver& game, const char* behaviour);
} // namespace Adverts
