/*
 * Checks the two ways of getting the date from a server: the Date header of a web page and the
 * reply of a network time server, both played by local servers. The web server answers on its own
 * thread, so the header that it sends and its count of requests are atomic. The tests change the
 * header between requests and then look at the date that the controller holds.
 */
#include "core/services/time_manager.h"
#include "core/services/timer_controller.h"
#include "support/game_driver.h"
#include "support/test_web_server.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {
class TrustedDate : public GameTest {
protected:
    TrustedDate()
    {
        server->Get("/", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            if (const char* date = header)
                response.set_header("Date", date);
        });
        server.start();
        game.settings().set("date.url", server.url("/"));
    }

    void askAgain()
    {
        TimerController::instance->run(TimerController::instance->GetCurrentDate());
        game.advance(0.5s);
    }

    static QDateTime date() { return TimerController::instance->currentDate; }

    std::atomic<const char*> header = "Tue, 03 Sep 2024 21:30:00 GMT";
    std::atomic<int> requests = 0;
    // The header's 21:30 GMT on the 3rd is 00:30 on the 4th here, three hours ahead, so the change
    // of day is tested too.
    const QDateTime localTime{{2024, 9, 4}, {0, 30}};
    // Declared last and so destroyed first, before the members that its handler uses.
    TestWebServer server;
};

TEST_F(TrustedDate, IsTheLastAnswerOfTheServerInLocalTime)
{
    game.device().isOnline = false;
    game.startAt({});
    EXPECT_EQ(requests, 0);
    game.device().isOnline = true;
    game.advance(0.5s);
    EXPECT_EQ(date().date(), localTime.date());
    EXPECT_EQ(date().time(), localTime.time());

    // A header that cannot be read leaves the last date standing, whereas a missing one clears it.
    header = "yesterday";
    askAgain();
    EXPECT_EQ(date(), localTime);
    header = nullptr;
    askAgain();
    EXPECT_TRUE(date().isNull());
}

TEST_F(TrustedDate, IsAskedForFourTimesAtFirstAndThenOnceACall)
{
    const char* goodHeader = header.exchange(nullptr);
    game.startAt({});
    EXPECT_EQ(requests, 4);
    askAgain();
    EXPECT_EQ(requests, 5);
    header = goodHeader;
    askAgain();
    EXPECT_EQ(date(), localTime);
    EXPECT_EQ(TimerController::instance->tryingCount, 0);
}

class NetworkClock : public GameTest {
protected:
    /// Serves one request. A stranger's forged reply always comes first.
    QDateTime askServerThatReplies(const QByteArray& reply)
    {
        // Hands the port over once the socket is bound, so that nothing is asked before the server
        // can hear it. It is declared ahead of the thread and so outlives it.
        std::promise<int> port;
        std::jthread server([&] {
            QUdpSocket socket;
            socket.bind(QHostAddress::LocalHost);
            port.set_value(socket.localPort());
            ASSERT_TRUE(socket.waitForReadyRead(10'000));
            const QNetworkDatagram request = socket.receiveDatagram();
            EXPECT_EQ(request.data(), '\x1B' + QByteArray(47, '\0'));
            // This comes from a second socket and so from another port than the one asked, which
            // is how it can be told apart.
            QUdpSocket().writeDatagram(QByteArray(48, '\x7F'), request.senderAddress(), request.senderPort());
            socket.writeDatagram(request.makeReply(reply));
        });
        game.settings().set("date.ntpPort", port.get_future().get());
        return TimeManager::GetOnlineDateTime();
    }
};

TEST_F(NetworkClock, TakesOnlyAWholeReplyFromTheServerThatItAsked)
{
    game.start();
    // The time is in the last eight bytes: whole seconds, then a fraction in which 80000000 is
    // half the range and gives the 500 ms.
    const QByteArray reply = QByteArray(40, '\0') + QByteArray::fromHex("e93c7f00 80000000");
    EXPECT_EQ(askServerThatReplies(reply), QDateTime({2024, 1, 1}, {0, 0, 0, 500}, Qt::UTC));
    EXPECT_TRUE(askServerThatReplies(reply.chopped(2)).isNull());
    EXPECT_TRUE(game.log.contains("Could not get NTP time from 127.0.0.1 =/\n"));
}
} // namespace
