/*
 * Reads the levels, the dictionary, the pictures and the music that ship with the game and holds
 * them to the rules of its content. The fixture loads the regular and the daily levels anew for
 * each test; the helpers above it measure grids, wheels and pictures. Some rules cover all levels,
 * while those on growing difficulty, sections and cities cover the regular ones, taken in steps of
 * puzzlesPerSection and so dependent on their order.
 */
#include "core/progress/level_files.h"
#include "core/progress/tdk_sozluk.h"
#include "core/services/sound_manager.h"
#include "gameplay/level/level_rules.h"
#include "platform/desktop/asset_folders.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "tools/validator/puzzle_checks.h"
#include "tools/words/letters.h"
#include "tools/words/word_lists.h"
#include "ui/picture_reader.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {
/// Every run of two or more letters, across and down.
QStringList runsOf(const Puzzle& puzzle)
{
    // The grid is kept twice, by rows and turned on its side, so that words down can be read as
    // plain strings too.
    QStringList rows(puzzle.rowCount, QString(puzzle.columnCount, ' '));
    QStringList columns(puzzle.columnCount, QString(puzzle.rowCount, ' '));
    for (const PuzzleWord& word : puzzle.PuzzleWords) {
        for (int letter = 0; letter < word.length(); ++letter) {
            const auto [row, column] = word.cellOf(letter);
            rows[row][column] = columns[column][row] = word.word[letter];
        }
    }
    // An empty border would mean that the puzzle claims more rows or columns than its words fill.
    for (const QString& border : {rows.first(), rows.last(), columns.first(), columns.last()})
        EXPECT_FALSE(border.trimmed().isEmpty()) << "a border row or column is empty";

    // The blank between lines keeps a run from going on into the next row. If MAÇ lies across and
    // ÇAM goes down from its last letter, the rows give MAÇ, A and M, the columns M, A and ÇAM;
    // dropping the single letters leaves the two words.
    QStringList runs = (rows + columns).join(' ').split(' ');
    runs.removeIf([](const QString& run) { return run.size() < 2; });
    return runs;
}

int wheelSize(const LevelAsset& level)
{
    return int(level.puzzle.LettersInPuzzle.size());
}

int wordCount(const LevelAsset& level)
{
    return int(level.puzzle.PuzzleWords.size());
}

/// How light a picture is where the board covers it on a tall phone, from 0 for black to 1 for white.
double lightnessBehindTheBoard(const QString& file)
{
    const QImage picture = readPicture({.file = file, .pixels = {108, 240}, .covers = true});
    double sum = 0;
    int pixels = 0;
    // The picture is 240 pixels high, and rows 20 to 119 are taken as the part behind the board.
    for (int y = 20; y < 120; ++y) {
        for (int x = 0; x < picture.width(); ++x, ++pixels) {
            const QColor colour = picture.pixelColor(x, y);
            // These are the Rec. 709 weights of red, green and blue. They add up to 1, so white
            // gives 1, and green counts most.
            sum += 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
        }
    }
    // A picture that could not be read has no pixels and yields 0 instead of a division by zero.
    return pixels ? sum / pixels : 0;
}

/// The words that the levels are made to keep off their wheels, built into these tests.
QStringList rudeWords()
{
    QFile list(":/content/dictionary/edits/offensive_words.txt");
    EXPECT_TRUE(list.open(QIODevice::ReadOnly)) << list.errorString().toStdString();
    // The pattern cuts each comment off at the end of its line, because a dot does not match a
    // line break. simplified() then turns line breaks and runs of blanks into single blanks, ready
    // for the split.
    return QString::fromUtf8(list.readAll()).remove(QRegularExpression("#.*")).simplified().split(' ');
}

/// How many of the words that take every letter of the wheel can be read round it, either way.
int wholeWordsReadRound(const QString& wheel, const QStringList& words)
{
    // Doubling the wheel lets a reading start at any letter: ABC becomes ABCABC, which holds BCA
    // and CAB, and backwards CBACBA holds BAC. A word that reads both ways still counts once.
    const QString round = wheel + wheel;
    QString backwards = round;
    std::ranges::reverse(backwards);
    return int(std::ranges::count_if(words, [&](const QString& word) {
        return word.size() == wheel.size() && (round.contains(word) || backwards.contains(word));
    }));
}
} // namespace

