/*
 * Compares the words of the puzzles in `lists` with word files, and reports through the log and
 * output files. The quick jobs finish within one call, while the long ones are routines that wait
 * a frame for each item and show their progress through a Job. Routines that take the first word
 * of every puzzle call allHaveWords beforehand. Each of them keeps its own copy of the puzzles, so
 * its loop does not depend on the list staying the same between frames.
 */
#include "tools/words/word_list_jobs.h"

#include "core/services/culture.h"
#include "engine/log.h"
#include "tools/words/dictionary_gaps.h"
#include "tools/words/word_lists.h"
#include "tools/words/word_pool.h"
#include "tools/workshop/data_files.h"
#include "tools/workshop/job_progress.h"

using namespace DataFiles;

namespace {
/// Logs the first puzzle that has no first word.
bool allHaveWords(const QList<Puzzle>& puzzles)
{
    // Callers go on to use words.first(), which needs a list that is not empty. The logged
    // position counts from 1, and an empty list of puzzles passes.
    const auto wordless = std::ranges::find_if(puzzles, &QList<PuzzleWord>::isEmpty, &Puzzle::PuzzleWords);
    if (wordless != puzzles.end())
        Log::error(QString("Puzzle %1 of the list has no words").arg(wordless - puzzles.begin() + 1));
    return wordless == puzzles.end();
}

void logCount(const QString& label, qsizetype count)
{
    Log::info(label + QString::number(count));
}
} // namespace

void WordListJobs::FindWordNotIncludeDictionaryUI()
{
    Log::info("Start...");
    reportDictionaryGaps(wordsOf(lists->puzzles()), "sonikisehirolmayanlar.txt");
}

void WordListJobs::FindWordNotIncludeDictionaryFromFile()
{
    Log::info("Start...");
    reportDictionaryGaps(piecesOf(readFileIntoString("amsterdamvehongkongbutunhepsi.txt")),
                         "amsterdamvehongkongdahilolmayanlar.txt");
}

void WordListJobs::PrintAllPuzlesWordsUI(const QString& output)
{
    Log::info("Start...");
    finishWith(output, wordListText(lists->puzzles()));
}

void WordListJobs::CreatePuzzleLevelList(const QString& output)
{
    Log::info("Start...");
    // The path is resolved first, so that the job ends before any work when there is none.
    const std::optional<QString> path = pathOf(output);
    if (!path)
        return;
    Log::info(*path);

    QStringList firstWords;
    for (const Puzzle& puzzle : lists->puzzles()) {
        // A puzzle without letters is passed over, so a line number in the output can be lower
        // than the puzzle's position.
        if (puzzle.LettersInPuzzle.isEmpty())
            continue;
        // Letters without words end the job before anything is written.
        if (puzzle.PuzzleWords.isEmpty())
            return Log::error(QString("The puzzle %1 has no words").arg(puzzle.LettersInPuzzle));
        firstWords.append(puzzle.PuzzleWords.first().word);
    }
    finishWith(output, asLines(firstWords));
}

void WordListJobs::AllWordIntoFile(const QString& output)
{
    Log::info("Start...");
    // Repeats are dropped across all puzzles, so a word used in several of them is listed once.
    finishWith(output, withoutRepeats(wordsOf(lists->puzzles())).join(',') + '\n');
}

void WordListJobs::PrintAllPuzlesInfos(const QString& output)
{
    Log::info("Start...");
    QStringList lines;
    for (const Puzzle& puzzle : lists->puzzles()) {
        // The number is filled in first, then level and name together in one pass, so that a "%3"
        // inside the level text is not taken for a placeholder.
        lines.append(QString("%1. %2 %3").arg(lines.size() + 1).arg(puzzle.puzzleLevel, puzzle.puzzleName));
        Log::info(lines.last());
    }
    finishWith(output, asLines(lines));
}

