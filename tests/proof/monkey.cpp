/*
 * Plays the game blindly but repeatably: the choices here are drawn from one seeded generator, so
 * a seed repeats the same draws. `act` picks one weighted action, carries it out through the game
 * driver and lets some frames pass. `findWayBackToALevel` is used apart from that, to prove that
 * the game is not stuck. Both write to one short history, which a failing test prints. Actions
 * that need a level first ask whether the letter wheel is shown, because the current level is
 * dereferenced without a further check.
 */
#include "proof/monkey.h"

#include "gameplay/level/level_manager.h"
#include "platform/files.h"

namespace {
void collectSwitches(const QJsonObject& object, const QString& prefix, QStringList& keys)
{
    // Walks nested objects and keeps the dotted path of each entry whose value is the text "work".
    // {"a": {"b": "work", "c": 3}} gives just "a.b".
    for (const QString& key : object.keys()) {
        if (object[key].isObject())
            collectSwitches(object[key].toObject(), prefix + key + '.', keys);
        else if (object[key] == "work")
            keys.append(prefix + key);
    }
}

/// The settings that make a stand-in fail.
const QStringList& serviceSwitches()
{
    static const QStringList switches = [] {
        QStringList keys;
        collectSwitches(Files::readJsonObject(":/settings/sandbox.json").value(), {}, keys);
        return keys;
    }();
    return switches;
}

QString pathOf(const QQuickItem* item)
{
    QStringList names;
    // Goes from the item up to the root and prepends, so the outermost name comes first. Items
    // without a name are left out: "play" in an unnamed item in "welcome" gives "welcome/play".
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join('/');
}
} // namespace