class ShippedLevels : public Test {
protected:
    QHash<QString, QString> readDefinitions() const
    {
        QHash<QString, QString> definitions;
        const TDKSozluk dictionary = TDKSozluk::read(assets.find(TDKSozluk::asset)).value();
        for (const DictonaryItem& item : dictionary.items)
            definitions.insert(item.key, item.value);
        return definitions;
    }

    // Members are initialised in the order they are declared, so the folders must stay above the
    // levels read through them, and both lists above their sum. In the sum the regular levels come
    // first, which lets a test tell the two kinds apart by index.
    const AssetFolders assets{{AssetFolders::shippedRoot()}};
    const LevelAssets regular = readLevelAssets(assets.records(LevelFiles::regularFolder));
    const LevelAssets daily = readLevelAssets(assets.records(LevelFiles::dailyFolder));
    const LevelAssets all = regular + daily;
};

TEST_F(ShippedLevels, PassEveryCheckOfTheValidator)
{
    // The counts are asserted first, since the checks below would find nothing wrong with an empty
    // list.
    ASSERT_EQ(regular.size(), 21 * puzzlesPerCity);
    ASSERT_EQ(daily.size(), 366);

    using namespace PuzzleChecks;
    // Each check returns a text of what it found, so an empty one is a pass and a failure prints
    // the culprits.
    for (const auto check : {duplicatePuzzles, duplicateWords, foundWords, invalidCharacters, givenLetters,
                             overlapLetters, independentLetters, independentParts})
        EXPECT_EQ(check(all), "");
    const QStringList keys = readDefinitions().keys();
    EXPECT_EQ(dictionary(all, {keys.begin(), keys.end()}), "");
    EXPECT_EQ(bonusWords(regular), "");
    EXPECT_EQ(metaData(regular), "");
}

TEST_F(ShippedLevels, AreTrueCrosswordsThatFitAPhone)
{
    for (const auto& [name, puzzle] : all) {
        SCOPED_TRACE((name + ' ' + puzzle.LettersInPuzzle).toStdString());
        // Stops at the first unplayable puzzle, before runsOf lays its letters out by row and
        // column.
        ASSERT_EQ(LevelFiles::whyUnplayable(puzzle), "");
        EXPECT_LE(puzzle.columnCount, 10);
        EXPECT_LE(puzzle.rowCount, puzzle.columnCount);
        // With the check that a bonus word crosses nothing, this shows that it touches nothing.
        EXPECT_THAT(runsOf(puzzle), UnorderedElementsAreArray(wordsOf(puzzle)));
    }
}

TEST_F(ShippedLevels, OnlyTheTutorialsWheelSpellsItsWord)
{
    EXPECT_EQ(regular.first().puzzle.LettersInPuzzle, "MAÇ");
    EXPECT_THAT(wordsOf(regular.first().puzzle), ElementsAre("MAÇ", "ÇAM"));
    for (const LevelAsset& level : all.mid(1)) {
        // The first word has as many letters as the wheel, while the wheel as written must not be
        // one of the words.
        const QStringList words = wordsOf(level.puzzle);
        EXPECT_EQ(words.first().size(), wheelSize(level)) << level.name.toStdString();
        EXPECT_THAT(words, Not(Contains(level.puzzle.LettersInPuzzle)));
    }
}

