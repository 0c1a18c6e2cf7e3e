/*
 * Builds the level files from word lists and a table of cities. The names are read first, then one
 * chooser picks the words of regular and daily levels, and only then are the grids laid out on
 * several threads and written as JSON. One seeded generator feeds these steps in turn, so the
 * order of the draws decides the result for a seed. A file that cannot be read or written ends the
 * run with exit code 1.
 */
#include "word_chooser.h"

#include "core/progress/level_files.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>

#include <iostream>
#include <stdexcept>

using namespace levels;

namespace {

constexpr quint32 shippedSeed = 1;
constexpr int dailyPuzzles = 366;
constexpr int runsPerGrid = 150;
/// The first two cities have the pick of the wheels. After them the two lists take turns, so that neither
/// is left with the scraps.
constexpr int sectionsBeforeDailyPuzzles = 12;
constexpr int sectionsPerWeek = 2;

/// The tutorial is written for this level.
const WordSet firstLevel{.crossing = {"MAÇ", "ÇAM"}, .bonus = {}};

QByteArray read(const QString& path)
{
    QString problem;
    const std::optional<QByteArray> bytes = Files::read(path, &problem);
    if (!bytes)
        throw std::runtime_error((path + ": " + problem).toStdString());
    return *bytes;
}

QStringList readWords(const QString& path)
{
    // The dot stops at the end of a line, so `#` hides only the rest of its own line. Line breaks
    // then count as spaces: "ARI BAL # note" with "KUM" below it gives ARI, BAL and KUM.
    return QString::fromUtf8(read(path)).remove(QRegularExpression("#.*")).simplified().split(' ');
}

/// The regular levels in their order, with nothing but their names and colours.
QList<Puzzle> readNames(const QString& cityTable)
{
    QList<Puzzle> levels;
    for (const QJsonValue city : QJsonDocument::fromJson(read(cityTable)).array()) {
        for (const QJsonValue section : city[u"sections"].toArray()) {
            for (int number = 1; number <= puzzlesPerSection; ++number) {
                Puzzle& level = levels.emplace_back();
                level.puzzleUpperLevel = city[u"id"].toString();
                level.puzzleUpperDisplay = city[u"display"].toString();
                level.puzzleLevel = section[u"name"].toString();
                level.puzzleName = section[u"title"].toString() + ' ' + QString::number(number);
                level.LevelColor = section[u"color"].toString();
            }
        }
    }
    // Malformed JSON ends here too, for it parses to an empty array. `makeLevels` needs at least
    // one level to draw from and to call `first()` on.
    if (levels.isEmpty())
        throw std::runtime_error((cityTable + ": it lists no sections").toStdString());
    return levels;
}

struct Drafts {
    QList<Draft> regular;
    QList<Draft> daily;
};

// Gives one draft for each level, in the order of the levels, because `layOut` pairs the two lists
// by index.
Drafts chooseWords(WordChooser& chooser, int sections)
{
    Drafts drafts;
    const auto addWeek = [&] {
        // To the chooser a week is a section of its own, so its words may repeat those of the
        // section before, at a cost.
        chooser.beginSection();
        for (const Brief& brief : briefsOfWeek()) {
            // 366 is 52 weeks and two days, so the last week gives only two puzzles.
            if (drafts.daily.size() < dailyPuzzles)
                drafts.daily.append(chooser.choose(brief));
        }
    };
    for (int section = 0; section < sections; ++section) {
        chooser.beginSection();
        for (const Brief& brief : briefsOfSection(section))
            drafts.regular.append(drafts.regular.isEmpty() ? chooser.take(firstLevel)
                                                           : chooser.choose(brief));
        // Weeks follow sections 12, 14, 16 and so on; the loop below adds what is still short of
        // 366.
        if (section >= sectionsBeforeDailyPuzzles && section % sectionsPerWeek == 0)
            addWeek();
    }
    while (drafts.daily.size() < dailyPuzzles)
        addWeek();
    return drafts;
}

/// Gives each named level the best grid for its draft, and its wheel.
void layOut(QList<Puzzle>& levels, const QList<Draft>& drafts, const QStringList& rudeWords,
            QRandomGenerator& random)
{
    // Its destructor waits for all tasks, so the lists they refer to outlive them.
    QThreadPool threads;
    for (int index = 0; index < levels.size(); ++index) {
        // A generator for each level, so that the result does not depend on which thread comes first.
        threads.start([&rudeWords, &level = levels[index], &draft = drafts[index], seed = random.generate()] {
            QRandomGenerator own(seed);
            // When no run gives a grid, the draft's own stands in; the draft also wins a tie.
            const Puzzle better = bestGrid(draft.words, runsPerGrid, own).value_or(draft.grid);
            const Puzzle& grid = costOfGrid(better) < costOfGrid(draft.grid) ? better : draft.grid;
            level.rowCount = grid.rowCount;
            level.columnCount = grid.columnCount;
            level.PuzzleWords = grid.PuzzleWords;
            level.LettersInPuzzle = scramble(draft.words.all(), rudeWords, own);
        });
    }
}

void write(const QList<Puzzle>& levels, const QString& folder)
{
    for (int index = 0; index < levels.size(); ++index) {
        const QString path = QString("%1/%2.json").arg(folder).arg(index + 1);
        if (QString problem; !Files::write(path, LevelFiles::toJson(levels[index]), &problem))
            throw std::runtime_error((path + ": " + problem).toStdString());
    }
}

void makeLevels(const QString& content, const QString& assets, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Puzzle> regular = readNames(content + "/cities.json");
    QList<Puzzle> daily;
    // A daily puzzle borrows the name and colour of a regular level, and the same level may be
    // drawn more than once.
    while (daily.size() < dailyPuzzles)
        daily.append(regular[random.bounded(int(regular.size()))]);

    WordChooser chooser(readWords(content + "/word_pool.txt"), readWords(content + "/word_pool_easy.txt"),
                        random);
    const Drafts drafts = chooseWords(chooser, int(regular.size()) / puzzlesPerSection);
    const QStringList rudeWords = readWords(content + "/dictionary/edits/offensive_words.txt");
    layOut(regular, drafts.regular, rudeWords, random);
    layOut(daily, drafts.daily, rudeWords, random);
    // Must come after `layOut`, which gives this level a scrambled wheel like the others.
    regular.first().LettersInPuzzle = firstLevel.crossing.first();

    write(regular, assets + '/' + LevelFiles::regularFolder);
    write(daily, assets + '/' + LevelFiles::dailyFolder);
    std::cout << regular.size() << " levels and " << daily.size() << " daily puzzles, with "
              << chooser.differentWordsUsed() << " different words\n";
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Stays true when no seed is given; `toUInt` clears it for text, a negative number or one
    // beyond 32 bits.
    bool isNumber = true;
    const quint32 seed = arguments.size() == 4 ? arguments[3].toUInt(&isNumber) : shippedSeed;
    if (arguments.size() < 3 || arguments.size() > 4 || !isNumber) {
        std::cerr << "usage: make-levels CONTENT_FOLDER ASSETS_FOLDER [SEED]\n";
        return 2;
    }

    try {
        makeLevels(arguments[1], arguments[2], seed);
    } catch (const std::runtime_error& error) {
        std::cerr << "make-levels: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
