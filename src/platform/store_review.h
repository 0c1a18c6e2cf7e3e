#pragma once

#include <QString>

#include <future>

/// The store's in-app review: it grants a ticket, which opens its review screen once.
class StoreReview {
public:
    enum class Ticket : int {};

    struct Grant {
        Ticket ticket{};
        /// The error's name. Empty on success.
        QString error{};
    };

    virtual ~StoreReview() = default;

    virtual std::future<Grant> requestReviewFlow() = 0;
    /// Answers when the review screen has gone, with the error's name or an empty text.
    virtual std::future<QString> launchReviewFlow(Ticket ticket) = 0;
};