TEST_F(ShippedLevels, WheelsReadNoWholeWordRoundEitherWayWhereAnotherOrderAvoidsIt)
{
    const QStringList rude = rudeWords();
    // Shows that the list was read and that its Turkish letters survived the decoding; an empty
    // list would let the rude orders through unnoticed.
    ASSERT_THAT(rude, AllOf(Contains("AM"), Contains("PİÇ")));
    for (int index = 0; index < all.size(); ++index) {
        const auto& [name, puzzle] = all[index];
        const QString& wheel = puzzle.LettersInPuzzle;
        const QStringList words = wordsOf(puzzle);
        const int shown = wholeWordsReadRound(wheel, words);
        if (shown == 0)
            continue;

        // A wheel that is a word, or that reads a rude word clockwise, is never taken instead.
        QStringList rudeHere = rude;
        rudeHere.removeIf([&](const QString& word) { return !isStringContainsOtherString(wheel, word); });
        QString better = wheel;
        // next_permutation reaches every order only from the lowest one, hence the sorted start.
        // It reports found as false once it wraps round, which ends the loop; seven different
        // letters make 5040 orders.
        QString order = sortedLetters(wheel);
        do {
            // The doubled order is built once per order, in the capture, and not again for each
            // rude word.
            const auto spells = [round = order + order](const QString& word) { return round.contains(word); };
            // The comparison is strict, so an order that is merely as good never replaces the
            // wheel. The test fails only where some allowed order reads fewer whole words.
            if (!words.contains(order) && std::ranges::none_of(rudeHere, spells) &&
                wholeWordsReadRound(order, words) < wholeWordsReadRound(better, words))
                better = order;
        } while (std::ranges::next_permutation(order).found);
        const QString folder = index < regular.size() ? LevelFiles::regularFolder : LevelFiles::dailyFolder;
        EXPECT_EQ(better, wheel) << (folder + '/' + name + ": " + words.join(' ')).toStdString();
    }
}

TEST_F(ShippedLevels, GrowHarderWithinEachSectionAndFromCityToCity)
{
    // Finds the first level with exactly that many letters and turns its index into a section by
    // whole division: with ten puzzles to a section, index 25 would lie in section 2, counted from
    // 0.
    const auto firstSectionWithWheel = [&](int letters) {
        return (std::ranges::find(regular, letters, wheelSize) - regular.begin()) / puzzlesPerSection;
    };
    constexpr int sectionsPerCity = puzzlesPerCity / puzzlesPerSection;
    EXPECT_EQ(firstSectionWithWheel(4), 0);
    EXPECT_EQ(firstSectionWithWheel(5), 2);
    // Sections count on across cities, so six letters begin with the third city and seven with the
    // seventh.
    EXPECT_EQ(firstSectionWithWheel(6), 2 * sectionsPerCity);
    EXPECT_EQ(firstSectionWithWheel(7), 6 * sectionsPerCity);

    for (int first = 0; first < regular.size(); first += puzzlesPerSection) {
        SCOPED_TRACE(regular[first].puzzle.puzzleLevel.toStdString());
        const LevelAssets section = regular.mid(first, puzzlesPerSection);
        // Sorted still allows equal neighbours, even a section that never grows, so the word
        // counts of its first and last level must differ as well.
        EXPECT_TRUE(std::ranges::is_sorted(section, {}, wheelSize));
        EXPECT_TRUE(std::ranges::is_sorted(section, {}, wordCount));
        EXPECT_LT(wordCount(section.first()), wordCount(section.last()));
        if (wheelSize(section.last()) == 7) {
            EXPECT_THAT(wordCount(section.last()), AllOf(Ge(9), Le(12)));
        }
    }
}

TEST_F(ShippedLevels, UseManyWordsAndNoneTwiceInASection)
{
    for (int first = 0; first < regular.size(); first += puzzlesPerSection) {
        // A repeated word makes the shortened list differ from the full one. The same word may
        // come back in another section.
        const QStringList words = wordsOf(puzzlesOf(regular.mid(first, puzzlesPerSection)));
        EXPECT_EQ(withoutRepeats(words), words);
    }
    EXPECT_GE(withoutRepeats(wordsOf(puzzlesOf(regular))).size(), 2500);
}

