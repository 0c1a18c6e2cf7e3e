/*
 * Brings the passport onto the screen in two ways: the player opens it, or a stamping sequence
 * slides it in, leafs to a city, strikes the stamp, leafs back and slides it out. Both refresh the
 * list of cities and then call takeOut(), which completes the pages before the book is seen.
 * `m_stamps` leads from a city's name to its node, and `m_cityToStamp` keeps one imprint hidden
 * until it is struck. The popup for the end of the game is handled here too.
 */
#include "progression/passport/passport_controller.h"

#include "core/progress/game_data_controller.h"
#include "core/services/popups.h"
#include "core/services/remote_config_controller.h"
#include "engine/spawn.h"
#include "gameplay/screens/game_manager.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "progression/passport/stamp_record.h"

namespace {
constexpr int citiesPerPage = 5;
constexpr QPointF offTheScreen(1200, 0);
constexpr Seconds slideDuration = 0.5s;
} // namespace

void PassportController::SetCities()
{
    cities.clear();
    m_displayNames.clear();
    // One puzzle stands for each block of `puzzlesPerCity`. A name met before is skipped in both
    // lists, so that they keep matching indices.
    for (int index = 0; index < progress().puzzleCount(); index += puzzlesPerCity) {
        const Puzzle& puzzle = progress().puzzleList.at(index);
        if (!cities.contains(puzzle.puzzleUpperLevel)) {
            cities.append(puzzle.puzzleUpperLevel);
            m_displayNames.append(puzzle.puzzleUpperDisplay);
        }
    }
    // The division rounds down: a highest index inside the first block gives 0 - 1 = -1, no city
    // finished, and one inside the second block gives 0, the first city.
    openedcityindex = progress().highestPuzzleIndex().Value() / puzzlesPerCity - 1;
}

void PassportController::start()
{
    SetCities();
    run(bindPagesAhead());
}

void PassportController::bindPages()
{
    while (m_boundCities < cities.size())
        bindPage();
}

void PassportController::bindPage()
{
    const int first = m_boundCities;
    for (; m_boundCities < cities.size(); ++m_boundCities) {
        // Multiples of five open a page. With 12 cities, three calls place cities 0 to 4, 5 to 9,
        // and 10 and 11. The comparison with `first` lets a call open its own page but stops it
        // before the next.
        if (m_boundCities % citiesPerPage == 0) {
            if (m_boundCities > first)
                return;
            m_lastPage = passport->addPage();
        }
        m_stamps[cities[m_boundCities]] = spawnStamp(m_boundCities, m_lastPage);
    }
}

Routine PassportController::bindPagesAhead()
{
    // Not in the first second, in which the first level is made.
    co_await wait(1s);
    // bindPages() advances the same counter, so if the book is opened between two frames, this
    // loop finds nothing left and ends.
    while (m_boundCities < cities.size()) {
        co_await nextFrame();
        bindPage();
    }
}

CityStamp* PassportController::spawnStamp(int cityIndex, QQuickItem* parent) const
{
    const QString& city = cities.at(cityIndex);
    return spawn<CityStamp>(m_stamp, parent,
                            {{"objectName", city},
                             {"text", m_displayNames.at(cityIndex)},
                             {"place", cityIndex % citiesPerPage},
                             {"file", platform().assets->find("Images/Stamps/" + city)}});
}

void PassportController::setCitiesStamps()
{
    // With -1 the length is 0 and no stamp is touched; with 2 the first three cities get theirs.
    for (const QString& city : cities.mid(0, openedcityindex + 1)) {
        CityStamp* stamp = getCityStamp(city);
        if (!stamp) {
            Log::info("city not found " + city);
            continue;
        }
        stamp->imprint->setText(StampRecord::dateOf(city));
        stamp->imprint->setScale(city == m_cityToStamp ? 0 : 1);
    }
}

void PassportController::OpenPassPortPanel()
{
    // The overlay stays visible until the slide out has ended, so a call during a stamping or a
    // closing slide does nothing.
    if (m_overlay->isVisible())
        return;
    SetCities();
    Screens& screen = gameManager().ActiveScreen;
    if (screen == Screens::WelcomeScreen)
        RemoteConfigController::SendFirebaseData("ce_passport_click_main");
    else if (screen == Screens::MainLevelScreen)
        RemoteConfigController::SendFirebaseData("ce_passport_click_level");
    // `screen` refers to the game manager's own field, so this line both remembers the old screen
    // and sets the new one. A filled `currentScreen` also tells ClosePassPortPanel() that it was
    // the player who opened the book.
    currentScreen = std::exchange(screen, Screens::PassportPanel);
    takeOut(true);
    m_slidingIn = run(slideIn());
}

void PassportController::ClosePassPortPanel()
{
    if (!currentScreen)
        return;
    gameManager().ActiveScreen = *std::exchange(currentScreen, {});
    slideOut();
}

