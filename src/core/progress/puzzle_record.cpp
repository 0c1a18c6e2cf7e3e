/*
 * Keeps a level's progress as five preference entries: the index as an integer, the lists as
 * comma-joined text. Reading parses them all and checks them against the level they name before
 * handing anything out, so a caller can use the indexes on that level's words without testing them
 * again.
 */
#include "core/progress/puzzle_record.h"

#include "platform/preferences.h"

namespace {
constexpr auto indexKey = "PuzzleIndexToSave";
constexpr auto foundWordsKey = "PuzzleWordIndexes";
constexpr auto hintWordsKey = "HintWordIndexes";
constexpr auto hintLettersKey = "HintWordCharcterIndexes";
constexpr auto extraWordsKey = "PuzzleExtraWord";

QString keyFor(PuzzleType type, const QString& key)
{
    // Only the daily type gets a prefix. A quota puzzle would share the regular keys, so callers
    // must keep that type away from write.
    return type == PuzzleType::DailyPuzzle ? "Daily" + key : key;
}

QStringList readList(const QString& key)
{
    // Skipping empty parts turns an empty entry into an empty list instead of a list with one
    // empty piece.
    return preferences().getString(key).split(',', Qt::SkipEmptyParts);
}

/// A piece that is no number comes out as -1, which is an index of nothing.
QList<int> readIndexes(const QString& key)
{
    QList<int> indexes;
    for (const QString& piece : readList(key)) {
        bool isNumber = false;
        const int index = piece.toInt(&isNumber);
        // The bad piece keeps its place, so "3,x,5" reads as 3, -1, 5 and fits then rejects the
        // whole record.
        indexes.append(isNumber ? index : -1);
    }
    return indexes;
}

QString joined(const QList<int>& indexes)
{
    QStringList pieces;
    for (const int index : indexes)
        pieces.append(QString::number(index));
    return pieces.join(',');
}

bool isIndex(int index, qsizetype size)
{
    return index >= 0 && index < size;
}

bool fits(const PuzzleRecord& record, const QList<PuzzleWord>& words)
{
    // Comes first because the loop reads both lists with the same i.
    if (record.hintWords.size() != record.hintLetters.size())
        return false;
    for (qsizetype i = 0; i < record.hintWords.size(); ++i) {
        const int word = record.hintWords[i];
        // The word's index is tested before words[word] is read with it.
        if (!isIndex(word, words.size()) || !isIndex(record.hintLetters[i], words[word].length()))
            return false;
    }
    return std::ranges::all_of(record.foundWords, [&](int word) { return isIndex(word, words.size()); });
}
} // namespace

int PuzzleRecord::savedIndex(PuzzleType type)
{
    return preferences().getInt(keyFor(type, indexKey), none);
}

std::optional<PuzzleRecord> PuzzleRecord::read(PuzzleType type, const QList<Puzzle>& levels)
{
    PuzzleRecord record{
        .puzzleIndex = savedIndex(type),
        .foundWords = readIndexes(keyFor(type, foundWordsKey)),
        .hintWords = readIndexes(keyFor(type, hintWordsKey)),
        .hintLetters = readIndexes(keyFor(type, hintLettersKey)),
        .extraWords = readList(keyFor(type, extraWordsKey)),
    };
    // An index of none fails the first test, so levels is never read with -1.
    if (isIndex(record.puzzleIndex, levels.size()) && fits(record, levels[record.puzzleIndex].PuzzleWords))
        return record;
    return std::nullopt;
}

void PuzzleRecord::write(PuzzleType type) const
{
    // A default record stores none and four empty strings, which read back as empty lists.
    preferences().setInt(keyFor(type, indexKey), puzzleIndex);
    preferences().setString(keyFor(type, hintWordsKey), joined(hintWords));
    preferences().setString(keyFor(type, hintLettersKey), joined(hintLetters));
    preferences().setString(keyFor(type, foundWordsKey), joined(foundWords));
    preferences().setString(keyFor(type, extraWordsKey), extraWords.join(','));
}
