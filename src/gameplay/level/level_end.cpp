/*
 * Pays out what a solved level brings and then plays its end on screen. The two are separate:
 * `payForLevel` settles score, coins and progress at once and leaves the outcome in `m_result` and
 * `m_extraWordCoins`, and the routines started by `GameOver` only display it. `OpenFinishLevel`
 * leads a regular level through clearing the board, the panel, the score and the coins, up to
 * either the next button or a section reward, which leads to that button once collected.
 * `CloseFinishLevel` puts everything back for the next level.
 */
#include "gameplay/level/level_end.h"

#include "core/progress/game_data_controller.h"
#include "core/services/culture.h"
#include "core/services/firebase_remote_config_controller.h"
#include "core/services/remote_config_controller.h"
#include "core/services/sound_manager.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/level/attribution_milestones.h"
#include "gameplay/level/board.h"
#include "gameplay/level/coin_flights.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/ads_controller.h"
#include "monetisation/shop/shop_controller.h"
#include "online/rating/rate_controller.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "progression/daily/daily_puzzle_finish_controller.h"
#include "progression/daily/daily_result_panel.h"
#include "progression/daily/daily_task_controller.h"
#include "progression/passport/passport_controller.h"

namespace {
constexpr Seconds popDuration = 0.35s;

const Puzzle& level()
{
    return *levelManager().level;
}

bool isAtHighestIndex()
{
    return progress().getPuzzleIndex(level()) == progress().highestPuzzleIndex();
}

/// Shows a reward button, and lets it be pressed once it has grown.
void offer(ButtonNode* button, int coins, Ease ease)
{
    button->setText(QString("TOPLA %1").arg(coins));
    // Off while it grows, so that a quick tap cannot press a half-grown button; the end of the
    // tween switches it on.
    button->setEnabled(false);
    button->show();
    tween::scale(button, 1, popDuration).ease(ease).onComplete([button] { button->setEnabled(true); });
}

void payForDailyPuzzle()
{
    levelManager().levelEnd->earnExtraWordCoins();
    RemoteConfigController::SendFirebaseData("ce_daily_puzzle_finish");
    RemoteConfigController::SendFirebaseData("c_dailypuzzle_solved");
    dailyPuzzle().resultPanel->recordSolvedDay();
    dailyPuzzle().SetDailyPuzzleState(DailyPuzzleState::Solved);
    dailyTasks().IncreaseDailyPuzzle();
    // Last, since it saves: the stars and the solved day reach the disk together.
    progress().ResetPuzzleState();
}
} // namespace

void LevelEnd::payForLevel()
{
    if (levelManager().puzzleType == PuzzleType::DailyPuzzle)
        payForDailyPuzzle();
    // A daily puzzle has been paid above and stops here too; a quota puzzle gets nothing from this
    // method.
    if (levelManager().puzzleType != PuzzleType::RegularPuzzle)
        return;
    // Taken before `payForRegularLevel` moves the index on, so that both reports name the level
    // just solved: index 0 is level 1.
    const int levelNumber = progress().currentPuzzleIndex() + 1;
    platform().engineServices->levelComplete(levelNumber);
    payForRegularLevel();
    SendAdjustEvent(levelNumber);
}

