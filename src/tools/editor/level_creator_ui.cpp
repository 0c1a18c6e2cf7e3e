/*
 * Shows one record and edits it in place. A record is a shared handle: writing through `puzzle`,
 * or through a copied list of records, changes the entry that the list holds. Most actions end in
 * ShowPuzzle(), which refreshes the heading, the words and the preview from that record. Laying
 * out again is left to LevelCreator, with `trying` set while it works.
 */
#include "tools/editor/level_creator_ui.h"

#include "tools/editor/level_creator.h"
#include "tools/words/letters.h"
#include "tools/words/word_lists.h"
#include "tools/workshop/form_text.h"
#include "tools/workshop/job_progress.h"

namespace {
/// More would push the page's buttons out of the window.
constexpr int longestInHeading = 30;

void nameAsBangkok(Puzzle& puzzle, int position)
{
    static const QStringList colours = QString("1c7baf,96477c,ff007e,0047c6,00c9c9,d97118").split(',');
    static const QStringList titles =
        QString("Zümrüt Budha Tapınağı,Mermer Tapınak,Yüzen çarşı,heykeller,Gecenin büyüsü,Fenerlerin Dansı")
            .split(',');
    // There are six colours and six titles, so the position must stay below six times
    // `puzzlesPerSection`. Sections count from 0 but names from 1, so the first is bangkok1.
    const int section = position / puzzlesPerSection;
    puzzle.LevelColor = colours[section];
    puzzle.puzzleLevel = "bangkok" + QString::number(section + 1);
    puzzle.puzzleName = levelName(titles[section], position);
    puzzle.puzzleUpperLevel = puzzle.puzzleUpperDisplay = "BANGKOK";
}

void titleAsVenice(Puzzle& puzzle, int position)
{
    static const QStringList titles = {"BAZLİKA", "KANAL",           "GONDOL SEFASI",
                                       "YAKAMOZ", "RENKLERİN DANSI", "AŞK"};
    // Only the title is new. The displayed city is copied from `puzzleUpperLevel`, which must
    // therefore be filled already.
    puzzle.puzzleName = levelName(titles[position / puzzlesPerSection], position);
    puzzle.puzzleUpperDisplay = puzzle.puzzleUpperLevel;
}
} // namespace

void LevelCreatorUI::start()
{
    connect(lists, &AuthoringLists::chosen, this, [this] { showEntry(0); });
    ShowPuzzle();
}

void LevelCreatorUI::ShowPuzzle()
{
    if (!puzzle)
        puzzle = lists->records().value(0);
    if (!puzzle)
        return;
    // A puzzle that is not in the chosen list can still be shown; its index is then -1.
    setShownIndex(int(lists->records().indexOf(puzzle)));
    setHeading(QString("%1   %2   %3 × %4")
                   .arg(puzzle->puzzleName.left(longestInHeading),
                        puzzle->LettersInPuzzle.left(longestInHeading), QString::number(puzzle->rowCount),
                        QString::number(puzzle->columnCount))
                   .trimmed());
    // Drops whatever follows the last separator, so "A, B, " becomes "A, B".
    setWordList(wordListText({*puzzle}).section(", ", 0, -2));
    preview->show(*puzzle);
}

void LevelCreatorUI::show(const Record& record)
{
    puzzle = record;
    setText(infoText, {});
    ShowPuzzle();
}

void LevelCreatorUI::NextPuzzle()
{
    // When no entry has the same letters, -1 + 1 gives 0 and the list's first record comes next.
    const Record next = lists->records().value(firstWithSameLetters() + 1);
    if (!next)
        return setText(infoText, "This is the last puzzle of the list.");
    show(next);
    PrintPuzlesInfo();
}

