#pragma once

#include <QString>

#include <optional>

/// The tools' text files, which lie in the data folder itself. Every failure is logged.
namespace DataFiles {
/// Why a name that leads out of the folder, or to a file of the player's, is refused; empty for a good one.
QString refusalOf(const QString& name);
/// Nothing for a name that is refused.
std::optional<QString> pathOf(const QString& name);

/// Nothing when the file cannot be read; a missing file logs `missingLine` and its path. `failure` then
/// says for the screen, after the name, that the file is missing or why it could not be read.
std::optional<QString> read(const QString& name, const QString& missingLine = "not exist...",
                            QString* failure = nullptr);
/// A missing file reads as the empty text.
QString readFileIntoString(const QString& name);

bool write(const QString& name, const QString& text);
/// A job's last step: it writes the file, and logs the closing line only if that worked.
void finishWith(const QString& name, const QString& text, const QString& closingLine = "End...");
} // namespace DataFiles
