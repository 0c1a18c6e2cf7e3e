#include "core/progress/coins_in_flight.h"

#include "core/progress/game_data_controller.h"

CoinsInFlight::Ticket CoinsInFlight::promise(int coins)
{
    m_owed.insert(++m_lastTicket, coins);
    return Ticket(m_lastTicket);
}

void CoinsInFlight::pay(Ticket ticket)
{
    if (const int coins = m_owed.take(int(ticket)))
        progress().addCredit(coins);
}

void CoinsInFlight::payAll()
{
    for (const int ticket : m_owed.keys())
        pay(Ticket(ticket));
}