void LevelEnd::payForRegularLevel()
{
    // All that the level brings is the player's from its last word on. It is saved together at the end of
    // this frame, so that the disk never holds a part of it; the finish panel only shows it.
    m_result = {.isFrontier = isAtHighestIndex() || progress().currentPuzzleIndex() == -1,
                .scoreBefore = progress().score()};
    const auto boundary = progress().checkIsLevelFinished();
    // Both conditions are needed: the level ends its section, and it is the player's furthest one.
    // Replaying an old section's last level offers no reward. This has to be worked out before the
    // index moves on below.
    m_result.offersSectionReward = boundary != LevelCatalogue::SameSection && isAtHighestIndex();
    m_result.opensRatePanel = progress().isTimeToOpenRatePanel();
    // A replayed level adds neither score nor coins for extra words.
    if (m_result.isFrontier) {
        // Caps the score at the largest int, counting in 64 bits so that the sum cannot overflow.
        // With 2147483600 points before and a level worth 100, the room is 47 and the score stops
        // at 2147483647.
        const qint64 room = std::numeric_limits<int>::max() - qint64(m_result.scoreBefore);
        progress().setScore(m_result.scoreBefore + SafeInt(int(std::min<qint64>(level().score(), room))));
        earnExtraWordCoins();
    }
    if (m_result.offersSectionReward)
        m_result.sectionReward = levelManager().earnCoins(tunables().level_finish_gift_coin);
    if (boundary == LevelCatalogue::NewCity || boundary == LevelCatalogue::EndOfPuzzles)
        passport().stampCompletedCity(level().puzzleUpperLevel);
    progress().ResetPuzzleState();
    // From here on, progress points past the solved level. What follows therefore relies on
    // `m_result` and on the level that `LevelManager` still holds, and `Next` does not have to
    // advance the index.
    progress().IncreaseCurrentPuzzleIndex();
}

void LevelEnd::GameOver()
{
    // The flag means enabled, so this switches the controls off. For a quota puzzle nothing more
    // happens here.
    levelManager().buttons->DisableGamePlayButtons(false);
    if (levelManager().puzzleType == PuzzleType::DailyPuzzle)
        levelManager().runInLevel(dailyPuzzle().resultPanel->OpenDailyGiftFinishPanelAfterFinish());
    else if (levelManager().puzzleType == PuzzleType::RegularPuzzle)
        levelManager().runInLevel(OpenFinishLevel());
}

void LevelEnd::earnExtraWordCoins()
{
    m_extraWordCoins.clear();
    // One ticket a word rather than one for the sum, so that each flying coin can land its own.
    for (qsizetype word = 0; word < levelManager().foundExtraWords.size(); ++word)
        m_extraWordCoins.append(levelManager().earnCoins(1));
}

Routine LevelEnd::OpenFinishLevel()
{
    LevelManager& manager = levelManager();
    const bool isFrontier = m_result.isFrontier;
    crossPromoEnd->setVisible(FirebaseRemoteConfigController::IsCrossPromoEndEnabled() &&
                              !progress().isAdsRemoved());
    gameManager().ActiveScreen = Screens::LevelFinishPanel;
    manager.buttons->HideButtons();
    co_await wait(1.5s);

    sound().PlaySoundFx("finishpuzzle");
    // `HideButtons` keeps a bag with words in it, but a replay earned no coins to fly out of it,
    // so here it goes as well.
    if (!isFrontier)
        GameplayButtons::HideButton(manager.buttons->WordBagButton);
    dictionary().HideDictionaryButton();
    manager.buttons->HideControlsPanel();
    // The board is emptied only after its animation has run to the end.
    co_await manager.board->clearGridAnimate();

    manager.runInLevel(manager.board->clearGrid());
    showFinishPanel();
    co_await wait(0.35s);

    sound().PlaySoundFx("shuffleorposcard");
    tween::scale(FinishLevelPanel, 1, 0.4s).ease(Ease::OutBack);
    co_await wait(1s);

    if (isFrontier) {
        // The score is waited for, but the coins are not: they fly while the next button or the
        // reward comes up.
        co_await UpdateScore();
        if (!manager.foundExtraWords.isEmpty())
            manager.runInLevel(UpdateCreditWithFoundWords());
    }

    if (m_result.offersSectionReward) {
        co_await wait(0.35s);
        co_await offerSectionReward();
    } else {
        showNextButton(popDuration);
        co_await wait(0.1s);
        sound().PlaySoundFx("pop");
    }

    if (m_result.opensRatePanel)
        RateController::Instance()->OpenRatePanel();
    progress().SaveScore();
    // `CloseFinishLevel` had switched the button off. After a section reward was offered it is
    // still hidden at this point, and `replaceRewardByNextButton` shows it later.
    nextButton->setEnabled(true);
}