void Monkey::act()
{
    // The weights add up to 10,000, the range of the draw below. If they added up to less, a high
    // draw would find no action and `chosen` would be the end of the array.
    static constexpr std::pair<int, void (Monkey::*)()> actions[] = {
        {4600, &Monkey::tapAControl},     {1200, &Monkey::tapAnywhere},
        {500, &Monkey::dragAnywhere},     {2200, &Monkey::swipeAWordOfTheLevel},
        {500, &Monkey::swipeSomeLetters}, {700, &Monkey::pressBack},
        {150, &Monkey::pauseAndResume},   {120, &Monkey::upsetAService},
        {20, &Monkey::changeTheDate},     {10, &Monkey::restart},
    };
    int draw = below(10'000);
    // Takes each weight off the draw until it falls below zero. A draw of 6000 goes to 1400, 200
    // and then -300, which chooses `dragAnywhere`.
    const auto chosen =
        std::ranges::find_if(actions, [&](const auto& action) { return (draw -= action.first) < 0; });
    (this->*chosen->second)();

    // Mostly in a hurry, to catch animations half way, and now and then at leisure.
    const int longestRest = below(12) == 0 ? 150 : 12;
    m_game.advance(below(longestRest) * GameDriver::frameTime);
    // Empties the driver's records after each action, so that they do not pile up over a long run.
    m_game.sounds().clear();
    m_game.events().clear();
}

void Monkey::tapAControl()
{
    const QList<QQuickItem*> controls = m_game.reachableControls();
    if (controls.isEmpty())
        return;
    const QQuickItem* control = controls[below(controls.size())];
    note("tap " + pathOf(control));
    const QPoint point = m_game.centreOf(control);
    // One time in eight the same point is tapped twice. It was worked out before the first tap, so
    // the second lands there even if the control has gone.
    for (int taps = below(8) == 0 ? 2 : 1; taps > 0; --taps)
        m_game.drag({point});
}

void Monkey::tapAnywhere()
{
    const QPoint point = anyPoint();
    note(QString("tap at %1, %2").arg(point.x()).arg(point.y()));
    m_game.drag({point});
}

void Monkey::dragAnywhere()
{
    note("drag");
    // A braced list is evaluated from left to right, so the three points are drawn in a fixed
    // order and a seed repeats the same drag.
    m_game.drag({anyPoint(), anyPoint(), anyPoint()});
}

void Monkey::swipeAWordOfTheLevel()
{
    if (!isWheelShown())
        return;
    const QList<PuzzleWord>& words = levelManager().level->PuzzleWords;
    // Copied out of the level, so that the word stays valid if the swipe ends that level.
    const QString word = words[below(words.size())].word;
    note("swipe " + word);
    m_game.swipe(word);
}

void Monkey::swipeSomeLetters()
{
    if (!isWheelShown())
        return;
    QString letters = levelManager().level->LettersInPuzzle;
    std::shuffle(letters.begin(), letters.end(), m_random);
    // Leaves one to four letters, mostly not a word of the level.
    letters.truncate(1 + below(4));
    note("swipe " + letters);
    m_game.swipe(letters);
}

void Monkey::pressBack()
{
    note("back key");
    m_game.pressBack();
}

void Monkey::pauseAndResume()
{
    note("pause");
    m_game.pause();
    m_game.resume();
}

void Monkey::restart()
{
    const bool isKilled = below(3) == 0;
    note(isKilled ? "kill and start" : "quit and start");
    if (isKilled)
        m_game.kill();
    else
        m_game.quit();
    m_game.start();
}

void Monkey::changeTheDate()
{
    // Usually the next day. One time in ten it is a jump of between 40 days back and 359 days
    // ahead.
    const QDate day = m_game.device().now().date().addDays(below(10) == 0 ? below(400) - 40 : 1);
    const QTime time = below(4) == 0 ? QTime(23, 58) : QTime(below(24), 10);
    note("the clock goes to " + QDateTime(day, time).toString(Qt::ISODate));
    m_game.device().setNow({day, time});
    // Half of the time the game is left running, and has to notice the new date by itself.
    if (below(2) == 0)
        restart();
}

void Monkey::upsetAService()
{
    if (below(12) == 0) {
        m_game.device().isOnline = below(4) != 0;
        note(m_game.device().isOnline ? "online" : "offline");
        return;
    }
    const QString service = serviceSwitches()[below(serviceSwitches().size())];
    // A web server stalls in real time, in which a run would not repeat.
    const QStringList faults = {"fail", "refuse", service.contains(".web.") ? "fail" : "stall"};
    // Three times in four the service is set to work, which also mends a fault from an earlier
    // action.
    const QString behaviour = below(4) == 0 ? faults[below(faults.size())] : "work";
    note(service + " is set to " + behaviour);
    m_game.settings().set(service, behaviour);
}

// Tries up to 60 times, with three seconds of game time before each look at the screen. It taps
// reachable controls only, without the back key or a restart, so false means that a player could
// be stuck there too.
bool Monkey::findWayBackToALevel()
{
    static const QStringList waysOn = {"play", "next", "ok", "collect", "cancel", "close", "back"};
    static const std::pair<const char*, const char*> tutorialHands[] = {{"pickUpHand", "pickUpHint"},
                                                                        {"multiHand", "multiHint"}};
    for (const QString& service : serviceSwitches())
        m_game.settings().set(service, "work");
    m_game.device().isOnline = true;

    for (int attempt = 0; attempt < 60; ++attempt) {
        m_game.advance(3s);
        if (takesASwipe())
            return true;
        QList<QQuickItem*> controls = m_game.reachableControls();
        // The partitions below are stable, so this shuffle still decides the order among equally
        // promising controls, and attempts on the same screen can differ.
        std::shuffle(controls.begin(), controls.end(), m_random);
        const auto leadsOn = [&](const QStringList& names) {
            std::ranges::stable_partition(
                controls, [&](const QQuickItem* item) { return names.contains(item->objectName()); });
        };
        // The last partition wins the front of the list. This one therefore runs before the
        // tutorial's, whose button has to come first while its hand is shown.
        leadsOn(waysOn);
        // A hint's tutorial lets go only of the button that its hand points at.
        for (const auto& [hand, button] : tutorialHands) {
            if (m_game.isShown(hand))
                leadsOn({button});
        }
        // Nothing can be pressed yet, perhaps during an animation, so the next attempt waits
        // again.
        if (controls.isEmpty())
            continue;
        // Now and then not the obvious one, which may only lead round in a circle.
        const QQuickItem* control = attempt % 4 == 3 ? controls[below(controls.size())] : controls.first();
        note("on the way back, tap " + pathOf(control));
        m_game.tap(control);
    }
    return false;
}

bool Monkey::isWheelShown()
{
    return m_game.isShown("LetterContainer");
}

// A wheel can be shown and still not take touches. So this presses the level's first letter, looks
// for the bubble that a trace brings up, and lets go at the same point whatever the answer.
bool Monkey::takesASwipe()
{
    if (!isWheelShown() || m_game.screen() != Screens::Gameplayscreen)
        return false;
    const QPoint letter = m_game.pathOf(levelManager().level->LettersInPuzzle.left(1)).first();
    m_game.press(letter);
    const bool isTraced = m_game.isShown("bubble");
    m_game.release(letter);
    return isTraced;
}

QPoint Monkey::anyPoint()
{
    return {below(m_game.window().width()), below(m_game.window().height())};
}

void Monkey::note(const QString& action)
{
    constexpr int remembered = 40;
    // Actions are noted before they are carried out, so the frame and screen are those on which
    // the action was chosen.
    m_history.append(
        QString("frame %1, screen %2: %3").arg(frameLoop().frame()).arg(int(m_game.screen())).arg(action));
    if (m_history.size() > remembered)
        m_history.removeFirst();
}
