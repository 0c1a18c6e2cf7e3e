/*
 * Opens and closes the do-not-sell panel and fills in its words. Both the accept button and the
 * back key end in Close.
 */
#include "monetisation/consent/custom_gdpr.h"

#include "core/services/popups.h"
#include "monetisation/consent/consent_texts.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

void CustomGdpr::wake()
{
    connect(acceptButton, &ButtonNode::clicked, this, &CustomGdpr::Close);
}

void CustomGdpr::update()
{
    // The same key closes the settings under the panel, which must not be left standing without them.
    if (frameLoop().wasBackKeyReleased())
        Close();
}

void CustomGdpr::Open()
{
    // Done at each opening, so the words follow a change of language.
    if (isLocalize)
        LocalizeTexts();
    if (!panel->isOpen())
        openPopup(panel);
}

void CustomGdpr::Close()
{
    // The back key calls this even while the panel is shut, so the test is needed.
    if (panel->isOpen())
        closePopup(panel);
}

void CustomGdpr::LocalizeTexts()
{
    const ConsentTexts& texts = ConsentTexts::current();
    const QUrl site = platform().settings->url("maker.site");
    headerText->setText(texts.header);
    // The leading slash makes resolved() replace the whole path of the site's address.
    descriptionText->setText(
        texts.description(site.resolved(QUrl("/terms.html")), site.resolved(QUrl("/privacy.html"))));
    acceptButton->setText(texts.acceptButton);
    consentText->setText(texts.switchLabel);
}

} // namespace ZeltoStudio::ZeltoLibs::GDPR