void WordListJobs::DeleteWords(const QString& output)
{
    Log::info("Start...");
    const QStringList unwanted = linesOf(readFileIntoString("removel_list.txt"));
    const QStringList words = linesOf(readFileIntoString("_7extendedlist.txt"));
    logCount("linesfromremovel.Count :", unwanted.size());
    logCount("linesof7letterword.Count :", words.size());
    // Keeps the words of the extended list that the removal list does not have.
    const QStringList kept = less(words, unwanted);
    logCount("linesfromremovel.Count :", unwanted.size());
    logCount("diff.Count :", kept.size());
    finishWith(output, asLines(kept));
}

void WordListJobs::FindOtherWords(const QString& input, const QString& output)
{
    Log::info("Start...");
    const QStringList pieces = piecesOf(readFileIntoString(input));
    const QList<Puzzle> puzzles = lists->puzzles();
    for (int index = 0; index < puzzles.size(); ++index) {
        // Pieces and puzzles are paired by position. With 2 pieces and 3 puzzles, the first two
        // pairs are logged and then index 2 is reported as puzzle 3. Surplus pieces are ignored.
        if (index == pieces.size())
            return Log::error(QString("%1 has no word for puzzle %2").arg(input).arg(index + 1));
        const QStringList words = wordsOf(puzzles[index]);
        Log::info(words.join(", ") + " => " + less({pieces[index]}, words).join(", "));
    }
    finishWith(output, {});
}

void WordListJobs::SetExtraWords()
{
    run(FindOtherWords1("ikisehirtumkelimeler.txt", "ikisehirtumkelimelerout.txt"));
}

void WordListJobs::FindOtherWords11(const QString& input, const QString& output)
{
    run(FindOtherWords1(input, output));
}

void WordListJobs::FindWordsByLengthUI(const QString& input, const QString& output)
{
    run(FindWordsByLength(input, output));
}

void WordListJobs::FormatTurkishWordsUI(const QString& input, const QString& output)
{
    run(FormatTurkishWords(input, output));
}

// The names are taken by value because the routine can outlive the strings its callers were given
// by reference.
Routine WordListJobs::FindOtherWords1(QString input, QString output)
{
    Log::info("Start...");
    // Upper-casing comes before the removal of repeats, so that spellings that differ only in case
    // merge into one.
    const WordPool pool(withoutRepeats(piecesOf(turkishUpper(readFileIntoString(input)))));
    logCount("allwords count ", pool.size());
    const QList<Puzzle> puzzles = lists->puzzles();
    if (!allHaveWords(puzzles))
        co_return;

    Job job("Finding extra words", puzzles.size());
    QStringList lines;
    for (const Puzzle& puzzle : puzzles) {
        const QStringList words = wordsOf(puzzle);
        // The first word stands for the puzzle's letters here. If the pool yields KALEM, KALE and
        // ELMA for a puzzle of KALEM and KALE, the line reads "KALEM, KALE => ELMA".
        const QStringList subWords = pool.subWordsOf(words.first());
        const QStringList extraWords = less(subWords, words);
        Log::info("all words " + subWords.join(", "));
        Log::info("extra words :" + extraWords.join(','));
        co_await nextFrame();
        // A puzzle without extra words gets its line too, so line n belongs to puzzle n.
        lines.append(words.join(", ") + " => " + extraWords.join(", "));
        Log::info(lines.last());
        job.advance();
    }
    finishWith(output, asLines(lines));
}

Routine WordListJobs::FindWordsByLength(QString input, QString output)
{
    Log::info("Start...");
    const QStringList words = linesOf(readFileIntoString(input));
    const WordPool pool(linesOf(readFileIntoString("Deleted7extendedlist.txt")));
    logCount("lines.Count :", words.size());
    logCount("lines2.Count :", pool.size());

    Job job("Finding sub-words", words.size());
    QStringList lines;
    for (const QString& word : words) {
        // Words without sub-words are left out of the file but still advance the job. Anagrams
        // each get their own line, unlike in FileManager.
        if (const QStringList subWords = pool.subWordsOf(word); !subWords.isEmpty()) {
            lines.append(word + ", " + subWords.join(", "));
            Log::info(lines.last());
        }
        job.advance();
        co_await nextFrame();
    }
    finishWith(output, asLines(lines));
}

