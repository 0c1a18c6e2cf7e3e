/*
 * Builds word lists in steps that pass their results on through files, not through memory.
 * MergeTwoFile writes the merged list, DeleteKesmeisatertiolanlarWords cleans it, Find4Words picks
 * one length from it, and CreateNewFile looks up sub-words for that pick. Each step must therefore
 * run after the one before it, and the last two with the same `len`. MergeTwoFileAndFind37Words
 * stands apart: it compares the raw lists and writes only to the log.
 */
#include "tools/words/file_manager.h"

#include "engine/log.h"
#include "tools/words/letters.h"
#include "tools/words/word_lists.h"
#include "tools/words/word_pool.h"
#include "tools/workshop/data_files.h"
#include "tools/workshop/job_progress.h"

namespace {
constexpr auto firstRawFile = "tr1.txt";
constexpr auto secondRawFile = "tr2.txt";
constexpr auto mergedFile = "MergedList.txt";
constexpr auto cleanedFile = "MergedAndFilteredWordList.txt";

constexpr int shortestWord = 3;
constexpr int longestWord = 7;

/// Names the file before it reads it, so that the log tells where a missing list was looked for too.
QString readFileIntoString(const QString& name)
{
    const std::optional<QString> path = DataFiles::pathOf(name);
    if (!path)
        return {};
    Log::info("filePath " + *path);
    // A file that cannot be read gives empty text, so callers go on with an empty list.
    return DataFiles::read(name).value_or(QString());
}
} // namespace

void FileManager::CreateNewFile()
{
    FindWordsByLength(oneLengthFile(), QString("LListof%1Word.txt").arg(len()));
}

QString FileManager::FindWordsInArray(const QString& word, const WordPool& words)
{
    QStringList found = words.spelledFrom(word);
    Log::info(found.join(','));
    // The word is removed after the logging, so the log may show it among its own sub-words while
    // the result does not.
    found.removeOne(word);
    return found.join(", ");
}

Routine FileManager::MergeTwoFile()
{
    const QString first = readFileIntoString(firstRawFile);
    const QString second = readFileIntoString(secondRawFile);
    co_await nextFrame();

    QStringList words = linesOf(second) + linesOf(first);
    // Both limits are inclusive: words of 3 and of 7 characters stay. An apostrophe still counts
    // here, as it goes only in the next step.
    words.removeIf(
        [](const QString& word) { return word.size() < shortestWord || word.size() > longestWord; });
    co_await nextFrame();
    DataFiles::finishWith(mergedFile, asLines(words));
}

Routine FileManager::DeleteKesmeisatertiolanlarWords()
{
    const QString text = readFileIntoString(mergedFile).replace(u'â', u'a').replace(u'î', u'i').remove('\'');
    co_await nextFrame();
    // Repeats are dropped after the letters are replaced, so that "kâr" and "kar" end up as one
    // entry.
    DataFiles::finishWith(cleanedFile, asLines(withoutRepeats(linesOf(text))));
}

Routine FileManager::Find4Words()
{
    // The name is fixed before the wait, so a later change of `len` cannot put these words into
    // another length's file.
    const QString target = oneLengthFile();
    QStringList words = linesOf(readFileIntoString(cleanedFile));
    words.removeIf([this](const QString& word) { return word.size() != len(); });
    co_await nextFrame();
    DataFiles::finishWith(target, asLines(words));
}

void FileManager::FindWordsByLength(const QString& source, const QString& target)
{
    Log::info("Start...");
    const QStringList words = linesOf(readFileIntoString(source));
    const WordPool pool(linesOf(readFileIntoString(cleanedFile)));
    Log::info(QString("lines.Count :%1").arg(words.size()));
    Log::info(QString("lines2.Count :%1").arg(pool.size()));

    // Anagrams have the same sub-words, so only the first of them is looked up. "kale" and "lake"
    // both sort to "aekl", and whichever comes second is skipped.
    QSet<QString> keptLetters;
    QStringList lines;
    for (const QString& word : words) {
        const QString letters = sortedLetters(word);
        if (keptLetters.contains(letters))
            continue;
        keptLetters.insert(letters);
        // A word without sub-words gets no line, though its letters still count as seen.
        if (const QString subWords = FindWordsInArray(word, pool); !subWords.isEmpty()) {
            Log::info(word + "=>" + subWords);
            lines.append(word + ", " + subWords);
        }
    }
    DataFiles::finishWith(target, asLines(lines));
}

Routine FileManager::MergeTwoFileAndFind37Words()
{
    const QStringList first = linesOf(readFileIntoString(firstRawFile));
    const QStringList second = linesOf(readFileIntoString(secondRawFile));
    Job job("Comparing the lists", first.size());
    co_await nextFrame();
    Log::info(QString("File 1 length :%1").arg(first.size()));
    Log::info(QString("File 2 length :%1").arg(second.size()));
    Log::info(QString("Diff length :%1").arg(less(first, second).size()));

    for (const QString& word : first) {
        bool isShared = false;
        for (qsizetype other = 0; other < second.size() && !isShared; ++other) {
            // Each comparison takes a frame, so a word that is missing from a second list of 100
            // words takes 100 frames. The loop ends at the first match.
            co_await nextFrame();
            isShared = second[other] == word;
        }
        Log::info(isShared ? QString(word + " == " + word) : word);
        if (isShared)
            co_await nextFrame();
        job.advance();
    }
    Log::info("End...");
}
