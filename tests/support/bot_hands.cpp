/*
 * Finds controls by a path of object names among those that the driver reports as reachable, and
 * advances the game until the wanted one turns up. Each look that fails to find it closes at most
 * one known pop-up before time moves on. Waiting is bounded, and running out of it ends in an
 * exception.
 */
#include "support/bot_hands.h"

namespace {
/// A pop-up that is not listed here stops the bot, as one that nobody expects should.
const QStringList interruptions = {
    "interstitialAdvert/close", "secondLevelInform/ok", "dictionaryTutorial/ok", "bonusWordInform/ok",
    "extraWordInform/ok",       "ratePanel/close",      "noAdsPanel/close",      "holidayPanel/close",
};

bool isNamed(const QQuickItem* item, QStringList names)
{
    // A mouse area goes by the name of what it fills.
    if (item->objectName().isEmpty())
        item = item->parentItem();
    // The control itself must bear the last name; only above it may unnamed or other items lie
    // between two names. So "ratePanel/close" fits a "close" at any depth within "ratePanel".
    if (item->objectName() != names.last())
        return false;
    for (; item && !names.isEmpty(); item = item->parentItem()) {
        if (item->objectName() == names.last())
            names.removeLast();
    }
    return names.isEmpty();
}

QQuickItem* among(const QList<QQuickItem*>& controls, const QString& path)
{
    const QStringList names = path.split('/');
    const auto found = std::ranges::find_if(controls, [&](auto* item) { return isNamed(item, names); });
    return found == controls.end() ? nullptr : *found;
}
} // namespace

QQuickItem* BotHands::reach(const QString& path)
{
    constexpr Seconds glance = 0.25s;
    for (Seconds waited{}; waited < 40s; waited += glance) {
        const QList<QQuickItem*> controls = m_game.reachableControls();
        // The wanted control is looked for before any pop-up is closed, so a caller can reach a
        // button that is itself in the list of interruptions.
        if (QQuickItem* control = among(controls, path))
            return control;
        dismissInterruption(controls);
        m_game.advance(glance);
    }
    giveUp(path + " cannot be reached");
}

void BotHands::waitForCalm()
{
    constexpr Seconds wheelGrowth = 0.6s;
    for (int popUps = 0; popUps < 10; ++popUps) {
        // Time passes before the look, so that a pop-up that opens late, or after the last was
        // closed, is still seen.
        m_game.advance(wheelGrowth);
        if (!dismissInterruption(m_game.reachableControls()))
            return;
    }
    giveUp("a pop-up does not go away");
}

bool BotHands::dismissInterruption(const QList<QQuickItem*>& controls)
{
    for (const QString& path : interruptions) {
        if (const QQuickItem* control = among(controls, path)) {
            ++m_dismissed[path];
            m_game.tap(control);
            return true;
        }
    }
    return false;
}

void BotHands::swipe(const QString& word)
{
    reach("LetterContainer/" + word.left(1));
    m_game.swipe(word);
}

void BotHands::giveUp(const QString& why)
{
    m_game.screenshot("bot");
    throw std::runtime_error((whereabouts + ": " + why).toStdString());
}