Routine WordListJobs::FormatTurkishWords(QString input, QString output)
{
    Log::info("Start...");
    // Turns the bracketed form into a plain comma list: "kale[kal, ela]" becomes "KALE,KAL,ELA".
    // Line breaks stay, as linesOf needs them next.
    const QString text = turkishUpper(readFileIntoString(input)).replace('[', ',').remove(']').remove(' ');
    Log::info(text);
    const QStringList inputLines = linesOf(text);
    const QList<Puzzle> puzzles = lists->puzzles();
    if (!allHaveWords(puzzles))
        co_return;

    Job job("Formatting words", puzzles.size());
    QStringList lines;
    for (const Puzzle& puzzle : puzzles) {
        const QStringList words = wordsOf(puzzle);
        // Takes the first line, in file order, that begins with the puzzle's first word.
        const auto line = std::ranges::find_if(
            inputLines, [&](const QString& candidate) { return candidate.startsWith(words.first()); });
        QStringList listed;
        if (line != inputLines.end()) {
            Log::info(*line + " start with " + words.first());
            listed = trimmedEntriesOf(*line);
        }
        // From the line "KALE,KAL,ELA" and a puzzle of KALE and KAL comes "ELA==KALE, KAL".
        // Without a matching line, nothing stands before the "==".
        lines.append(less(listed, words).join(", ") + "==" + words.join(", "));
        Log::info(lines.last());
        job.advance();
        co_await nextFrame();
    }
    finishWith(output, asLines(lines));
}

Routine WordListJobs::Test1()
{
    const WordPool pool(piecesOf(readFileIntoString("AllWordIntoFile.txt")));
    const QList<Puzzle> puzzles = lists->puzzles();
    // The order of the tests matters: farkvar.txt is emptied only once every puzzle is known to
    // have words, and the job stops if that write fails.
    if (!allHaveWords(puzzles) || !write("farkvar.txt", {}))
        co_return;

    Job job("Finding unused words", puzzles.size());
    for (const Puzzle& puzzle : puzzles) {
        const QStringList words = wordsOf(puzzle);
        // Searches with the puzzle's letters. The first word serves only as the label in the log.
        if (const QStringList subWords = pool.subWordsOf(puzzle.LettersInPuzzle); !subWords.isEmpty())
            Log::info(words.first() + ':' + less(subWords, words).join(','));
        job.advance();
        co_await nextFrame();
    }
}

Routine WordListJobs::CheckNewList(QString output)
{
    Log::info("Start...");
    const QStringList proposals = linesOf(readFileIntoString("NewList.txt"));
    // Repeats are kept on purpose, because the count below is the number of times a word occurs
    // over all puzzles.
    const QStringList usedWords = wordsOf(lists->puzzles());

    Job job("Checking the new list", proposals.size());
    QStringList withCounts;
    QStringList withoutCounts;
    for (const QString& proposal : proposals) {
        QStringList entries = proposal.split(", ", Qt::SkipEmptyParts);
        // The count goes in front so that the sort sees it first. For "KALE, ELMA", with KALE used
        // twice and ELMA never, the entries become "2:KALE" and "0:ELMA", and sorting puts ELMA
        // ahead.
        for (QString& entry : entries)
            entry.prepend(QString("%1:").arg(usedWords.count(entry)));
        sortByCulture(entries);
        withCounts.append(entries.join(','));
        // Cuts everything up to the first colon and keeps the sorted order, so both files list the
        // words alike.
        for (QString& entry : entries)
            entry = entry.section(':', 1);
        withoutCounts.append(entries.join(','));
        job.advance();
        co_await nextFrame();
    }
    // The second file, and the closing log text with it, depends on the first having been written.
    if (write(output, asLines(withCounts)))
        finishWith("CheckedWithoutCount.txt", asLines(withoutCounts), "end..");
}
