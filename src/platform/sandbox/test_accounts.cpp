/*
 * Looks up a fixed list of accounts by id, and builds the sheet that offers them.
 */
#include "platform/sandbox/test_accounts.h"

namespace {
const QList<SandboxSheet::Choice> accounts = {{"ayse", "Ayşe Deneme"}, {"mehmet", "Mehmet Deneme"}};
}

QString TestAccounts::nameOf(const QString& id)
{
    const auto account = std::ranges::find(accounts, id, &SandboxSheet::Choice::id);
    return account == accounts.end() ? QString() : account->label;
}

SandboxSheet TestAccounts::sheet(const QString& title, const QString& text)
{
    SandboxSheet sheet{title, text, accounts};
    // Added to the sheet's own copy, so "cancel" never becomes an account.
    sheet.choices.append(SandboxSheet::Choice{"cancel", "Vazgeç"});
    return sheet;
}