void LevelEnd::showFinishPanel()
{
    FinishLevelPanelUpplerlevel->setText(level().puzzleUpperDisplay);
    FinishLevelPanelLevelText->setText(level().puzzleName);
    // The new score is already stored, so the panel starts from the old one and `UpdateScore`
    // counts up from there.
    ScoreText->setText(grouped(m_result.scoreBefore));
    for (TextNode* text : {FinishLevelPanelUpplerlevel, FinishLevelPanelLevelText, FinishLevelEpisodeText})
        text->show();
    FinishLevelPanel->show();
}

Routine LevelEnd::UpdateScore()
{
    const int to = progress().score();
    sound().PlayIncreasePoint(0.5s);
    tween::value(ScoreText, m_result.scoreBefore, to, 0.5s).onUpdate([this](int shown) {
        ScoreText->setText(grouped(shown));
    });
    // Slightly longer than the count of 0.5 s, so that the final text is written after the tween's
    // last update.
    co_await wait(0.55s);
    ScoreText->setText(grouped(progress().score()));
}

Routine LevelEnd::UpdateCreditWithFoundWords()
{
    LevelManager& manager = levelManager();
    ButtonNode* bag = manager.buttons->WordBagButton;
    // Takes the tickets out of the member, so that a second call finds none and lands no coin
    // twice. If the level is left midway, `LevelManager::leaveLevel` lands the tickets from its
    // own list.
    QList<CoinsInFlight::Ticket> tickets = std::exchange(m_extraWordCoins, {});

    const QPointF start = CoinFlights::pointOf(bag, 1, 1);
    const int bend = CoinFlights::randomBend(8, 5);
    const int half = bend / 2;
    const QPointF endHandle = CoinFlights::pointOf(manager.buttons->ShopButton, -1, 1) + QPointF(half, half);
    sound().PlaySoundFx("coinfirst");

    // The ticket leaves the list when the callback is built, before the wait, so the bag already
    // counts without it. With three words it shows 2, 1 and 0, and is then blank.
    while (!tickets.isEmpty()) {
        manager.coins->fly(manager.coins->spawnCoin(start), endHandle, start + QPointF(bend, bend), 0.1s)
            .ease(Ease::InQuad)
            .onComplete([ticket = tickets.takeLast()] {
                sound().PlayIncreaseCoin(0.5s);
                sound().PlayIncreaseCoin(0.35s);
                CoinFlights::land(ticket);
            });
        co_await wait(0.05s);
        bag->setText(grouped(tickets.size()));
    }
    bag->setText({});
}

Routine LevelEnd::offerSectionReward()
{
    cityFinishInfoPanel->setText(level().sectionTitle() + " BÖLÜMÜNÜ BİTİRDİN!");
    cityFinishInfoPanel->setScaleX(0);
    cityFinishInfoPanel->show();
    tween::scaleX(cityFinishInfoPanel, 1, popDuration).ease(Ease::InBack);
    FinishLevelPanelLevelText->setText(level().puzzleUpperDisplay);
    FinishLevelPanelUpplerlevel->hide();
    FinishLevelEpisodeText->hide();
    co_await wait(0.35s);

    // Raised before the buttons appear, and lowered by the first `claimSectionReward`.
    m_isSectionRewardOnOffer = true;
    offer(cityFinishCollectButton, tunables().level_finish_gift_coin, Ease::InBack);
    const bool hasVideo = AdsController::instance->IsRewardedVideoAvailable();
    const QString offerState = hasVideo ? "DoubleOfferLoaded" : "DoubleOfferNotLoaded";
    platform().engineServices->customEvent("SectionComplete", {{offerState, 1}});
    if (hasVideo)
        offer(cityFinishWatch2XButton, 2 * tunables().level_finish_gift_coin, Ease::OutBack);
}

bool LevelEnd::claimSectionReward()
{
    for (ButtonNode* button : {cityFinishCollectButton, cityFinishWatch2XButton})
        button->setEnabled(false);
    // Hands out true once and clears the flag in the same step, so that collecting and doubling
    // cannot both go through for one offer.
    return std::exchange(m_isSectionRewardOnOffer, false);
}

void LevelEnd::OnCityFinishCollectButtonClicked()
{
    if (claimSectionReward())
        levelManager().runInLevel(cityFinishCollectButtonClicked());
}

