#pragma once

#include <QSet>
#include <QStringList>

#include <optional>

enum class RepeatedKeys { Ignore, Log };

/// The words of the dictionary asset. Nothing, and an error in the log, when it cannot be read.
std::optional<QSet<QString>> readDictionaryKeys(RepeatedKeys repeated = RepeatedKeys::Ignore);

/// Logs those of the words that the dictionary lacks and writes them to a file, then logs "End...".
void reportDictionaryGaps(const QStringList& words, const QString& fileName);