void LevelCreatorUI::resizeBoard(Qt::Edge edge, int change)
{
    if (!puzzle)
        return;
    // The change is tried on a copy, so either refusal below leaves the record untouched.
    Puzzle edited = *puzzle;
    int& side = edge == Qt::LeftEdge || edge == Qt::RightEdge ? edited.columnCount : edited.rowCount;
    side += change;
    for (PuzzleWord& word : edited.PuzzleWords) {
        const bool wasOnBoard = puzzle->holds(word);
        // A new column on the left turns column 2 into column 3, which keeps the words in place
        // relative to each other. At the right and bottom edges only the size changes.
        word.startColumn += edge == Qt::LeftEdge ? change : 0;
        word.startRow += edge == Qt::TopEdge ? change : 0;
        // Only a word that was on the board before can block the change; one that already lay
        // outside does not.
        if (wasOnBoard && !edited.holds(word))
            return setText(infoText, QString("That would cut %1 off the board.").arg(word.word));
    }
    // A side may shrink to 0, for which the preview shows no cells.
    if (side < 0)
        return setText(infoText, "There is nothing left to remove.");
    *puzzle = edited;
    show(puzzle);
}

void LevelCreatorUI::SolveAgain()
{
    // One layout at a time: awaitRelayout() sets `trying` and clears it when the routine ends,
    // whether that succeeded or not. The record is passed by value, so the search keeps working on
    // it if the author moves to another.
    if (!trying())
        run(awaitRelayout(frameLoop().components().find<LevelCreator>()->SolvePuzzleAgain(puzzle)));
}

Routine LevelCreatorUI::awaitRelayout(Routine relayout)
{
    setTrying(true);
    co_await relayout;
    setTrying(false);
}

void LevelCreatorUI::PrintPuzlesInfo()
{
    if (!puzzle)
        return;
    Log::info("Start...");
    // A place of -1 makes mid() return the whole list, so a puzzle whose letters are not in the
    // list is compared with every entry.
    const QList<Puzzle> earlier = lists->puzzles().mid(0, firstWithSameLetters());
    QString text;
    for (const QString& word : wordsOf(*puzzle)) {
        const auto holdsWord = [&](const Puzzle& other) { return wordsOf(other).contains(word); };
        // This counts puzzles, not occurrences: a word found in two earlier puzzles is followed by
        // ":2".
        text += word + QString(":%1, ").arg(std::ranges::count_if(earlier, holdsWord));
    }
    setText(infoText, text);
    Log::info("End...");
}

int LevelCreatorUI::firstWithSameLetters() const
{
    const QList<Record> puzzles = lists->records();
    // The match is by letters and not by record, so of several entries with equal letters the
    // first is found. With no puzzle shown, nothing matches.
    const auto same = std::ranges::find_if(puzzles, [&](const Record& other) {
        return puzzle && other->LettersInPuzzle == puzzle->LettersInPuzzle;
    });
    return same == puzzles.end() ? -1 : int(same - puzzles.begin());
}

Routine LevelCreatorUI::ShuffleAllPuzlesWords()
{
    return rewriteCity(nameAsBangkok);
}

Routine LevelCreatorUI::ShuffleAllPuzlesWordsSetTitleAndColor()
{
    return rewriteCity(titleAsVenice);
}

Routine LevelCreatorUI::rewriteCity(void (*rename)(Puzzle&, int))
{
    Log::info("Start...");
    // Takes the top of the chosen list, or all of it if it is shorter than a city. The copy keeps
    // the loop on the same records if another list is chosen between frames.
    const QList<Record> city = lists->records().mid(0, puzzlesPerCity);
    Job job("Rewriting the city", city.size());
    for (int position = 0; position < city.size(); ++position) {
        Puzzle& entry = *city[position];
        // Only the order of the letters changes; the words and their places on the board stay.
        entry.LettersInPuzzle = shuffledLetters(entry.LettersInPuzzle, frameLoop().generator());
        rename(entry, position);
        Log::info("new   :" + entry.LettersInPuzzle);
        job.advance();
        co_await nextFrame();
    }
    // Sent once after the loop, when all the records have been renamed, and not for each one.
    emit lists->recordsChanged();
    ShowPuzzle();
    Log::info("End...");
}