Routine LevelEnd::cityFinishCollectButtonClicked()
{
    constexpr int coinCount = 9;
    LevelManager& manager = levelManager();
    const int amount = tunables().level_finish_gift_coin;
    co_await wait(0.5s);

    ButtonNode* shop = manager.buttons->ShopButton;
    const QPointF start = CoinFlights::pointOf(cityFinishCollectButton, 0, 1);
    const int bend = CoinFlights::randomBend(10, 8);
    const int half = bend / 2;
    const QPointF endHandle = CoinFlights::pointOf(shop, -1, 1) + QPointF(half, half);
    const QPointF startHandle = cityFinishCollectButton->canvasPosition() + QPointF(bend, bend);
    // Read before the first coin arrives, as the base from which each coin steps the text up.
    const qint64 before = progress().shownCredit();
    sound().PlaySoundFx("coinfirst");

    for (int coin = 1; coin <= coinCount; ++coin) {
        manager.coins->fly(manager.coins->spawnCoin(start), endHandle, startHandle, 0.1s)
            .ease(Ease::InQuad)
            .onComplete([=] {
                sound().PlayIncreaseCoin(0.5s);
                sound().PlayIncreaseCoin(0.75s);
                // Changes the text only, not the balance. Multiplying before dividing makes the
                // last step exact: for 50 coins the first shows 5 more, the ninth the full 50.
                shop->setText(grouped(before + qint64(amount) * coin / coinCount));
            });
        co_await nextFrame();
    }
    // Outlasts the 0.5 s flight of the last coin, so that landing the ticket writes the true
    // credit over the stepped text.
    co_await wait(1s);
    CoinFlights::land(m_result.sectionReward);
    replaceRewardByNextButton();
}

void LevelEnd::OnCityFinishWatch2XButtonClicked()
{
    // The offer is not claimed here. The collect button stays usable, and whichever way calls
    // `claimSectionReward` first gets the reward.
    cityFinishWatch2XButton->setEnabled(false);
    cityFinishWatch2XButton->hide();
    shop().rewardedVideoSource = RewardedVideoSource::FinishPuzzle2X;
    shop().WatchRevardedVideo();
    RemoteConfigController::SendFirebaseData("ce_rewarded_section_end_double");
}

Routine LevelEnd::AfterGettingCoinFinishScreen()
{
    co_await wait(1.5s);
    replaceRewardByNextButton();
}

// Both ways out of the reward, collecting and the video, meet here.
void LevelEnd::replaceRewardByNextButton()
{
    cityFinishInfoPanel->hide();
    cityFinishCollectButton->hide();
    cityFinishWatch2XButton->hide();
    sound().PlaySoundFx("pop", 0.2s);
    showNextButton(0.5s);
}

void LevelEnd::showNextButton(Seconds growth)
{
    nextButton->show();
    // The pulse waits for the growth to finish, as both drive the same scale. It never ends by
    // itself; `CloseFinishLevel` cancels it.
    tween::scale(nextButton, 1, growth).ease(Ease::InBack).onComplete([this] {
        tween::pulse(nextButton, 1.15, 1.35s).ease(Ease::InExpo).pingPong(Tween::endless);
    });
    tween::scale(dictionarybutton, 1, growth).ease(Ease::InBack);
}

void LevelEnd::CloseFinishLevel()
{
    // An offer left open lapses, but its coins do not: they were earned through
    // `LevelManager::earnCoins`, whose list `leaveLevel` lands.
    m_isSectionRewardOnOffer = false;
    m_result = {};
    m_extraWordCoins.clear();
    const QList<Node*> growing = {FinishLevelPanel, nextButton, dictionarybutton, cityFinishCollectButton,
                                  cityFinishWatch2XButton};
    for (Node* node : growing) {
        // Without this, the next button's endless pulse would overwrite the scale set below.
        tween::cancel(node);
        node->setScale(0);
        // The dictionary button stays visible at scale 0, because `showNextButton` only scales it
        // and does not show it. The others stay hidden until shown.
        node->setVisible(node == dictionarybutton);
    }
    nextButton->setEnabled(false);
    cityFinishInfoPanel->hide();
}
