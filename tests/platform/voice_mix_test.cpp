#include "platform/desktop/asset_folders.h"
#include "platform/desktop/voice_mix.h"
#include "support/sound_server.h"

#include <gtest/gtest.h>

namespace {
constexpr size_t channels = Voice::outputChannels;
constexpr size_t delay = PeakLimiter::latency * channels;

size_t samplesIn(Seconds time)
{
    return size_t(time.count() * Voice::sampleRate) * channels;
}

QString shipped(const QString& name)
{
    return AssetFolders({AssetFolders::shippedRoot()}).find("Sounds/" + name);
}

/// The file as the mix plays it at full volume: in both channels.
std::vector<float> asPlayed(const QString& name)
{
    const SoundFile file = readSound(shipped(name));
    std::vector<float> played(file.interleaved.size() / size_t(file.channels) * channels);
    for (size_t sample = 0; sample < played.size(); ++sample)
        played[sample] = file.interleaved[sample / channels * size_t(file.channels) + sample % file.channels];
    return played;
}

/// The stream, asked for in stretches of uneven length as a sound device frees them, until it has lasted
/// so long or the mix is over.
std::vector<float> play(VoiceMix& mix, Seconds length)
{
    constexpr std::array stretches{441, 1024, 97, 8, 2205};
    std::vector<float> stream;
    for (size_t next = 0; stream.size() < samplesIn(length) && !mix.isOver(); ++next) {
        const size_t at = stream.size();
        stream.resize(std::min(samplesIn(length), at + stretches[next % stretches.size()] * channels));
        mix.fill(std::span(stream).subspan(at));
    }
    return stream;
}

std::shared_ptr<Voice> voiceOf(const QString& name)
{
    return std::make_shared<Voice>(shipped(name));
}

float peakOf(std::span<const float> sound)
{
    float peak = 0;
    for (const float sample : sound)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Where the two first differ, or the shorter one's length.
size_t firstDifference(std::span<const float> heard, std::span<const float> expected)
{
    return size_t(std::ranges::mismatch(heard, expected).in1 - heard.begin());
}

TEST(VoiceMix, AQuickWordOverTheMusicAtFullVolumeNeverReachesFullScaleAndTheMusicComesBackWhole)
{
    // A swipe so quick that four letters are picked up before the device asks for more, and the word's sound.
    const QString music = "bgmusics/TOKYO";
    const QStringList word{"collectLetter", "collectLetter", "collectLetter", "collectLetter", "correctWord"};
    VoiceMix mix;
    std::vector<float> sum = asPlayed(music);
    sum.resize(samplesIn(3s));
    mix.add(voiceOf(music));
    for (const QString& sound : word) {
        const std::vector<float> played = asPlayed(sound);
        for (size_t sample = 0; sample < played.size(); ++sample)
            sum[sample] += played[sample];
        mix.add(voiceOf(sound));
    }
    ASSERT_GT(peakOf(sum), 1.5f) << "the sounds add up past full scale";

    const std::vector<float> heard = play(mix, 3s);
    ASSERT_EQ(heard.size(), samplesIn(3s));
    EXPECT_LE(peakOf(heard), PeakLimiter::ceiling);
    // Where the sum stays below the ceiling, after the word and the gain's return, the music is untouched.
    const size_t calmFrom = samplesIn(2s);
    EXPECT_LT(peakOf(std::span(sum).subspan(calmFrom - delay)), PeakLimiter::ceiling);
    const size_t from = firstDifference(std::span(heard).subspan(calmFrom),
                                        std::span(sum).subspan(calmFrom - delay, heard.size() - calmFrom));
    EXPECT_EQ(from, heard.size() - calmFrom) << "the music differs from sample " << from << " after 2 s";
}

TEST(VoiceMix, ASoundAloneComesOutExactlyAsItsFileAndWholeBeforeTheMixIsOver)
{
    // The loudest effects and the loudest music.
    for (const QString name : {"collectLetter", "stamp", "nocoin", "bgmusics/TOKYO"}) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<float> file = asPlayed(name);
        VoiceMix mix;
        mix.add(voiceOf(name));
        std::vector<float> heard = play(mix, 2min);
        EXPECT_TRUE(mix.isOver());
        // The stream is the file, late by the look-ahead, and silence. It may end before the file's own
        // silence at its end does.
        std::vector<float> expected(delay);
        expected.insert(expected.end(), file.begin(), file.end());
        const size_t length = std::max(heard.size(), expected.size());
        heard.resize(length);
        expected.resize(length);
        const size_t from = firstDifference(heard, expected);
        EXPECT_EQ(from, length) << "differs at sample " << from << " of " << length;
    }
}
} // namespace
