#pragma once

#include <QHash>

/// Coins that the player has earned and that are still on their way to the counter. They are the player's
/// from the moment they are earned, so they are added to the balance then, and saved with whatever earned
/// them; the counter shows each amount only once its flight has landed.
class CoinsInFlight {
public:
    enum class Ticket : int {};

    /// Adds the coins to the balance. Call at the moment the reward is earned, before any wait.
    Ticket earn(int coins);
    /// Lets the counter show the amount, unless it already does.
    void land(Ticket ticket);
    void landAll();
    /// What the counter does not show yet.
    qint64 inTheAir() const { return m_inTheAir; }
    /// 0 once it has landed.
    int amountOf(Ticket ticket) const { return m_flying.value(int(ticket)); }

private:
    QHash<int, int> m_flying;
    int m_lastTicket = 0;
    qint64 m_inTheAir = 0;
};
