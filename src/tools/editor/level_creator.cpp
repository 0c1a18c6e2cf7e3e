/*
 * Feeds words to a layout search, one step a frame, so that the screen keeps responding, and
 * writes finished boards into records. SolvePuzzle() matches typed lines to records by position,
 * while SolvePuzzleAgain() takes the words from the record itself. Both hand over to take() only
 * when the search is done, so a failed search leaves the old layout alone. The outcome appears in
 * `messageText`.
 */
#include "tools/editor/level_creator.h"

#include "core/services/culture.h"
#include "tools/words/word_lists.h"
#include "tools/workshop/form_text.h"
#include "tools/workshop/job_progress.h"

namespace {
constexpr auto allDone = "==== all done ========";
constexpr auto noRecord = "puzzle is null";
constexpr auto noWords = "there are no words to lay out";

QString sizeOf(const WordBoard& board)
{
    return QString("%1 %2").arg(board.row).arg(board.column);
}

QString refusal(const QString& what, const QStringList& words)
{
    const QString message = QString("%1 cannot be laid out: %2").arg(what, words.join(", "));
    Log::error(message);
    return message;
}
} // namespace

void LevelCreator::start()
{
    // What the last layout said was about the list that it worked on.
    connect(lists, &AuthoringLists::chosen, this, [this] { setText(messageText, {}); });
}

void LevelCreator::SolvePuzzle()
{
    const QString text = textOf(inputField);
    QStringList wordslist = text.split('\n');
    // Lines without entries go before the matching, so they use up no record: if the second of
    // three lines is blank, the third goes to the second record. It also means that each line left
    // has a first word to read.
    wordslist.removeIf([](const QString& line) { return trimmedEntriesOf(line).isEmpty(); });
    if (wordslist.isEmpty())
        return setText(messageText, "words field can not be empty");
    Log::info(text);
    // The routine gets its own copy of the list of records, so it goes on with these even if the
    // author chooses another list while it runs.
    run(PlaceAllWordsToBoard(wordslist, lists->records()));
}

Routine LevelCreator::PlaceAllWordsToBoard(QStringList wordslist, QList<Record> puzzles)
{
    Job job("Laying out", wordslist.size());
    QStringList failures;
    for (int line = 1; line <= wordslist.size(); ++line) {
        const QStringList words = trimmedEntriesOf(turkishUpper(wordslist[line - 1]));
        // Past the end of the list value() gives an empty record. The batch then stops, but the
        // lines already laid out keep their results.
        const Record puzzle = puzzles.value(line - 1);
        setText(messageText, words.first() + "is solving");
        if (!puzzle) {
            Log::info(noRecord);
            failures.append(QString("the list has no record for line %1").arg(line));
            Log::error(failures.last());
            break;
        }

        LayoutSearch search(words, LayoutSearch::Manner::Batch, frameLoop().generator());
        // The search ends in one of two ways, done or hopeless, and the test after the loop tells
        // them apart.
        while (!search.isDone() && !search.isHopeless()) {
            co_await nextFrame();
            if (search.step() == LayoutSearch::Step::Grew)
                Log::info("TRYING TO SOLVE");
        }
        if (search.isDone()) {
            // The first word of the line supplies the puzzle's letters, so the order of the typed
            // words matters.
            puzzle->LettersInPuzzle = words.first();
            take(search, *puzzle);
            Log::info(QString("==============%1/%2==============").arg(line).arg(wordslist.size()));
        } else {
            // Unlike a missing record, a line that cannot be laid out does not end the batch; its
            // record stays as it was and the next line follows.
            failures.append(refusal(QString("line %1").arg(line), words));
        }
        job.advance();
    }
    setText(messageText, failures.isEmpty() ? allDone : failures.join('\n'));
    screen->ShowPuzzle();
}

Routine LevelCreator::SolvePuzzleAgain(Record puzzle)
{
    setText(messageText, {});
    co_await nextFrame();
    if (!puzzle) {
        Log::info(noRecord);
        setText(messageText, "no puzzle is shown");
        co_return;
    }
    if (puzzle->PuzzleWords.isEmpty()) {
        Log::info(noWords);
        setText(messageText, noWords);
        co_return;
    }

    // The words are read out first, because the record itself is rewritten only at the end, by
    // take().
    const QStringList words = wordsOf(*puzzle);
    const Job job("Laying out again", 1);
    LayoutSearch search(words, LayoutSearch::Manner::Relayout, frameLoop().generator());
    Log::info(" Start TRYING TO SOLVE " + sizeOf(search.board()));
    while (!search.isDone() && !search.isHopeless()) {
        co_await nextFrame();
        if (search.step() == LayoutSearch::Step::Grew)
            Log::info("TRYING TO SOLVE " + sizeOf(search.board()));
    }
    // Not done here means hopeless, and returning now keeps the record's present layout.
    if (!search.isDone()) {
        setText(messageText, refusal("the puzzle", words));
        co_return;
    }
    take(search, *puzzle);
    // The record keeps its place in its own list; the screen stays with whatever the author chose meanwhile.
    if (lists->records().contains(puzzle)) {
        setText(messageText, allDone);
        screen->show(puzzle);
    }
}

void LevelCreator::PrintWordBoard() const
{
    Log::info(board.toText());
}

void LevelCreator::take(const LayoutSearch& search, Puzzle& puzzle)
{
    // The search lives only as long as its routine, so PrintWordBoard() needs this copy to log the
    // board later.
    board = search.board();
    PrintWordBoard();
    search.fill(puzzle);
    // Sent after the record is filled, so that whoever listens reads the new layout.
    emit lists->recordsChanged();
}
