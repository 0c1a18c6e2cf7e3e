/*
 * Builds small crosswords by hand, dresses them with the city, section, title and colour that
 * belong to an index, and writes lists of them as numbered level files. The grids know nothing of
 * their place in the game until `placedAt` gives them one.
 */
#include "support/fixture_levels.h"

#include "core/progress/level_files.h"

namespace {
constexpr bool across = true;
constexpr bool down = false;

// Sizes and crossings are taken as given, so whoever changes a word must keep the shared cells and
// the grid's size right by hand.
Puzzle crossword(const QString& letters, int rows, int columns, const QList<PuzzleWord>& words)
{
    Puzzle puzzle;
    puzzle.LettersInPuzzle = letters;
    puzzle.rowCount = rows;
    puzzle.columnCount = columns;
    puzzle.PuzzleWords = words;
    return puzzle;
}
} // namespace

Puzzle FixtureLevels::tutorial()
{
    // Both words share the Ç at row 0, column 2.
    return crossword("MAÇ", 3, 3, {{0, 0, "MAÇ", across}, {0, 2, "ÇAM", down}});
}

Puzzle FixtureLevels::plain()
{
    return crossword("MELAK", 4, 5, {{0, 0, "KALEM", across}, {0, 0, "KALE", down}, {0, 3, "ELMA", down}});
}

Puzzle FixtureLevels::withBonusWord()
{
    Puzzle puzzle = plain();
    // `plain` ends at row 3, so row 4 stays blank and LAM in row 5 touches no other word.
    puzzle.rowCount = 6;
    puzzle.PuzzleWords.append({5, 1, "LAM", across, true});
    return puzzle;
}

Puzzle FixtureLevels::large()
{
    // ERİK is the only word here that crosses no other.
    return crossword("MELAKİR", 8, 8,
                     {{0, 0, "KALEM", across},
                      {0, 0, "KİLER", down},
                      {0, 4, "MERAK", down},
                      {2, 2, "KİRA", across},
                      {7, 0, "ERİK", across},
                      {4, 4, "KARE", across},
                      {4, 7, "ELMA", down},
                      {7, 5, "İMA", across}});
}

// There are twelve titles, one for each section, so the index must stay within twelve sections.
// Section 7 takes the title KREMLİN, picture number 7 % 6 + 1 = 2 and the colour of the odd
// sections.
Puzzle FixtureLevels::placedAt(int index, Puzzle crossword)
{
    static const QStringList titles = {"GALATA",   "KIZ KULESİ", "SULTANAHMET", "BOĞAZİÇİ",
                                       "AYASOFYA", "HİSAR",      "MEYDAN",      "KREMLİN",
                                       "BOLŞOY",   "LOMONOSOV",  "OSTANKİNO",   "NOVODEVİÇİ"};
    const bool isFirstCity = index < puzzlesPerCity;
    const int section = index / puzzlesPerSection;
    crossword.puzzleUpperLevel = isFirstCity ? "ISTANBUL" : "MOSCOW";
    crossword.puzzleUpperDisplay = isFirstCity ? "İSTANBUL" : "MOSKOVA";
    crossword.puzzleLevel = crossword.puzzleUpperLevel.toLower() + QString::number(section % 6 + 1);
    crossword.puzzleName = QString("%1 %2").arg(titles.at(section)).arg(index % puzzlesPerSection + 1);
    crossword.LevelColor = section % 2 ? "#0e8f9c" : "#e2543e";
    return crossword;
}

QList<Puzzle> FixtureLevels::regularList()
{
    QList<Puzzle> levels;
    for (int index = 0; index < 2 * puzzlesPerCity; ++index)
        levels.append(placedAt(index, index == 0 ? tutorial() : plain()));
    return levels;
}

QList<Puzzle> FixtureLevels::dailyList()
{
    QList<Puzzle> levels;
    for (int index = 0; index < 7; ++index) {
        // All seven are placed at index 0 and differ only in the name that the next line gives
        // them.
        levels.append(placedAt(0, large()));
        levels.last().puzzleName = QString("GÜNLÜK %1").arg(index + 1);
    }
    return levels;
}

void FixtureLevels::write(const QList<Puzzle>& levels, const QString& folder)
{
    // The folder is emptied first, or files of an earlier, longer list would stay among the new
    // ones. Whatever else it holds is lost too.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (int index = 0; index < levels.size(); ++index) {
        // File names count from 1: the level with index 0 goes to 1.json.
        QFile file(QString("%1/%2.json").arg(folder).arg(index + 1));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LevelFiles::toJson(levels[index]));
    }
}
