/*
 * Runs the HTTP client inside a driven game against a local web server that echoes a header,
 * redirects and breaks a body off. A request goes out through platform().http->send, which hands
 * back a future, and fetch advances the game until that future is ready. The tests then look at
 * the answer, the download folder and the frame loop's clock.
 */
#include "platform/files.h"
#include "platform/http_client.h"
#include "support/game_driver.h"
#include "support/test_web_server.h"

namespace {
class Http : public GameTest {
protected:
    Http()
    {
        using httplib::Request, httplib::Response;
        server->Get("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("X-Word"), "text/plain");
        });
        server->Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
        server->Get("/cut", [](const Request&, Response& response) {
            // The reply announces 100 bytes, sends 4 and gives up with false, so the client meets
            // a body that ends too early.
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        server.start();
        game.startAt({});
    }

    HttpResponse fetch(const HttpRequest& request)
    {
        auto answer = platform().http->send(request);
        const bool came = game.advanceUntil([&] { return answer.wait_for(0s) == std::future_status::ready; });
        // get() would block on a future that is not ready, so a request without an answer gives an
        // empty HttpResponse instead.
        return came ? answer.get() : HttpResponse();
    }

    TestWebServer server;
};

TEST_F(Http, ADownloadAppearsOnlyWhenItIsWhole)
{
    const QString file = game.dataFolder().filePath("download");
    for (const QString& url : {server.url("/cut"), server.url("/missing"), QString("file:///etc/hostname")}) {
        EXPECT_FALSE(fetch({.url = url, .saveTo = file}).succeeded()) << url.toStdString();
        // The pattern also catches a partial file whose name only begins like the target's.
        EXPECT_THAT(game.dataFolder().entryList({"download*"}), testing::IsEmpty());
    }
    EXPECT_EQ(fetch({.url = server.url("/moved"), .headers = {{"X-Word", "elma"}}, .saveTo = file}).status,
              200);
    EXPECT_EQ(Files::read(file), "elma");
}

TEST_F(Http, AStalledRequestTimesOutOnTheGamesClock)
{
    game.settings().set("sandbox.web.date", "stall");
    game.patience = 0.1s;
    const Seconds began = frameLoop().time();
    EXPECT_EQ(fetch({.url = game.settings().url("date.url"), .timeout = 2s}).error, "Request timeout");
    EXPECT_NEAR((frameLoop().time() - began).count(), 2, 0.05);
}
} // namespace