void PassportController::takeOut(bool withButtons)
{
    bindPages();
    // A slide left from the last time would keep moving the book after it has been placed.
    tween::cancel(passport);
    passport->shut();
    passport->setOffset(offTheScreen);
    m_buttons->setVisible(withButtons);
    m_overlay->show();
}

Routine PassportController::slideIn()
{
    co_await wait(0.01s);
    sound().PlaySoundFx("shuffleorposcard");
    setCitiesStamps();
    Log::info("passport into page");
    tween::offset(passport, {}, slideDuration).ease(Ease::OutBack);
    // Shorter than the slide of 0.5 s, so in the stamping sequence the first leaf begins to turn
    // while the book is still settling.
    co_await wait(0.3s);
}

void PassportController::slideOut()
{
    // If the book is closed while slideIn() is still in its first short wait, that routine would
    // otherwise start an inward slide against this one.
    m_slidingIn.stop();
    tween::cancel(passport);
    sound().PlaySoundFx("shuffleorposcard");
    tween::offset(passport, -offTheScreen, slideDuration).ease(Ease::InBack).onComplete([this] {
        m_overlay->hide();
        passport->shut();
    });
}

void PassportController::stampCompletedCity(const QString& city)
{
    // The first date stays: solving the last level again neither changes the record nor makes a
    // stamping due.
    if (!StampRecord::dateOf(city).isEmpty())
        return;
    StampRecord::setCityAsStamped(city);
    m_cityNewlyStamped = city;
}

Routine PassportController::stampingSequence(QString city)
{
    // From here on isStampDue() is false for this city, so the same stamping is not asked for
    // twice.
    if (city == m_cityNewlyStamped)
        m_cityNewlyStamped.clear();
    gameManager().backButtonDisabled = true;
    SetCities();
    // The cover counts as a leaf: city 3 needs 3 / 5 + 1 = 1 turn and city 7 needs 2. An unknown
    // city has index -1, which divides to 0, so the book opens at its first page.
    const int leaves = int(cities.indexOf(city)) / citiesPerPage + 1;
    m_cityToStamp = city;
    takeOut(false);
    co_await wait(1s);

    co_await slideIn();
    co_await leafThrough(&PassportBook::TurnPageNext, leaves);
    co_await StampPage(city);
    // Were the name kept, the next setCitiesStamps() would hide this imprint again.
    m_cityToStamp.clear();
    co_await leafThrough(&PassportBook::TurnPagePre, leaves);
    slideOut();
    co_await nextFrame();
    gameManager().backButtonDisabled = false;
}

Routine PassportController::leafThrough(void (PassportBook::*turn)(), int leaves)
{
    for (int leaf = 0; leaf < leaves; ++leaf) {
        // A leaf needs two quarter turns of 0.25 s, so the next one starts just as this one stands
        // upright. The longer wait after the loop lets the last leaf come down.
        std::invoke(turn, passport);
        co_await wait(0.25s);
    }
    co_await wait(1s);
}

Routine PassportController::StampPage(QString city)
{
    const CityStamp* stamp = getCityStamp(city);
    if (!stamp) {
        Log::info("getcitystapm is null in stamp page");
        co_await wait(1.5s);
        co_return;
    }
    // The date was saved when the city's last level was solved.
    TextNode* imprint = stamp->imprint;
    imprint->setText(StampRecord::dateOf(city));
    co_await wait(1.5s);

    // What falls is a second stamp, placed on the book itself and shrinking from ten times its
    // size. When it lands it is destroyed, and the real imprint on the page appears at scale 1 and
    // shakes briefly.
    CityStamp* copy = spawnStamp(int(cities.indexOf(city)), passport);
    copy->imprint->setText(imprint->text());
    copy->imprint->setScale(10);
    sound().PlaySoundFx("stamp", 0.2s);
    tween::scale(copy->imprint, 1, 0.25s).ease(Ease::InExpo).onComplete([copy, imprint] {
        destroyItem(copy);
        imprint->setScale(1);
        tween::rotate(imprint, -10, 0.05s).delay(0.05s).ease(Ease::OutCubic).pingPong();
    });
    co_await wait(3s);
}

void PassportController::OpenGameOverPanel()
{
    gameManager().backButtonDisabled = true;
    finishDateText->setText(platform().device->now().toString(u"dd.MM.yyyy"));
    okbutton->setScale(0);
    openPopup(gameoverpanel).onComplete([this] {
        // The button grows only after the popup has opened and one more second has passed. The
        // back button stays disabled until CloseGameoverPanel() has finished closing the popup.
        tween::scale(okbutton, 1, 0.4s).delay(1s).ease(Ease::OutBack).onComplete([] {
            progress().setCurrentPuzzleIndex(0);
        });
    });
}

void PassportController::CloseGameoverPanel()
{
    closePopup(gameoverpanel).onComplete([] {
        progress().setCurrentPuzzleIndex(0);
        gameManager().backButtonDisabled = false;
    });
}
