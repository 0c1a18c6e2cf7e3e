#pragma once

#include "app/game.h"
#include "gameplay/level/grid_cell_controller.h"
#include "gameplay/screens/screens.h"
#include "platform/settings.h"
#include "support/fixture_levels.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "support/test_machine.h"
#include "support/test_notification_area.h"
#include "support/window_driver.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// The progress that a test begins with.
struct SavedGame {
    /// The frontier's index, which is also the current one.
    int level = 1;
    int coins = 200;
    int score = 0;
    /// Whether the one-time pop-ups and tutorials are behind the player.
    bool hasSeenPrompts = true;
    /// Further plain entries of the preference store.
    QVariantMap preferences{};
};

/// One installation of the game, played offscreen on a hand-stepped clock. Two can exist side by side, but
/// only one can run at a time. Its public fields take effect at the next start.
class GameDriver : public WindowDriver {
public:
    /// Its files lie under that folder, or else in memory.
    explicit GameDriver(const QString& parentFolder = {});
    /// The files of an installation that outlives the driver, such as one that a killed game leaves behind.
    struct KeptFolder {
        QString path;
    };
    explicit GameDriver(const KeptFolder& folder);
    ~GameDriver() override;

    /// Starts on the data folder as it is, and stays on the loading screen.
    void launch();
    /// The same, and goes on to the first frame of the scene "Main".
    void start();
    /// Writes the progress, starts, and lets the first screen come to rest.
    void startAt(const SavedGame& saved);
    /// As closing the window does.
    void quit();
    /// Ends the game with no chance to save.
    void kill();
    /// Quits, starts, and lets the first screen come to rest.
    void restart();
    void pause() { frameLoop().setPaused(true); }
    void resume() { frameLoop().setPaused(false); }

    QQuickWindow& window() override { return m_game->window(); }
    void step() override;
    using WindowDriver::tap;
    void tap(const QQuickItem* item) override;
    void pressBack() { pressKey(Qt::Key_Escape); }

    Screens screen() const;
    /// The balance that is saved, which the label may still be counting towards.
    int coins() const;
    /// `startAt`, and from the welcome screen into the level.
    void playAt(const SavedGame& saved);

    /// The wheel's buttons that spell a word, as points of the window.
    QList<QPoint> pathOf(const QString& word);
    void swipe(const QString& word);
    /// Swipes every word that is still missing, and lets the level's end play out.
    void solveLevel();

    GridCellController* cell(int row, int column);
    GridCellController* firstHiddenCell();
    int shownLetters();

    QDir dataFolder() const { return m_root.filePath("data"); }
    /// Files here hide the shipped assets of the same name, and a folder of levels here is played alone.
    QDir assetFolder() const { return m_root.filePath("assets"); }
    /// `preferences.json` as it is on the disk.
    QJsonObject savedPreferences() const;
    void setRemoteValues(const QJsonObject& settings, const QJsonObject& config = {});

    Settings& settings() { return *m_settings; }
    TestDevice& device() { return *m_device; }
    TestAudio& audio() { return *m_audio; }
    /// The reminders that are waiting for their time.
    QList<Notification> reminders() const { return m_notifications->scheduled(); }
    /// The texts that the desktop shows by the device's present time.
    QStringList shownReminders()
    {
        m_notifications->showDue();
        return m_notificationArea->shown;
    }
    /// What was played, and sent to any service, so far. Tests may clear them.
    QStringList& sounds() { return m_audio->played; }
    QStringList& events() { return m_events; }
    /// Those of the last event with that name.
    QVariantMap parametersOf(const QString& event) const { return m_eventParameters.value(event); }

    LogCapture log;
    QList<Puzzle> levels = FixtureLevels::regularList();
    QList<Puzzle> dailyLevels = FixtureLevels::dailyList();
    /// The shipped levels and dictionary, in place of the fixtures.
    bool usesShippedContent = false;
    /// Whether an interstitial that a tap brings up is closed straight away.
    bool skipsInterstitials = true;
    /// Otherwise every start looks like the first one to the daily gift, which gives none then.
    bool offersDailyGift = false;
    QSize windowSize{540, 960};
    quint32 seed = 1;
    /// Called after every frame that the driver steps.
    std::function<void()> afterEachStep;

private:
    void setUp();
    void writeFixtures();
    void forgetLastGift();

    std::optional<QTemporaryDir> m_folder;
    QDir m_root;
    std::shared_ptr<Settings> m_settings = std::make_shared<Settings>();
    std::shared_ptr<TestDevice> m_device = std::make_shared<TestDevice>();
    std::shared_ptr<TestAudio> m_audio = std::make_shared<TestAudio>();
    std::shared_ptr<TestNotificationArea> m_notificationArea = std::make_shared<TestNotificationArea>();
    std::shared_ptr<DesktopNotifications> m_notifications =
        std::make_shared<DesktopNotifications>(*m_device, m_notificationArea);
    QStringList m_events;
    QHash<QString, QVariantMap> m_eventParameters;
    std::unique_ptr<Game> m_game;
};

/// The base of a test that plays the game.
class GameTest : public testing::Test {
protected:
    GameDriver game;
};
