#include "core/progress/coins_in_flight.h"

#include "core/progress/game_data_controller.h"

CoinsInFlight::Ticket CoinsInFlight::earn(int coins)
{
    const qint64 before = progress().credit();
    progress().addCredit(coins);
    // The balance stops at the largest number that it holds, and the counter with it.
    const int added = int(progress().credit() - before);
    m_flying.insert(++m_lastTicket, added);
    m_inTheAir += added;
    return Ticket(m_lastTicket);
}

void CoinsInFlight::land(Ticket ticket)
{
    m_inTheAir -= m_flying.take(int(ticket));
}

void CoinsInFlight::landAll()
{
    m_flying.clear();
    m_inTheAir = 0;
}
