#pragma once

#include "core/progress/puzzle.h"

#include <QJsonObject>

/// Levels as files: one JSON object each, with the field names of `Puzzle` and `PuzzleWord`.
namespace LevelFiles {
inline constexpr auto regularFolder = "GameData";
inline constexpr auto dailyFolder = "DailyPuzzles";

/// Far beyond any real level. Each cell and letter is an item on the screen, and each word takes a frame.
inline constexpr int largestBoardSide = 50;
inline constexpr int mostLetters = 50;
inline constexpr int mostWords = 200;

/// A row, a column or a count of them. An absurd one is cut down to where sums with it cannot overflow.
int cellNumber(const QJsonValue& json);

/// A field that is missing, or of another type, reads as empty or 0.
Puzzle fromJson(const QJsonObject& json);
QByteArray toJson(const Puzzle& puzzle);

/// Why the game could not show or finish the level; empty when it can.
QString whyUnplayable(const Puzzle& puzzle);

/// Sorts by the length of the asset's name, then by the name, which puts numbers in their order.
QStringList inCatalogueOrder(QStringList files);

enum class Demand { Readable, Playable };

/// The files' levels in catalogue order. Throws `StartupError`, naming the file, for one that falls short:
/// skipping it would renumber every level behind it.
QList<Puzzle> read(const QStringList& files, Demand demand);
} // namespace LevelFiles
