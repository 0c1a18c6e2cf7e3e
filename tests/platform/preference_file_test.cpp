/*
 * Checks how PreferenceFile keeps values in a JSON file: what it writes and when, and what it
 * reads back after damage or a failed write. The fixture saves one set of values to a temporary
 * folder, and each test opens its own store on it. Most results are read from the disk, through a
 * second store or as raw JSON, so that values held only in memory cannot pass.
 */
#include "platform/desktop/preference_file.h"
#include "platform/files.h"
#include "support/log_capture.h"
#include "support/printers.h"

#include <csignal>
#include <malloc.h>
#include <sys/resource.h>

namespace {
class PreferenceStore : public testing::Test {
protected:
    PreferenceStore()
    {
        PreferenceFile store(folder.path());
        store.setInt("coins", 7);
        store.setString("word", "ÇİĞ");
        store.setFloat("volume", 0.25);
        EXPECT_TRUE(store.save());
    }

    // A fresh store reads the disk, not another store's memory. -1 means that no number was found.
    int coinsAfterReopening() { return PreferenceFile(folder.path()).getInt("coins", -1); }

    LogCapture log;
    QTemporaryDir folder;
    QString path = folder.filePath("preferences.json");
};

TEST_F(PreferenceStore, KeepsTypedValuesAndWritesNothingWhenNothingChanged)
{
    PreferenceFile store(folder.path());
    EXPECT_EQ(store.getString("word", {}), "ÇİĞ");
    EXPECT_EQ(store.getFloat("volume", 1), 0.25);
    // The key exists but holds a text, so the number falls back to the default.
    EXPECT_EQ(store.getInt("word", -1), -1);
    EXPECT_FALSE(store.hasKey("other"));

    // With the file gone, a write would show as a new file. Setting coins to the 7 it already has
    // must not cause one.
    QFile::remove(path);
    store.setInt("coins", 7);
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PreferenceStore, AWriteThatAsksForNoSaveGoesWithTheNextOneThatDoes)
{
    const auto saved = [&](const QString& key) { return Files::readJsonObject(path).value().value(key); };
    {
        PreferenceFile store(folder.path());
        store.setStringWithNextSave("time", "60");
        store.saveInBackground();
        EXPECT_TRUE(saved("time").isUndefined());

        store.setInt("coins", 8);
        store.saveInBackground();
        store.setStringWithNextSave("time", "65");
    }
    // The 60 went out with the coins. The 65 came after the last save, and the store's end does
    // not write it.
    EXPECT_EQ(saved("time"), "60");
    EXPECT_EQ(saved("coins"), 8);

    PreferenceFile store(folder.path());
    store.setStringWithNextSave("time", "70");
    EXPECT_TRUE(store.save());
    EXPECT_EQ(saved("time"), "70");
}

TEST_F(PreferenceStore, DoesNotGrowWithTheTextsThatWereOverwritten)
{
    // Bytes in use on the heap plus those in blocks mapped on their own.
    const auto bytesInUse = [] { return qint64(mallinfo2().uordblks + mallinfo2().hblkhd); };
    PreferenceFile store(folder.path());
    const qint64 before = bytesInUse();
    for (int write = 0; write < 10'000; ++write)
        store.setString("word", QString(1000, 'x') + QString::number(write));
    // Keeping all 10,000 texts of over 1000 characters would take at least 10 MB.
    EXPECT_LT(bytesInUse() - before, 1'000'000);
}

TEST_F(PreferenceStore, SetsADamagedFileAsideAndUsesTheLastGoodCopy)
{
    // An empty file, one cut short, an array instead of an object, and a null where the number
    // was.
    const QByteArray damages[] = {"", "{\"coins\": 9", "[1]", "{\"coins\": null}"};
    for (const QByteArray& damage : damages) {
        Files::write(path, damage);
        EXPECT_EQ(coinsAfterReopening(), 7);
    }
    EXPECT_EQ(Files::read(path + ".damaged2"), damages[1]);
    EXPECT_EQ(log.lines().filter("Using the last good copy").size(), 4);
}

TEST_F(PreferenceStore, AFullDiskLeavesTheOldFileWholeAndTheNextSaveTriesAgain)
{
    const std::pair<const char*, std::function<bool(PreferenceFile&)>> ways[] = {
        {"at once", [](PreferenceFile& store) { return store.save(); }},
        {"in the background", [](PreferenceFile& store) { return store.saveInBackground(), store.save(); }},
    };
    for (const auto& [way, save] : ways) {
        SCOPED_TRACE(way);
        PreferenceFile store(folder.path());
        store.setInt("coins", 8);

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops, to 10 bytes, so it can be raised again. SIGXFSZ would end the
        // process by default; ignored, it lets the write fail with an error.
        const rlimit full{10, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool saved = save(store);
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.contains("Cannot save"));
        EXPECT_EQ(Files::readJsonObject(path).value().value("coins").toInt(), 7);
        // Nothing was set since the failure, so this works only if the failed change still counts
        // as unsaved.
        EXPECT_TRUE(store.save());
        EXPECT_EQ(coinsAfterReopening(), 8);

        store.setInt("coins", 7);
        EXPECT_TRUE(store.save());
        log.clear();
    }
}

TEST_F(PreferenceStore, ABackgroundSaveIsOnTheDiskByTheNextSaveOrTheStoresEnd)
{
    {
        PreferenceFile store(folder.path());
        for (int coins = 1; coins <= 50; ++coins) {
            store.setInt("coins", coins);
            store.saveInBackground();
        }
        EXPECT_TRUE(store.save());
        EXPECT_EQ(coinsAfterReopening(), 50);

        store.setInt("coins", 51);
        store.saveInBackground();
    }
    EXPECT_EQ(coinsAfterReopening(), 51);
    // The good copy keeps up with the file.
    EXPECT_EQ(Files::readJsonObject(path + ".good").value().value("coins").toInt(), 51);
}
} // namespace
