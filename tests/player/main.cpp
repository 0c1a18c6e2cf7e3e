// The bot as a program of its own, on an installation that outlives it. The proof that nothing the player
// earns is lost ends it with SIGKILL at moments drawn by lot, and starts it again on the same folder.
//
//   duveru-player FOLDER SEED LEVELS DAYS
//
// It plays LEVELS levels over DAYS days, with the daily puzzle, the tasks, the gift and a coin pack every
// other day. It writes its moves to FOLDER/diary.jsonl, and goes on from FOLDER/bot.json where that exists.

#include "core/progress/game_data_controller.h"
#include "platform/files.h"
#include "support/bot.h"
#include "support/test_process.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <iostream>

namespace {
const QDate firstDay(2028, 1, 1);

void playOn(Bot& bot, int levels, int days)
{
    for (;;) {
        const int day = int(firstDay.daysTo(bot.today())) + 1;
        if (bot.solved() == 0) {
            bot.playUpTo(1);
            bot.restart();
        }
        if (!bot.doneToday.contains("daily"))
            bot.playDailyPuzzle();
        bot.playUpTo(levels * day / days);
        bot.collectTasks();
        if (day % 2 == 0 && !bot.doneToday.contains("bought"))
            bot.buyCoins();
        bot.checkLedger();
        if (day == days)
            return;
        bot.sleep();
    }
}
} // namespace

int main(int argc, char** argv)
{
    setUpTestProcess();
    // The driver reports what it cannot do through the test library.
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5) {
        std::cerr << "Usage: duveru-player FOLDER SEED LEVELS DAYS\n";
        return 2;
    }
    const QString folder = arguments[1];
    Diary diary(folder + "/diary.jsonl", arguments[2].toUInt());
    const QJsonObject state =
        QJsonDocument::fromJson(Files::read(folder + "/bot.json").value_or("")).object();
    try {
        GameDriver game(GameDriver::KeptFolder{folder});
        // As the program itself, each run draws other numbers.
        game.seed = arguments[2].toUInt();
        std::unique_ptr<Bot> bot;
        if (state.isEmpty()) {
            bot = std::make_unique<Bot>(game, firstDay);
            bot->keepDiary(diary);
        } else {
            bot = std::make_unique<Bot>(game, state, diary);
        }
        playOn(*bot, arguments[3].toInt(), arguments[4].toInt());
        diary.holdKills();
        game.quit();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}
