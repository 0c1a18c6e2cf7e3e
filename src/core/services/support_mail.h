#pragma once

#include <QString>

/// The text as a value in an address: UTF-8, percent-encoded, with "%20" and never "+" for a space.
QString MyEscapeURL(const QString& text);

/// Hands the player's mail application a message to the game's support, for them to finish.
void openSupportMail(const QString& body);
