#pragma once

#include <QLocale>

namespace ZeltoStudio::ZeltoLibs::GDPR {

/// The words of the do-not-sell panel and the privacy button in one language.
struct ConsentTexts {
    /// Those of the device's language, or the English ones.
    static const ConsentTexts& current();

    /// Marked-up text with links to the two pages.
    QString description(const QUrl& termsPage, const QUrl& privacyPage) const;

    QLocale::Language language;
    const char* header;
    const char* acceptButton;
    const char* switchLabel;
    const char* privacyButton;
    // The description's pieces, in its order.
    const char* leadIn;
    const char* termsLabel;
    const char* middle;
    const char* privacyLabel;
    const char* tail;
};

} // namespace ZeltoStudio::ZeltoLibs::GDPR
