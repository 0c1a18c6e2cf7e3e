#pragma once

#include "support/game_driver.h"

#include <QRandomGenerator>

/// Does whatever a player, a phone and a network can do to the game, at random and from a seed.
class Monkey {
public:
    Monkey(GameDriver& game, quint32 seed) : m_game(game), m_random(seed) {}

    /// One action, and a random while after it.
    void act();

    /// Mends the services, then presses only what can be seen until a level takes a swipe.
    bool findWayBackToALevel();

    /// The last few actions, for the report of a failure.
    std::string history() const { return m_history.join('\n').toStdString(); }

private:
    void tapAControl();
    void tapAnywhere();
    void dragAnywhere();
    void swipeAWordOfTheLevel();
    void swipeSomeLetters();
    void pressBack();
    void pauseAndResume();
    void restart();
    void changeTheDate();
    void upsetAService();

    bool isWheelShown();
    bool takesASwipe();
    QPoint anyPoint();
    int below(qsizetype limit) { return m_random.bounded(int(limit)); }
    void note(const QString& action);

    GameDriver& m_game;
    QRandomGenerator m_random;
    QStringList m_history;
};
