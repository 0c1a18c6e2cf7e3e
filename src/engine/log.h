#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(gameLog)

/// The game's own log, in the category "duveru". A warning of any other category is a bug.
namespace Log {
void info(const QString& line);
void warning(const QString& line);
void error(const QString& line);
} // namespace Log