TEST_F(ShippedLevels, DailyPuzzlesAreLargeAndBorrowASectionsNames)
{
    // The five names are compared as one list, so a daily puzzle cannot pair the name of one
    // section with the colour of another.
    const auto namesOf = [](const LevelAsset& level) {
        const Puzzle& puzzle = level.puzzle;
        return QStringList{puzzle.puzzleUpperLevel, puzzle.puzzleUpperDisplay, puzzle.puzzleLevel,
                           puzzle.puzzleName, puzzle.LevelColor};
    };
    QSet<QStringList> regularNames;
    for (const LevelAsset& level : regular)
        regularNames.insert(namesOf(level));

    for (const LevelAsset& level : daily) {
        SCOPED_TRACE(level.name.toStdString());
        EXPECT_THAT(wheelSize(level), AllOf(Ge(5), Le(7)));
        EXPECT_GE(wordCount(level), 8);
        EXPECT_TRUE(regularNames.contains(namesOf(level)));
    }
}

TEST_F(ShippedLevels, EveryWordHasADefinition)
{
    const QHash<QString, QString> definitions = readDefinitions();
    // Wants "1.", a blank of any kind, no-break ones included, and later three letters in a row,
    // so that a bare number or a lone abbreviation does not pass.
    const QRegularExpression firstSense(R"(^1\.\p{Zs}.*\p{L}{3})");
    // The panel starts a paragraph at every digit after a plain blank, so only the numbers may follow one.
    const QRegularExpression digitAfterBlank(R"(\s\d)");
    for (const QString& word : withoutRepeats(wordsOf(puzzlesOf(all)))) {
        // A word that the dictionary lacks gives an empty string, which fails the first check.
        const QString definition = definitions.value(word);
        EXPECT_TRUE(definition.contains(firstSense)) << word.toStdString();
        const QStringList senses = definition.split("<br> ");
        for (int number = 1; number <= senses.size(); ++number) {
            const QString prefix = QString::number(number) + '.';
            EXPECT_TRUE(senses[number - 1].startsWith(prefix)) << word.toStdString() << ' ' << number;
            // The number of the sense itself is cut off before the search, so only digits within
            // its text are looked at.
            EXPECT_FALSE(senses[number - 1].mid(prefix.size()).contains(digitAfterBlank))
                << word.toStdString();
        }
    }
}

TEST_F(ShippedLevels, EverySectionHasItsPictureAndEveryCityItsStampAndMusic)
{
    const LogCapture svgWarnings;
    // A picture counts as drawn when its centre differs from its top left corner, which a blank or
    // one-coloured image fails.
    const auto drawn = [](const QString& file, QSize pixels) {
        const QImage picture = readPicture({.file = file, .pixels = pixels, .covers = true});
        return !picture.isNull() &&
               picture.pixel(pixels.width() / 2, pixels.height() / 2) != picture.pixel(0, 0);
    };
    // The first level speaks for its section. Stamps and music belong to cities and are simply
    // looked up again for each of their sections.
    for (int first = 0; first < regular.size(); first += puzzlesPerSection) {
        const Puzzle& puzzle = regular[first].puzzle;
        SCOPED_TRACE(puzzle.puzzleLevel.toStdString());
        const QString picture = assets.find("Prefabs/" + puzzle.puzzleLevel);
        const QString stamp = assets.find("Images/Stamps/" + puzzle.puzzleUpperLevel);
        EXPECT_NE(assets.find("Sounds/bgmusics/" + musicOfCity(puzzle.puzzleUpperLevel)), "");
        // Small enough to open with the level, and drawn by Qt without a warning.
        ASSERT_TRUE(picture.endsWith(".svg")) << picture.toStdString();
        EXPECT_LT(QFileInfo(picture).size(), 40'000);
        EXPECT_TRUE(drawn(picture, {108, 240}));
        ASSERT_TRUE(stamp.endsWith(".svg")) << stamp.toStdString();
        EXPECT_TRUE(drawn(stamp, {100, 100}));
        EXPECT_TRUE(QColor(puzzle.LevelColor).isValid());
        // Dark cells need a pale sky, and light ones a deep sky.
        if (isDarkSection(puzzle.puzzleLevel)) {
            // The limits leave a gap: a picture between 0.65 and 0.7 suits neither kind of
            // section.
            EXPECT_GT(lightnessBehindTheBoard(picture), 0.7);
        } else {
            EXPECT_LT(lightnessBehindTheBoard(picture), 0.65);
        }
    }
}
