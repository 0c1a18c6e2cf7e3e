/*
 * Sends attribution events and remembers each sent token in the preferences, so that a later call
 * with the same token sends nothing. Tokens come from the settings under the milestone's
 * enumerator name, so renaming an enumerator changes the key that is looked up.
 */
#include "online/adjust_event_manager.h"

#include "platform/attribution.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <QMetaEnum>

namespace {
QString sentKey(const QString& token)
{
    return "ADJUSTEVENT_" + token;
}
} // namespace

QString AdjustEventManager::tokenOf(Milestone milestone)
{
    const QString name = QMetaEnum::fromType<Milestone>().valueToKey(milestone);
    return platform().settings->text("attribution.tokens." + name);
}

bool AdjustEventManager::IsEventSentBefore(const QString& token)
{
    return preferences().hasKey(sentKey(token));
}

Routine AdjustEventManager::SendEventAsync(QString token)
{
    if (IsEventSentBefore(token)) {
        Log::info("Daha Once yollanmis bir Adjust Datasi yollanmaya calisildi...");
        co_await nextFrame();
    } else {
        try {
            platform().attribution->trackEvent(token);
            // Marked only after trackEvent has returned: if it throws, the token stays unmarked
            // and a later call can try again.
            preferences().setInt(sentKey(token), 1);
        } catch (const std::runtime_error&) {
            Log::error("Adjust EventLog Error.");
            co_return;
        }
    }
    co_await nextFrame();
}
