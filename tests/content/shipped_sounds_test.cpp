/*
 * Decodes the shipped sounds and measures their samples for length, loudness, soft edges and
 * smooth loops. The names of the effects come partly from the sound manager of a started game,
 * those of the music from the cities of the regular levels. Each name goes through readCleanSound
 * for the common checks before its test looks at what is special to effects or music. A last test
 * adds up the size of all shipped files.
 */
#include "core/progress/level_files.h"
#include "core/services/sound_manager.h"
#include "platform/desktop/asset_folders.h"
#include "platform/desktop/voice.h"
#include "support/game_driver.h"
#include "support/sound_server.h"
#include "tools/validator/puzzle_checks.h"

#include <QDirIterator>

#include <sndfile.h>

#include <optional>

using namespace testing;

namespace {
const AssetFolders& shipped()
{
    // Made on the first call and shared by the helpers and tests after that.
    static const AssetFolders folders{{AssetFolders::shippedRoot()}};
    return folders;
}

float peakOf(const SoundFile& sound)
{
    // Taken over the samples of all channels together, so the loudest channel decides; a sound
    // without samples gives 0.
    float peak = 0;
    for (const float sample : sound.interleaved)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float sampleAt(const SoundFile& sound, ptrdiff_t frame, int channel)
{
    // A frame holds one sample per channel, side by side. The double remainder wraps frames on
    // either side of the sound: of 100 frames, -1 becomes 99 and 205 becomes 5. The sound must
    // have at least one frame.
    const auto frames = ptrdiff_t(sound.interleaved.size()) / sound.channels;
    return sound.interleaved[size_t(((frame % frames + frames) % frames) * sound.channels + channel)];
}

/// The step from a loop's last sample to its first, against the largest step within 20 ms on either side
/// of the join. Above 1 it is heard as a click.
double joinOf(const SoundFile& sound)
{
    // A fiftieth of a second is 20 ms, which at 48,000 frames a second would be 960 frames.
    const ptrdiff_t around = sound.rate / 50;
    double worst = 0;
    for (int channel = 0; channel < sound.channels; ++channel) {
        double largest = 0;
        for (ptrdiff_t frame = -around; frame < around; ++frame) {
            // The step from frame -1 to frame 0 is the join itself. Counted among its neighbours,
            // it would keep the ratio from ever passing 1.
            if (frame != -1)
                largest = std::max(largest, double(std::abs(sampleAt(sound, frame + 1, channel) -
                                                            sampleAt(sound, frame, channel))));
        }
        const double join = std::abs(sampleAt(sound, 0, channel) - sampleAt(sound, -1, channel));
        // A join of 0.02 beside a largest step of 0.05 gives 0.4. Where the surroundings are flat
        // there is nothing to divide by, so any step at all counts as 2, above the limit, and none
        // as 0. The worst channel decides.
        worst = std::max(worst, largest > 0 ? join / largest : join > 0 ? 2 : 0);
    }
    return worst;
}

Seconds lengthOf(const SoundFile& sound)
{
    // Samples are shared among the channels: 88,200 of them in stereo at a rate of 44,100 last one
    // second.
    return Seconds(double(sound.interleaved.size()) / sound.channels / sound.rate);
}

bool isEncodedAs(const SoundFile& sound, int container, int encoding)
{
    // libsndfile packs the container and the encoding into one number, and each mask picks out its
    // part.
    return (sound.format & SF_FORMAT_TYPEMASK) == container && (sound.format & SF_FORMAT_SUBMASK) == encoding;
}

QStringList shippedCities()
{
    QStringList cities;
    for (const LevelAsset& level : readLevelAssets(shipped().records(LevelFiles::regularFolder)))
        cities.append(level.puzzle.puzzleUpperLevel);
    // Every level names its city, so the list is cut down to one entry each, in the order of the
    // levels.
    cities.removeDuplicates();
    return cities;
}

struct Expected {
    QString name;
    bool loops = false;
};

/// What the sound manager plays by name: its own clips, and those that the game names.
QList<Expected> effectsThatThePlayerHears()
{
    // A running game is needed because the first group of names is read from properties of its
    // sound manager.
    GameDriver game;
    game.startAt({});
    QList<Expected> effects;
    // These are names of properties, whose values are the sounds to look for; the list after it
    // gives sounds directly.
    for (const char* clip : {"collectLetter", "releaseLetter", "correctWord", "correctWordButFound",
                             "wrongWord", "wordsGotoPuzzle", "buttonClickAudioClip", "coinAudioClip"})
        effects.append({sound().property(clip).toString()});
    for (const char* named : {"pop", "coinfirst", "hintletterappear", "shuffleorposcard", "start", "pageturn",
                              "finishpuzzle", "dailygiftboxbring", "dailygiftboxopen", "dailygiftcoinoutbox",
                              "stamp", "sparkle2", "nocoin", "lock", "flyby", "moveword"})
        effects.append({named});
    effects.append({"increasepoint", true});
    return effects;
}
struct SoundKind {
    const char* ending;
    int format;
    int encoding;
    int channels;
};

/// The shipped sound of that name, after the checks that every sound must pass: its kind of file, the
/// mixer's rate, its channels, and room below clipping. Empty when there is no such file of that kind.
std::optional<SoundFile> readCleanSound(const QString& name, const SoundKind& kind)
{
    const QString file = shipped().find("Sounds/" + name);
    // Only a wrong or missing file ends the checks early. The others are expectations, so one run
    // reports everything amiss with a sound.
    if (!file.endsWith(kind.ending)) {
        ADD_FAILURE() << "not a " << kind.ending << " file: " << file.toStdString();
        return std::nullopt;
    }
    SoundFile sound = readSound(file);
    EXPECT_TRUE(isEncodedAs(sound, kind.format, kind.encoding));
    EXPECT_EQ(sound.rate, Voice::sampleRate);
    EXPECT_EQ(sound.channels, kind.channels);
    // A peak of 0.7 lies about 3 dB below full scale.
    EXPECT_LT(peakOf(sound), 0.7f) << "near clipping";
    return sound;
}
} // namespace

TEST(ShippedSounds, EveryEffectIsAShortCleanWave)
{
    for (const auto& [name, loops] : effectsThatThePlayerHears()) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<SoundFile> read =
            readCleanSound(name, {".wav", SF_FORMAT_WAV, SF_FORMAT_PCM_16, 1});
        ASSERT_TRUE(read);
        const SoundFile& sound = *read;
        EXPECT_THAT(lengthOf(sound), AllOf(Gt(0.05s), Le(2.5s)));
        // A loop is judged by its join, since its end runs straight into its start; the others
        // start from silence and fall back to it.
        if (loops) {
            EXPECT_LE(joinOf(sound), 1);
        } else {
            // Soft at the edges: no louder than -60 dB where it starts and ends.
            EXPECT_LT(std::abs(sound.interleaved.front()), 1e-3f);
            EXPECT_LT(std::abs(sound.interleaved.back()), 1e-3f);
        }
    }
}

