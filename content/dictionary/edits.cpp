/*
 * Reads the hand-made edit lists of a folder into one Edits value. Every list goes through
 * readLines(), which drops notes and blank lines; the word lists then become sets, and the lists
 * with a colon become pairs or a table by word. A file that cannot be opened or a line without two
 * sides throws, so no partly filled Edits comes out.
 */
#include "edits.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace dictionary {
namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());

    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // "kitap # a note" gives "kitap", and a line that is only a note gives nothing.
        if (const QString text = line.section('#', 0, 0).trimmed(); !text.isEmpty())
            lines << text;
    }
    return lines;
}

QSet<QString> readWords(const QString& path)
{
    const QStringList words = readLines(path).join(' ').split(' ', Qt::SkipEmptyParts);
    return {words.begin(), words.end()};
}

QList<std::pair<QString, QString>> readPairs(const QString& path)
{
    QList<std::pair<QString, QString>> pairs;
    for (const QString& line : readLines(path)) {
        const QString left = line.section(':', 0, 0).trimmed();
        // Takes all that follows the first colon, so a definition may hold colons of its own.
        const QString right = line.section(':', 1).trimmed();
        if (left.isEmpty() || right.isEmpty())
            throw std::runtime_error((path + ": expected \"left: right\", found " + line).toStdString());
        pairs.emplaceBack(left, right);
    }
    return pairs;
}

QHash<QString, QStringList> readByWord(const QString& path)
{
    QHash<QString, QStringList> table;
    for (const auto& [words, value] : readPairs(path)) {
        // "el kol: X" files X under both words; a word on several lines keeps its values in file
        // order.
        for (const QString& word : words.split(' ', Qt::SkipEmptyParts))
            table[word] << value;
    }
    return table;
}

} // namespace

Edits readEdits(const QString& folder)
{
    const QDir dir(folder);
    return {
        .droppedWords =
            readWords(dir.filePath("offensive_words.txt")) + readWords(dir.filePath("proper_names.txt")),
        .capitalisedWords = readWords(dir.filePath("capitalised_words.txt")),
        .droppedSenses = readByWord(dir.filePath("dropped_senses.txt")),
        .firstSenses = readByWord(dir.filePath("first_senses.txt")),
        .ownSenses = readByWord(dir.filePath("own_senses.txt")),
        .corrections = readPairs(dir.filePath("corrections.txt")),
    };
}

} // namespace dictionary
