/*
 * Writes each line to one logging category, without the quotes that QDebug puts round strings.
 */
#include "engine/log.h"

Q_LOGGING_CATEGORY(gameLog, "duveru", QtInfoMsg)

void Log::info(const QString& line)
{
    qCInfo(gameLog).noquote() << line;
}

void Log::warning(const QString& line)
{
    qCWarning(gameLog).noquote() << line;
}

void Log::error(const QString& line)
{
    qCCritical(gameLog).noquote() << line;
}
