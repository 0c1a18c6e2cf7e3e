#pragma once

#include "support/game_driver.h"

/// Presses only what can be seen and reached, and closes whatever comes in between, as a player would.
/// Controls are named as for `WindowDriver`.
class BotHands {
public:
    explicit BotHands(GameDriver& game) : m_game(game) {}

    /// Waits until a tap would reach the control.
    QQuickItem* reach(const QString& path);
    void tap(const QString& path) { m_game.tap(reach(path)); }
    /// Waits until the screen has been free of pop-ups and adverts for a moment.
    void waitForCalm();
    void swipe(const QString& word);

    /// Ends the run: saves `build/screenshots/bot.png` and throws.
    [[noreturn]] void giveUp(const QString& why);

    /// What was pressed to get each pop-up or advert out of the way, and how often.
    const QMap<QString, int>& dismissed() const { return m_dismissed; }

    /// For the report of a failure.
    QString whereabouts;

private:
    bool dismissInterruption(const QList<QQuickItem*>& controls);

    GameDriver& m_game;
    QMap<QString, int> m_dismissed;
};
