/*
 * Converts between puzzles, word lists and plain text for the tools. Each function returns a new
 * value and leaves its arguments as the caller had them.
 */
#include "tools/words/word_lists.h"

#include <QSet>

QStringList wordsOf(const Puzzle& puzzle)
{
    QStringList words;
    for (const PuzzleWord& word : puzzle.PuzzleWords)
        words.append(word.word);
    return words;
}

QStringList wordsOf(const QList<Puzzle>& puzzles)
{
    QStringList words;
    for (const Puzzle& puzzle : puzzles)
        words += wordsOf(puzzle);
    return words;
}

QStringList withoutRepeats(QStringList words)
{
    words.removeDuplicates();
    return words;
}

QStringList less(const QStringList& words, const QStringList& unwanted)
{
    const QSet<QString> dropped(unwanted.begin(), unwanted.end());
    // Repeats among the words go even if they are wanted: A, B, A, C less B gives A, C.
    QStringList kept = withoutRepeats(words);
    kept.removeIf([&](const QString& word) { return dropped.contains(word); });
    return kept;
}

QStringList linesOf(const QString& text)
{
    // A "\r\n" becomes two line feeds, and the empty piece between them is skipped. A line of
    // spaces is kept.
    return QString(text).replace('\r', '\n').split('\n', Qt::SkipEmptyParts);
}

QStringList piecesOf(QString text)
{
    return linesOf(text.replace(',', '\n'));
}

QStringList trimmedEntriesOf(const QString& line)
{
    QStringList entries = line.split(',');
    for (QString& entry : entries)
        entry = entry.trimmed();
    // Trimming has to come first, so that an entry of nothing but spaces is empty by now and goes
    // too.
    entries.removeAll(QString());
    return entries;
}

QString asLines(const QStringList& lines)
{
    // No lines give an empty text, not a lone line feed.
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

QString wordListText(const QList<Puzzle>& puzzles)
{
    QString text;
    for (const Puzzle& puzzle : puzzles) {
        for (const PuzzleWord& word : puzzle.PuzzleWords)
            text += (word.isBonusWord ? '(' + word.word + ')' : word.word) + ", ";
        text += '\n';
    }
    return text;
}
