/*
 * Probes an address with HEAD requests and announces when the outcome changes. `Trigger()` starts
 * a `probe()` after each wait, and `probe()` passes its result to `report()`, the one place that
 * updates the stored state.
 */
#include "online/internet_connection_checker.h"

#include "core/services/remote_config_controller.h"
#include "platform/http_client.h"
#include "platform/platform.h"
#include "platform/settings.h"

void InternetConnectionChecker::start()
{
    URL = platform().settings->url("connectivity.url");
    run(Trigger());
}

Routine InternetConnectionChecker::Trigger()
{
    while (true) {
        co_await waitUnscaled(Seconds(interval));
        // Not awaited, so a slow answer does not delay the next probe. A timeout longer than the
        // interval would let probes overlap.
        run(probe());
    }
}

Routine InternetConnectionChecker::probe()
{
    constexpr int statusOk = 200;
    const HttpRequest request{
        .url = URL, .method = HttpRequest::Method::Head, .timeout = Seconds(timeOutInSeconds)};
    const HttpResponse response = co_await platform().http->send(request);
    if (!response.succeeded())
        Log::error("Internet Error: " + response.error);
    // Any other status, such as 204, counts as offline.
    report(response.succeeded() && response.status == statusOk);
}

void InternetConnectionChecker::report(bool isOnline)
{
    // The empty optional of the start equals neither true nor false, so the first result gets past
    // this check.
    if (std::exchange(_preStatus, isOnline) == isOnline)
        return;
    emit OnInternetConnectionChanged();
    RemoteConfigController::SendFirebaseData(isOnline ? "c_internet_open" : "c_internet_close");
}
