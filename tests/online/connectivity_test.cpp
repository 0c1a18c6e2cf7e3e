/*
 * Moves the game's clock past one connectivity probe after another and compares the reported
 * events, the checker's signal and the log with the answer that was set up. Two tests choose that
 * answer through a sandbox setting, the third through a local web server.
 */
#include "online/internet_connection_checker.h"
#include "support/game_driver.h"
#include "support/test_web_server.h"

namespace {
using testing::ElementsAre;
using testing::IsEmpty;

class Connectivity : public GameTest {
protected:
    QStringList reports() { return game.events().filter("c_internet_"); }
};

TEST_F(Connectivity, EachChangeIsReportedOnceAndEachFailureIsLogged)
{
    game.start();
    QList<bool> heard;
    InternetConnectionChecker* checker = InternetConnectionChecker::instance;
    QObject::connect(checker, &InternetConnectionChecker::OnInternetConnectionChanged,
                     [&] { heard.append(checker->InternetConnection()); });
    // The probes keep to real time.
    frameLoop().setTimeScale(0);
    game.advance(9.9s);
    EXPECT_THAT(reports(), IsEmpty());

    // The clock stands at 9.9 s, so each step of 10 s takes in one probe. The second "work" and
    // the "refuse" change nothing: five answers give three reports.
    for (const char* site : {"work", "work", "fail", "refuse", "work"}) {
        game.settings().set("sandbox.web.connectivity", site);
        game.advance(10s);
    }
    EXPECT_THAT(reports(), ElementsAre("c_internet_open", "c_internet_close", "c_internet_open"));
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_EQ(game.log.lines().filter("Internet Error: ").size(), 2);
}

TEST_F(Connectivity, ASilentSiteCountsAsOfflineAfterFiveSeconds)
{
    game.settings().set("sandbox.web.connectivity", "stall");
    game.start();
    game.advance(9s);
    game.patience = 0.1s;
    // This ends at 14.9 s, just under five seconds after the probe at 10 s.
    game.advance(5.9s);
    EXPECT_THAT(reports(), IsEmpty());
    game.advance(0.3s);
    EXPECT_THAT(reports(), ElementsAre("c_internet_close"));
}

TEST_F(Connectivity, OnlyStatus200CountsAsOnline)
{
    TestWebServer site;
    site->Get("/", [](const httplib::Request& request, httplib::Response& response) {
        // httplib hands HEAD requests to Get handlers too.
        response.status = request.method == "HEAD" ? 204 : 200;
    });
    site.start();
    game.settings().set("connectivity.url", site.url("/"));
    game.start();
    game.advance(11s);
    EXPECT_THAT(reports(), ElementsAre("c_internet_close"));
    EXPECT_FALSE(game.log.contains("Internet Error: "));
}
} // namespace
