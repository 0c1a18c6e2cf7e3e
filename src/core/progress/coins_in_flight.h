#pragma once

#include <QHash>

/// Coins that the player has earned and that are still on their way to the counter. Each amount is paid
/// exactly once: when its flight ends, or earlier when the game pauses or the flight is cut short.
class CoinsInFlight {
public:
    enum class Ticket : int {};

    /// Call at the moment the reward is earned, before any wait.
    Ticket promise(int coins);
    /// Adds the amount to the balance, unless it has been paid.
    void pay(Ticket ticket);
    void payAll();

private:
    QHash<int, int> m_owed;
    int m_lastTicket = 0;
};
