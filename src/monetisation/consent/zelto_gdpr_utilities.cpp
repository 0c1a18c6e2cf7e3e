/*
 * Decides whether the player's region gets the custom panel, from the value in memory, then the
 * stored preference, then a web lookup run as a routine. The lookup writes its result to both
 * places, so later calls and sessions skip it.
 */
#include "monetisation/consent/zelto_gdpr_utilities.h"

#include "engine/log.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <QJsonDocument>

namespace ZeltoStudio::ZeltoLibs::GDPR {
namespace {
struct IPInfo {
    QString country;
    QString region;

    bool isCustomRegion() const
    {
        // Both parts must match: "US" with "Texas" gives false, and so does a reply that lacks
        // either field.
        return country == "US" && (region == "California" || region == "Virginia");
    }
};
} // namespace

bool ZeltoGdprUtilities::IsCustomGdprRegion()
{
    if (!_isCustomGdprRegion) {
        constexpr int unknown = -1;
        const int stored = preferences().getInt(IsCustomGdprRegionKey, unknown);
        // An unknown answer becomes false here, which also keeps later calls from starting a
        // second lookup.
        _isCustomGdprRegion = stored == 1;
        if (stored == unknown)
            m_query = startRoutine(this, queryRegion());
    }
    return *_isCustomGdprRegion;
}

Routine ZeltoGdprUtilities::queryRegion()
{
    const HttpRequest request{.url = platform().settings->url("consent.geolocationUrl"), .timeout = 2s};
    const HttpResponse response = co_await platform().http->send(request);
    const QJsonDocument reply = QJsonDocument::fromJson(response.body);
    // Nothing is stored on a failure, so the answer stays false for this session and the next one
    // asks again.
    if (!response.succeeded() || !reply.isObject()) {
        Log::error("Exception : " + (response.succeeded() ? "the reply is no JSON object" : response.error));
        co_return;
    }
    const IPInfo info{reply["country"].toString(), reply["region"].toString()};
    _isCustomGdprRegion = info.isCustomRegion();
    preferences().setInt(IsCustomGdprRegionKey, info.isCustomRegion());
}

} // namespace ZeltoStudio::ZeltoLibs::GDPR
