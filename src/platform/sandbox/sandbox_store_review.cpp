/*
 * Grants numbered review tickets and trades each for one showing of a review sheet, as far as the
 * sandbox's "review" behaviour allows. The set of unused tickets links the two calls: the first
 * adds to it, the second takes from it.
 */
#include "platform/sandbox/sandbox_store_review.h"

#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/test_accounts.h"

std::future<StoreReview::Grant> SandboxStoreReview::requestReviewFlow()
{
    const Behaviour behaviour = m_sandbox.behaviour("review");
    if (behaviour == Behaviour::Stall)
        return m_sandbox.never<Grant>();
    if (behaviour == Behaviour::Fail)
        return readyFuture(Grant{.error = "RequestFailed"});
    m_unusedTickets.insert(++m_lastTicket);
    return readyFuture(Grant{Ticket(m_lastTicket)});
}

std::future<QString> SandboxStoreReview::launchReviewFlow(Ticket ticket)
{
    // The ticket is removed before the behaviour is asked, so a refused launch uses it up too.
    if (!m_unusedTickets.remove(int(ticket)) || m_sandbox.behaviour("review") != Behaviour::Work)
        return readyFuture(QString("LaunchFailed"));
    const SandboxSheet sheet{
        "Mağaza değerlendirmesi",
        "Duveru Tirvalo'yu mağazada değerlendir. Bu değerlendirme hiçbir yere gönderilmez.",
        {{"send", "Gönder"}, {"cancel", "Şimdi değil"}}};
    // Like the store, it does not tell the game what the player did.
    return askForAnswer(m_screen, sheet, [](const QString&) { return QString(); });
}