TEST(ShippedSounds, EveryMusicIsACleanOggVorbisAndEachLoopLastsHalfAMinuteToAMinute)
{
    // Cities may share a music, so repeats are removed. "bgmusic" stays out of this list and is
    // therefore spared the checks of length and join.
    QStringList loops{"bgmusics/QuotaPuzzleBGMusic"};
    for (const QString& city : shippedCities())
        loops.append("bgmusics/" + musicOfCity(city));
    loops.removeDuplicates();
    for (const QString& name : QStringList{"bgmusic"} + loops) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<SoundFile> read =
            readCleanSound(name, {".ogg", SF_FORMAT_OGG, SF_FORMAT_VORBIS, 2});
        ASSERT_TRUE(read);
        const SoundFile& music = *read;
        if (loops.contains(name)) {
            EXPECT_THAT(lengthOf(music), AllOf(Ge(30s), Le(60s)));
            EXPECT_LE(joinOf(music), 1);
        }
    }
}

TEST(ShippedAssets, TogetherStayUnder25MB)
{
    qint64 bytes = 0;
    for (QDirIterator file(AssetFolders::shippedRoot(), QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
        bytes += file.nextFileInfo().size();
    // The lower bound shows that the folder was really found, as an empty walk would add up to 0
    // and pass the upper one.
    EXPECT_GT(bytes, 1'000'000);
    EXPECT_LT(bytes, 25'000'000);
}
