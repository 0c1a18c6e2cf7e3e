/*
 * Checks how values are stored and read back. An entry is JSON that is compressed, put into Base64
 * and encrypted, and its name goes through the same steps. The openssl and gzip commands serve as
 * an independent check of that chain, and other tests cover broken entries, the move from the
 * older store and the checked number types.
 */
#include "core/progress/game_data_controller.h"
#include "core/storage/masked_preferences.h"
#include "core/storage/player_prefs_extensions.h"
#include "support/game_driver.h"

#include <QProcess>

using namespace Zelto::ZeltoLibs::Utils;

namespace {
/// Runs a pipeline that has the cipher's options in $CIPHER.
QString shell(const QString& pipeline, const QString& input)
{
    QProcess process;
    // The key reaches the script as $0, the first argument after it, and its MD5 digest in 32 hex
    // digits becomes the cipher key. With pipefail a failure in any stage shows in the exit code.
    process.start(
        "bash",
        {"-o", "pipefail", "-c",
         R"sh(CIPHER="-des-ede -a -A -K $(printf %s "$0" | openssl md5 -r | cut -c1-32)"; )sh" + pipeline,
         Crypto::KEY});
    process.write(input.toUtf8());
    // Without the end of input the commands would wait for more until the timeout.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().trimmed();
}

QString storedKey(const QString& name)
{
    return SerializationExtensions::Serialize(name);
}

using Storage = GameTest;

TEST_F(Storage, SpeaksTheSameChainAsTheOpensslAndGzipCommands)
{
    game.start();
    progress().setCredit(1234);
    game.step();
    const QString decipher = "openssl enc -d $CIPHER | base64 -d | gzip -d";
    EXPECT_EQ(shell(decipher, storedKey("CreditNew")), "\"CreditNew\"");
    const QString json = shell(decipher, game.savedPreferences()[storedKey("CreditNew")].toString());
    const auto parts =
        QRegularExpression(R"(^\{"CheckSum":"\w+","Offset":(-?\d+),"Value":(-?\d+)\}$)").match(json);
    ASSERT_TRUE(parts.hasMatch()) << json.toStdString();
    // The number is stored shifted by its offset, so only the difference of the two gives it back.
    EXPECT_EQ(parts.captured(2).toInt() - parts.captured(1).toInt(), 1234);

    // The key must come out exactly as the game makes it, the value only has to read back.
    const QString key = shell("gzip -n | base64 -w0 | openssl enc $CIPHER", "\"ScoreNew\"");
    preferences().setString(key, shell("gzip -9 | base64 -w0 | openssl enc $CIPHER", json));
    game.restart();
    EXPECT_EQ(progress().score(), 1234);
}

TEST_F(Storage, AnUndecodableEntryIsLoggedAndReadsAsItsDefault)
{
    // Each entry gets one step further before it fails: no Base64, too short for a cipher block,
    // not compressed, compressed but cut short, broken JSON, and at last sound JSON of the wrong
    // type.
    const QString entries[] = {
        "not Base64!",
        "QUJD",
        Crypto::Encrypt("QUJD"),
        Crypto::Encrypt(GZip::CompressData("{").chopped(8)),
        Crypto::Encrypt(GZip::CompressData("{")),
        SerializationExtensions::Serialize(QString("text")),
    };
    game.startAt({.level = 5, .coins = 77});
    for (const QString& entry : entries) {
        preferences().setString(storedKey("CreditNew"), entry);
        EXPECT_THROW(PlayerPrefsExtensions::GetFromPlayerPrefs("CreditNew", SafeInt()), SerializationError);
    }
    game.restart();
    EXPECT_EQ(progress().credit(), 200);
    EXPECT_EQ(progress().highestPuzzleIndex(), 5);
    EXPECT_EQ(game.log.lines().filter("The saved CreditNew cannot be read").size(), 1);
}

TEST_F(Storage, OldProgressIsMigratedOnceAndLeftInPlace)
{
    game.launch();
    // The old values must be in place before the game settles, which is when it loads its
    // progress. After the restart the newer credit of 3 wins, although the old 1500 is still
    // there.
    MaskedPreferences::setInt("Credit", 1500);
    MaskedPreferences::setInt("HighestPuzzleIndex", 40);
    game.settle();
    EXPECT_EQ(progress().credit(), 1500);
    EXPECT_EQ(progress().highestPuzzleIndex(), 40);
    EXPECT_EQ(progress().score(), 0);

    progress().setCredit(3);
    game.restart();
    EXPECT_EQ(progress().credit(), 3);
    EXPECT_EQ(MaskedPreferences::getInt("Credit"), 1500);
}

TEST(Serialization, AbsentTextsStayAbsentAndAFillKeepsWhatItDoesNotName)
{
    using Texts = SerializationHelper<QString>;
    EXPECT_TRUE(Texts::Serialize({}, true).isNull());
    EXPECT_THROW(Texts::Deserialize("", true), SerializationError);
    EXPECT_EQ(Texts::Deserialize(Texts::Serialize("İğne \"ç\"", true), true), "İğne \"ç\"");

    SafeInt number = 5;
    SerializationHelper<SafeInt>::DeserializeInto("{}", number, false);
    EXPECT_EQ(number, 5);
    SerializationHelper<SafeInt>::CloneObject(number, 9);
    EXPECT_EQ(number, 9);
}

TEST(SafeNumbers, ReadAsZeroOnceAStoredPartIsEdited)
{
    for (const char* part : {"Value", "Offset"}) {
        SafeInt number = 500;
        // Only one of the parts changes, so the checksum no longer matches and the number counts
        // as 0 in the sum.
        number.fill(QJsonObject{{part, number.json()[part].toInt() + 1}});
        EXPECT_FALSE(number.IsGenuine());
        EXPECT_TRUE(number.Equals(SafeInt()));
        EXPECT_EQ(number + SafeInt(7), 7);
    }
}

TEST(SafeNumbers, KeepTheirValueAtTheEndsOfTheirRange)
{
    constexpr int largest = std::numeric_limits<int>::max();
    // The stored part is the number plus an offset, which can pass the end of the range, so the
    // numbers are made anew many times.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(SafeInt(largest), largest);
        EXPECT_EQ(SafeLong(std::numeric_limits<qint64>::min()).Value(), std::numeric_limits<qint64>::min());
        EXPECT_EQ(SafeBool(draw % 2 == 1).ToString(), draw % 2 == 1 ? "True" : "False");
    }
    EXPECT_EQ(SafeInt(largest) + SafeInt(1), std::numeric_limits<int>::min());
    EXPECT_THROW(SafeInt(qint64(largest) + 1), std::overflow_error);
    EXPECT_EQ(SafeInt(7).ToString(u"D3"), "007");
}
} // namespace
