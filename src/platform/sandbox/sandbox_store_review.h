#pragma once

#include "platform/store_review.h"

#include <QSet>

class Sandbox;
class SandboxScreen;

/// "fail" grants no ticket; "refuse" grants one and then does not open for it.
class SandboxStoreReview : public StoreReview {
public:
    SandboxStoreReview(Sandbox& sandbox, SandboxScreen& screen) : m_sandbox(sandbox), m_screen(screen) {}

    std::future<Grant> requestReviewFlow() override;
    std::future<QString> launchReviewFlow(Ticket ticket) override;

private:
    Sandbox& m_sandbox;
    SandboxScreen& m_screen;
    int m_lastTicket = 0;
    QSet<int> m_unusedTickets;
};
