#pragma once

#include <QString>

/// The system's way of handing a plain text to another application. The game does not learn the outcome.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(const QString& subject, const QString& text) = 0;
};
