/*
 * Runs the game on a data folder, device and settings of the driver's own, which outlast each
 * single launch. Files are prepared before the game is created: fixtures, and for `startAt` a
 * saved state. `start` then advances frames until the main scene is active or a fatal error is
 * reported. As only the game object is replaced in between, `restart` finds what the last run
 * saved.
 */
#include "support/game_driver.h"

#include "core/progress/level_files.h"
#include "core/storage/safe_numbers.h"
#include "core/storage/serialization.h"
#include "platform/files.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// `startAt` stores these in plain form with the value 1, unlike the level, coins and score, whose
// keys and values are both serialized.
const QStringList promptKeys = {
    "isFirstTimeBonusWord",
    "isFirstTimeExtraWord",
    "isFirstTimeDictionaryInformPnael",
    "BayramOfferShowed",
    "isTimeToOpenDailyInformPanel",
    "isFirstTimeNoAdsPanel",
    "DontAskAgainRatePanel",
    "ShowPickUpHint",
    "ShowMultiHint",
};

/// In memory where that can be had: the game waits for the disk at every save.
QString temporaryFolderPattern(QString parent)
{
    if (parent.isEmpty())
        parent = QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath();
    return parent + "/duveru-test-XXXXXX";
}

void writeJsonFile(const QString& path, const QJsonObject& object)
{
    ASSERT_TRUE(Files::write(path, QJsonDocument(object).toJson()));
}
} // namespace

GameDriver::GameDriver(const QString& parentFolder)
    : m_folder(std::in_place, temporaryFolderPattern(parentFolder)), m_root(m_folder->path())
{
    setUp();
}

// No temporary folder is made here: the driver works in the one it is given.
GameDriver::GameDriver(const KeptFolder& folder) : m_root(folder.path)
{
    setUp();
}

void GameDriver::setUp()
{
    // For looking at every screen in another shape: DUVERU_TEST_WINDOW=540x1200.
    if (const QStringList sides = qEnvironmentVariable("DUVERU_TEST_WINDOW").split('x'); sides.size() == 2)
        windowSize = {sides[0].toInt(), sides[1].toInt()};
    // Each driver begins at the same noon, and `step` moves the clock on by a frame, so what hangs
    // on the date does not change with the day on which the tests run.
    m_device->setNow(QDateTime({2026, 3, 10}, {12, 0}));
    m_settings->set("assets.overlay", assetFolder().path());
    m_settings->set("assets.levelsAlone", true);
}

GameDriver::~GameDriver()
{
    // After `kill` there is no game left to quit.
    if (m_game)
        quit();
}

// Level files are written anew at each launch, so a change to `levels` takes effect at the next
// one. The dictionary is written only where there is none, so one that a test has put there stays.
void GameDriver::writeFixtures()
{
    FixtureLevels::write(levels, assetFolder().filePath(LevelFiles::regularFolder));
    FixtureLevels::write(dailyLevels, assetFolder().filePath(LevelFiles::dailyFolder));

    const QString dictionary = assetFolder().filePath("Config/tdksozluk.json");
    if (QFile::exists(dictionary))
        return;
    QJsonArray items;
    for (const QString word :
         {"MAÇ", "ÇAM", "KALEM", "KALE", "ELMA", "LAM", "KEL", "ELA", "MAL", "İLK", "KİR"})
        items.append(QJsonObject{{"key", word}, {"value", "1. " + word + " bir.<br> 2. " + word + " iki."}});
    writeJsonFile(dictionary, {{"items", items}});
}

void GameDriver::forgetLastGift()
{
    // `take` gives an undefined value when the key is absent, and then the file is left untouched.
    if (QJsonObject store = savedPreferences(); !store.take("DR_LastDOY").isUndefined())
        writeJsonFile(dataFolder().filePath("preferences.json"), store);
}

void GameDriver::launch()
{
    // This edits the file on the disk, so it has to come before the game is created.
    if (!offersDailyGift)
        forgetLastGift();
    if (!usesShippedContent)
        writeFixtures();
    const Machine machine{dataFolder(), m_settings, m_device, m_audio, m_notifications};
    m_game = std::make_unique<Game>(machine, seed, windowSize);
    // The observer belongs to the new game and is set at each launch, while the lists it fills are
    // the driver's and go on growing over restarts. Of the parameters, only those of the latest
    // event of a name are kept.
    m_game->services().events().observer = [this](const QString&, const QString& name,
                                                  const QVariantMap& parameters) {
        m_events.append(name);
        // Many a name holds a level's number, and a long run must not pile them up.
        if (parameters.isEmpty())
            m_eventParameters.remove(name);
        else
            m_eventParameters[name] = parameters;
    };
    skipPainting();
}

void GameDriver::start()
{
    launch();
    // A fatal error also ends the wait, since the main scene may then never come; it is passed on
    // as an exception.
    advanceUntil([this] { return scenes().activeName() == "Main" || !m_device->fatalError.isEmpty(); });
    if (!m_device->fatalError.isEmpty())
        throw std::runtime_error(m_device->fatalError.toStdString());
}

void GameDriver::startAt(const SavedGame& saved)
{
    // The store begins empty and replaces the whole preferences file, so nothing of an earlier
    // save remains.
    QJsonObject store;
    const auto encipher = [&](const QString& key, int value) {
        store[SerializationExtensions::Serialize(key)] = SerializationExtensions::Serialize(SafeInt(value));
    };
    encipher("HighestPuzzleIndexNew", saved.level);
    encipher("CurrentPuzzleIndexNew", saved.level);
    encipher("CreditNew", saved.coins);
    encipher("ScoreNew", saved.score);
    for (const QString& key : saved.hasSeenPrompts ? promptKeys : QStringList())
        store[key] = 1;
    // Written last, so a test's own value wins: "ShowMultiHint" set to 0 here replaces the 1 from
    // the prompts.
    for (const auto& [key, value] : saved.preferences.asKeyValueRange())
        store[key] = QJsonValue::fromVariant(value);
    writeJsonFile(dataFolder().filePath("preferences.json"), store);
    start();
    settle();
}

void GameDriver::quit()
{
    m_game->loop().quit();
    kill();
}

// Drops the game without telling its loop to quit, which is the one thing that `quit` adds.
// `m_game` is null from here until the next launch.
void GameDriver::kill()
{
    m_game.reset();
    BackgroundWork::giveUpOnPending();
}

void GameDriver::restart()
{
    quit();
    start();
    settle();
}

void GameDriver::step()
{
    WindowDriver::step();
    m_device->advance(frameTime);
    // The hook comes last, when both the frame and the device's clock have moved on.
    if (afterEachStep)
        afterEachStep();
}

QJsonObject GameDriver::savedPreferences() const
{
    // Read from the disk at each call, so it shows what has been saved, not what the game holds in
    // memory. A file that cannot be read gives an empty object.
    return Files::readJsonObject(dataFolder().filePath("preferences.json")).value_or(QJsonObject());
}

void GameDriver::setRemoteValues(const QJsonObject& settings, const QJsonObject& config)
{
    // Both parts are replaced together; values from an earlier call do not carry over.
    writeJsonFile(dataFolder().filePath("sandbox/remote.json"), {{"settings", settings}, {"config", config}});
}
