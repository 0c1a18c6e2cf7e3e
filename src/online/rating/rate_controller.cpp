/*
 * Runs the rating panel and opens the store, the support mail and the share sheet. Opening the
 * panel requests a review ticket in the background, so that it may be there by the time the player
 * sends a rating. `Send()` leads high ratings to `GotoStore()`, which spends the ticket or falls
 * back to the store page. Opening also saves the state of the back key, which closing restores, so
 * the two must stay paired.
 */
#include "online/rating/rate_controller.h"

#include "core/progress/one_time_prompts.h"
#include "core/services/popups.h"
#include "core/services/remote_config_controller.h"
#include "core/services/support_mail.h"
#include "gameplay/screens/game_manager.h"
#include "online/account/facebook_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/share_sheet.h"

namespace {
constexpr int starCount = 5;
constexpr int leastRatingForTheStore = 4;
constexpr auto ownIdSetting = "store.packageId";

bool isRating(int stars)
{
    return stars >= 1 && stars <= starCount;
}

void openStorePage(const QString& idSetting)
{
    const Settings& settings = *platform().settings;
    QUrl page = settings.url("store.detailsUrl");
    // Replaces any query the address already has. The id is escaped so that it stays a single
    // value.
    page.setQuery("id=" + MyEscapeURL(settings.text(idSetting)));
    platform().device->openUrl(page);
}
} // namespace

void RateController::OpenRatePanel()
{
    // A second opening would overwrite the saved back-key state with the false set by the first,
    // and closing would then leave the key unblocked.
    if (RatePanel->isOpen())
        return;
    run(PrepareReviewObject());
    gameManager().ActiveScreen = Screens::RatePanel;
    // The level's end underneath blocks the back key, which is to close this panel.
    m_wasBackKeyBlocked = std::exchange(gameManager().backButtonDisabled, false);
    openPopup(RatePanel);
}

void RateController::CloseRatePanel()
{
    // Without this check, a call while the panel is closed would switch the active screen and
    // bring back an old back-key state.
    if (!RatePanel->isOpen())
        return;
    gameManager().ActiveScreen = Screens::Gameplayscreen;
    gameManager().backButtonDisabled = m_wasBackKeyBlocked;
    closePopup(RatePanel);
}

Routine RateController::PrepareReviewObject()
{
    // The old ticket goes first, so a failed request leaves none and `GotoStore()` opens the store
    // page.
    _playReviewInfo.reset();
    co_await nextFrame();
    const StoreReview::Grant grant = co_await platform().storeReview->requestReviewFlow();
    if (grant.error.isEmpty())
        _playReviewInfo = grant.ticket;
    else
        Log::info("PrepareReviewObject has error " + grant.error);
}

void RateController::ClickStarButton(int rating)
{
    sound().PlayButtonClick();
    Rate = rating;
    if (isRating(rating))
        setLitStars(rating);
}

void RateController::Send()
{
    preferences().setInt(OneTimePrompts::ratePanelAnsweredKey, 1);
    // With no star clicked `Rate` is 0, and the panel stays open.
    if (!isRating(Rate))
        return;
    // 4 and 5 go on to the store, while 1 to 3 only close the panel.
    if (Rate >= leastRatingForTheStore)
        GotoStore();
    CloseRatePanel();
}

void RateController::GotoStore()
{
    sound().PlayButtonClick();
    // The exchange empties the ticket as it is handed over, so each one is launched once. Another
    // call before a new ticket arrives opens the store page.
    if (IsReviewReadyToLunch())
        run(launchReview(*std::exchange(_playReviewInfo, std::nullopt)));
    else
        openStorePage(ownIdSetting);
}

Routine RateController::launchReview(StoreReview::Ticket ticket)
{
    Log::info("launchFlowOperationRoutine");
    const QString error = co_await platform().storeReview->launchReviewFlow(ticket);
    if (error.isEmpty()) {
        Log::info("finished");
    } else {
        Log::info("review launch error: " + error);
        // The player asked for the store, so a review that fails to launch still ends on its page.
        openStorePage(ownIdSetting);
    }
}

void RateController::SendMail()
{
    const Device& device = *platform().device;
    // Both values go into one `arg()` call, so a "%2" inside the model name would not be taken for
    // a placeholder.
    const QString body = QString("Please Enter your message here\n\n\n\n________\n\n"
                                 "Please Do Not Modify This\n\nModel: %1\n\nOS: %2\n\n________")
                             .arg(device.model(), device.operatingSystem());
    openSupportMail(body);
}

void RateController::shareMessage()
{
    platform().shareSheet->share("SUBJECT", platform().settings->url("store.shareUrl").toString());
    // Closes the panel the share was started from; on other screens nothing is closed.
    if (gameManager().ActiveScreen == Screens::RatePanel)
        CloseRatePanel();
    if (gameManager().ActiveScreen == Screens::FacebookInvitePanel)
        FacebookController::instance->CloseFacebookPanel();
    RemoteConfigController::SendFirebaseData("ce_general_share_click");
    RemoteConfigController::SendFirebaseData("c_settings_share");
}

void RateController::openPromotedGame(const QString& idSetting)
{
    sound().PlayButtonClick();
    openStorePage(idSetting);
    RemoteConfigController::SendFirebaseData("ce_crosspromo_click_level");
}
