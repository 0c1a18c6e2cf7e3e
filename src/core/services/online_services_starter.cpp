/*
 * Initializes the engine services once and reports the result through `onDone`, which is called on
 * both paths and must not be empty; a repeated call reports false.
 */
#include "core/services/online_services_starter.h"

#include "engine/log.h"
#include "platform/analytics.h"
#include "platform/platform.h"

Routine OnlineServicesStarter::InitAsync(std::function<void(bool)> onDone)
{
    EngineServices& services = *platform().engineServices;
    if (services.isInitialized()) {
        Log::error("The online services are already initialized");
        onDone(false);
        co_return;
    }
    const QString error = co_await services.initialize(Environment);
    if (!error.isEmpty())
        Log::error(QString("%1() --> %2").arg("InitAsync", error));
    onDone(error.isEmpty());
}
