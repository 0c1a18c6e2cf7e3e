#pragma once

#include "platform/sandbox/sandbox_screen.h"

#include <future>

/// The people as whom a player can sign in to the stand-ins.
namespace TestAccounts {
/// Empty for an id that is nobody's.
QString nameOf(const QString& id);
/// Offers every account, and "cancel".
SandboxSheet sheet(const QString& title, const QString& text);
} // namespace TestAccounts

/// Shows a sheet, and answers with what `toAnswer` makes of the choice.
template <class ToAnswer>
auto askForAnswer(SandboxScreen& screen, const SandboxSheet& sheet, ToAnswer toAnswer)
{
    const auto promise = std::make_shared<std::promise<decltype(toAnswer(QString()))>>();
    screen.ask(sheet, [promise, toAnswer](const QString& choice) { promise->set_value(toAnswer(choice)); });
    return promise->get_future();
}
