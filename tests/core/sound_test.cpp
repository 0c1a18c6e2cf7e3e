/*
 * Checks the sound channels that the game drives through a test device: their volumes, the music
 * of a city and what a pause does. Volumes come from the preferences at the start, and a volume of
 * 0 keeps the music from being played at all.
 */
#include "core/services/sound_manager.h"
#include "support/game_driver.h"

namespace {
class Sound : public GameTest {
protected:
    const TestAudio::Channel& channel(const QString& name) { return game.audio().channels[name]; }
};

TEST_F(Sound, TheVolumesBeginFullAndTheStoredOnesReachEverySource)
{
    game.startAt({});
    game.quit();
    EXPECT_EQ(game.savedPreferences()["bgMusic"].toDouble(), 1);
    EXPECT_EQ(game.savedPreferences()["soundEffects"].toDouble(), 1);

    game.sounds().clear();
    game.playAt({.preferences = {{"bgMusic", 0}, {"soundEffects", 0.25}}});
    for (const char* source : {"effects", "click", "coin"})
        EXPECT_EQ(channel(source).volume, 0.25) << source;
    EXPECT_EQ(channel("music").volume, 0);
    EXPECT_FALSE(game.sounds().contains("ISTANBUL"));
}

TEST_F(Sound, ACityPlaysItsOwnMusicOrTheOneThatItShares)
{
    // The second name is the track expected for the city; a city without a track of its own or a
    // shared one stays silent.
    const std::pair<const char*, const char*> cities[] = {
        {"MOSCOW", "MOSCOW"}, {"TORONTO", "SAN FRANCISCO"}, {"ISFAHAN", "GIZA"}, {"ATLANTIS", ""}};
    for (const auto& [city, music] : cities) {
        game.levels[2].puzzleUpperLevel = city;
        game.playAt({.level = 2});
        EXPECT_EQ(channel("music").playing, music) << city;
        game.quit();
    }
}

TEST_F(Sound, APauseSilencesEverythingAndOnlyMusicThatWasPlayingGoesOn)
{
    game.playAt({.level = 2});
    sound().PlayIncreasePoint(0.5s);
    sound().PlayIncreaseCoin(0.5s);
    game.pause();
    for (const char* source : {"music", "effects", "coin"})
        EXPECT_EQ(channel(source).playing, "") << source;
    game.resume();
    EXPECT_EQ(channel("music").playing, "ISTANBUL");

    // As an advert does.
    sound().PauseBgMusic();
    // The music is already paused here, so the resume must not bring it back.
    game.pause();
    game.resume();
    EXPECT_EQ(channel("music").playing, "");
}
} // namespace
