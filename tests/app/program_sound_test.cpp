#include "gameplay/level/level_manager.h"
#include "platform/desktop/asset_folders.h"
#include "platform/files.h"
#include "support/game_driver.h"
#include "support/real_program.h"
#include "support/sound_server.h"

#include <QJsonDocument>
#include <QThread>

#include <span>

#include <csignal>

namespace {
constexpr int rate = SoundServer::sampleRate;

size_t samplesIn(Seconds time)
{
    return size_t(time.count() * rate);
}

Seconds timeOf(size_t samples)
{
    return Seconds(double(samples) / rate);
}

std::vector<float> shippedSound(const QString& name)
{
    return readSound(AssetFolders({AssetFolders::shippedRoot()}).find("Sounds/" + name)).mono();
}

float peakOf(const std::vector<float>& sound)
{
    float peak = 0;
    for (const float sample : sound)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Where in the longer sound the pattern sounds best, by normalised correlation. Sought first among every
/// fourth sample, which is close enough for a pattern without high notes, then among the neighbours.
size_t whereIs(const std::vector<float>& pattern, const std::vector<float>& longer)
{
    if (longer.size() < pattern.size())
        return 0;
    const auto likeness = [&](size_t at, size_t step) {
        double product = 0;
        double energy = 0;
        for (size_t i = 0; i < pattern.size(); i += step) {
            product += double(pattern[i]) * longer[at + i];
            energy += double(longer[at + i]) * longer[at + i];
        }
        return energy > 0 ? product / std::sqrt(energy) : 0;
    };
    const auto best = [&](size_t first, size_t last, size_t stride, size_t step) {
        size_t found = first;
        for (size_t at = first; at <= last; at += stride) {
            if (likeness(at, step) > likeness(found, step))
                found = at;
        }
        return found;
    };
    constexpr size_t coarse = 4;
    const size_t last = longer.size() - pattern.size();
    const size_t near = best(0, last, coarse, coarse);
    return best(near > coarse ? near - coarse : 0, std::min(last, near + coarse), 1, 1);
}

/// The shares of two sounds that, added, come closest to the recording there, and what is left over.
struct Mixture {
    double first = 0;
    double second = 0;
    /// The energy that the two leave unexplained, as a share of the recording's.
    double rest = 1;
};

Mixture mixtureOf(std::span<const float> recording, std::span<const float> first,
                  std::span<const float> second)
{
    double aa = 0, ab = 0, bb = 0, ar = 0, br = 0, rr = 0;
    for (size_t i = 0; i < recording.size(); ++i) {
        const double a = first[i], b = second[i], r = recording[i];
        aa += a * a, ab += a * b, bb += b * b, ar += a * r, br += b * r, rr += r * r;
    }
    const double determinant = aa * bb - ab * ab;
    if (determinant <= 0 || rr <= 0)
        return {};
    Mixture mixture{(ar * bb - br * ab) / determinant, (br * aa - ar * ab) / determinant};
    double rest = 0;
    for (size_t i = 0; i < recording.size(); ++i) {
        const double error = recording[i] - mixture.first * first[i] - mixture.second * second[i];
        rest += error * error;
    }
    mixture.rest = rest / rr;
    return mixture;
}

/// Where a player's taps land, from a rehearsal on the same progress.
struct Places {
    QPoint settings;
    QList<QPoint> musicSlide;
    QList<QPoint> soundSlide;
    QPoint close;
    QPoint play;
};

class ProgramSound : public testing::Test {
protected:
    /// Leaves the progress of a player who is past the first level, with every volume full.
    Places rehearse()
    {
        Places places;
        game.usesShippedContent = true;
        game.windowSize = {540, 960};
        game.startAt({.level = 12});
        places.settings = game.centreOf(game.find("settings"));
        game.tap("settings");
        game.advance(1s);
        for (auto [name, slide] : {std::pair("music", &places.musicSlide), {"sound", &places.soundSlide}}) {
            const QString slider = "settingsPanel/" + QString(name);
            const QQuickItem& track = game.item(slider);
            const QPoint handle = game.centreOf(game.find(slider + "/handle"));
            const int width = int(track.mapRectToScene(track.boundingRect()).width());
            for (int step = 0; step <= 8; ++step)
                slide->append(handle - QPoint(width * step / 8, 0));
        }
        places.close = game.centreOf(game.find("settingsPanel/close"));
        game.tap("settingsPanel/close");
        game.advance(1s);
        places.play = game.centreOf(game.find("welcome/play"));
        game.quit();
        forgetTheDay();
        return places;
    }

    /// The program's day is today and not the rehearsal's, and a gift for it would cover the buttons.
    void forgetTheDay() const
    {
        const QString file = data.filePath("preferences.json");
        QJsonObject store = Files::readJsonObject(file).value();
        store.remove("DR_LastDOY");
        Files::write(file, QJsonDocument(store).toJson());
    }

    /// Waits in real time until the sink has played for so long since its first sound, and gives all of it.
    static std::vector<float> firstSoundsOf(const Recording& heard, Seconds afterStart)
    {
        std::vector<float> sound;
        EXPECT_TRUE(repeatUntil([&] {
            sound = heard.samples();
            const auto start =
                std::ranges::find_if(sound, [](float sample) { return std::abs(sample) > 1e-3f; });
            return start != sound.end() && size_t(sound.end() - start) > samplesIn(afterStart);
        }));
        return sound;
    }

    /// Its data folder outlives its rehearsal.
    GameDriver game;
    const QDir data = game.dataFolder();
    SoundServer server;
};

TEST_F(ProgramSound, PlaysMusicAndEffectsTogetherAndNothingWithBothSlidersAtZero)
{
    const Places places = rehearse();
    const VirtualDisplay display;
    const QProcessEnvironment environment = server.environment(display.environment());
    const QStringList arguments{"--data-dir", data.path()};
    const std::vector<float> menuMusic = shippedSound("bgmusic");
    const std::vector<float> flyby = shippedSound("flyby");
    {
        const Recording heard(server);
        RealProgram program(arguments, environment);

        // The logo comes together to the menu music, and the aeroplane flies off with its own sound over it.
        const std::vector<float> sound = firstSoundsOf(heard, 6s);
        const std::vector<float> logoMusic(menuMusic.begin(), menuMusic.begin() + samplesIn(10s));
        const std::vector<float> whoosh(flyby.begin(), flyby.begin() + samplesIn(0.4s));
        const size_t flybyAt = whereIs(whoosh, sound);
        // The music alone, just before, tells where the music stands then.
        const size_t lead = samplesIn(0.3s);
        ASSERT_GT(flybyAt, lead) << "the aeroplane is heard first";
        const std::vector<float> musicAlone(sound.begin() + ptrdiff_t(flybyAt - lead),
                                            sound.begin() + ptrdiff_t(flybyAt));
        const size_t musicAt = whereIs(musicAlone, logoMusic) + lead;
        const size_t length = samplesIn(0.6s);
        ASSERT_LE(flybyAt + length, sound.size());
        ASSERT_LE(musicAt + length, menuMusic.size());
        const Mixture heardTogether =
            mixtureOf(std::span(sound).subspan(flybyAt, length),
                      std::span(menuMusic).subspan(musicAt, length), std::span(flyby).first(length));
        EXPECT_NEAR(heardTogether.first, 1, 0.05) << "the music, " << timeOf(musicAt).count() << " s into it";
        EXPECT_NEAR(heardTogether.second, 1, 0.05) << "the aeroplane, " << timeOf(flybyAt).count() << " s in";
        EXPECT_LT(heardTogether.rest, 0.01);

        // Both sliders down to 0, as a player drags them.
        display.tap(places.settings);
        QThread::msleep(1000);
        display.drag(places.musicSlide);
        display.drag(places.soundSlide);
        ASSERT_TRUE(repeatUntil([&] {
            return countOfEvent(data, "c_settings_music_off") > 0 &&
                   countOfEvent(data, "c_settings_sound_off") > 0;
        }));
        display.tap(places.close);
        QThread::msleep(500);
        const Seconds quietFrom = heard.length();
        // Into a level, which has a sound of its own and the city's music.
        display.tap(places.play);
        ASSERT_TRUE(repeatUntil([&] { return countOfEvent(data, "level_start") == 1; }));
        QThread::msleep(3000);
        EXPECT_GE(server.streamCount(), 1);
        EXPECT_EQ(peakOf(heard.samples(quietFrom)), 0) << "after " << quietFrom.count() << " s";
        program.signal(SIGTERM);
        EXPECT_EQ(program.exitCode(), 0);
    }

    // The next start keeps them there, and even the logo's music is silent.
    const Recording heard(server);
    const RealProgram again(arguments, environment);
    ASSERT_TRUE(repeatUntil([&] { return server.streamCount() >= 1; }));
    QThread::msleep(8000);
    EXPECT_EQ(peakOf(heard.samples()), 0);
    EXPECT_GE(heard.length(), 8s);
}

TEST_F(ProgramSound, AQuickWordWithItsPraiseOverTheMusicStaysBelowFullScale)
{
    // The rehearsal finds where the letters lie of a word that spells the whole wheel, which is praised.
    game.usesShippedContent = true;
    game.windowSize = {540, 960};
    game.startAt({.level = 12});
    const QPoint play = game.centreOf(game.find("welcome/play"));
    game.tap("welcome/play");
    game.advance(1s);
    const Puzzle level = levelManager().level.value();
    const auto whole = std::ranges::find_if(level.PuzzleWords, [&](const PuzzleWord& word) {
        return word.length() > 3 && word.length() == level.LettersInPuzzle.size();
    });
    ASSERT_NE(whole, level.PuzzleWords.end()) << "no word of level 12 spells its whole wheel";
    const QList<QPoint> word = game.pathOf(whole->word);
    game.quit();
    forgetTheDay();

    const VirtualDisplay display;
    const Recording heard(server);
    RealProgram program({"--data-dir", data.path()}, server.environment(display.environment()));
    // The button takes taps once the menu has come together, which takes longer on a busy machine.
    ASSERT_TRUE(
        repeatUntil([&] { return countOfEvent(data, "level_start") == 2; }, [&] { display.tap(play); }));
    QThread::msleep(1500);
    const Seconds from = heard.length();
    // So quick a swipe that the letters' sounds start nearly together and add up, over the city's music.
    display.drag(word, 5ms);
    QThread::msleep(2000);
    const std::vector<float> sound = heard.interleaved(from);
    EXPECT_GT(peakOf(sound), 0.5f) << "the word is heard";
    // What the sink holds in 16 bits, 32767 of 32768 at most, would be a clipped sample.
    constexpr float fullScale = 32767.0f / 32768;
    EXPECT_EQ(std::ranges::count_if(sound, [](float sample) { return std::abs(sample) >= fullScale; }), 0)
        << "peak " << peakOf(sound);
    program.signal(SIGTERM);
    EXPECT_EQ(program.exitCode(), 0);
}
} // namespace
