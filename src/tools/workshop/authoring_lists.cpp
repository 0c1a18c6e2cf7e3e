/*
 * Holds the tools' lists of levels and the index of the chosen one, through which the records,
 * numbers and summaries are read. Waking fills the lists from the assets and chooses the first;
 * later lists go through add, which chooses them at once. Records are shared pointers, so a change
 * to one shows in the list without copying it back, while puzzles() hands out separate copies.
 * Writing turns the chosen list into numbered level files.
 */
#include "tools/workshop/authoring_lists.h"

#include "core/progress/level_files.h"
#include "core/services/culture.h"
#include "engine/log.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tools/validator/puzzle_checks.h"
#include "tools/words/word_lists.h"

namespace {
QList<Record> readRecords(const QString& folder)
{
    QList<Record> records;
    for (const LevelAsset& level : readLevelAssets(platform().assets->records(folder)))
        records.append(std::make_shared<Puzzle>(level.puzzle));
    return records;
}
} // namespace

QString levelName(const QString& sectionTitle, int position)
{
    // The remainder starts the count again at 1 in each section.
    return turkishUpper(sectionTitle) + ' ' + QString::number(position % puzzlesPerSection + 1);
}

void AuthoringLists::wake()
{
    const QList<Record> regular = readRecords(LevelFiles::regularFolder);
    m_shippedLevels = int(regular.size());
    // Each city takes its title from its first level. The last may hold fewer levels, as mid()
    // stops at the end of the list.
    for (int first = 0; first < m_shippedLevels; first += puzzlesPerCity) {
        m_lists.append({regular[first]->puzzleUpperDisplay, LevelFiles::regularFolder, first + 1,
                        regular.mid(first, puzzlesPerCity)});
    }
    // This list is added even if it has no records, so index 0 exists for the choice below.
    m_lists.append({"Daily puzzles", LevelFiles::dailyFolder, 1, readRecords(LevelFiles::dailyFolder)});
    emit listAdded();
    choose(0);
}

QStringList AuthoringLists::titles() const
{
    QStringList titles;
    for (const List& list : m_lists)
        titles.append(QString("%1 (%2)").arg(list.title).arg(list.records.size()));
    return titles;
}

void AuthoringLists::setFirstNumber(int number)
{
    m_lists[m_chosen].firstNumber = number;
    emit recordsChanged();
}

QStringList AuthoringLists::summaries() const
{
    QStringList lines;
    qint64 number = firstNumber();
    // A record without words shows a dash. Word and name go in with one call, so a "%3" inside the
    // word is not taken for a place to fill.
    for (const Record& record : records())
        lines.append(
            QString("%1  %2  %3").arg(number++).arg(wordsOf(*record).value(0, "–"), record->puzzleName));
    return lines;
}

QString AuthoringLists::dataFolder() const
{
    return platform().dataFolder.path();
}

QList<Puzzle> AuthoringLists::puzzles() const
{
    QList<Puzzle> copies;
    for (const Record& record : records())
        copies.append(*record);
    return copies;
}

void AuthoringLists::choose(int index)
{
    // The index changes before the signals go out, because their receivers read the list through
    // it. The outcome belonged to the list chosen before, so it is emptied.
    m_chosen = index;
    setOutcome({});
    emit recordsChanged();
    emit chosen();
}

void AuthoringLists::add(List list)
{
    list.firstNumber = std::max(1, list.firstNumber);
    m_lists.append(std::move(list));
    // The titles are announced before the choice, so that the new index already has its title.
    emit listAdded();
    choose(int(m_lists.size()) - 1);
}

void AuthoringLists::addBlankList(int count)
{
    List list{"New levels", LevelFiles::regularFolder, m_shippedLevels + 1};
    // Each record needs a Puzzle of its own, or filling one would fill them all. A count of 0 or
    // less gives a list without records.
    while (list.records.size() < count)
        list.records.append(std::make_shared<Puzzle>());
    add(std::move(list));
}

void AuthoringLists::writeLevelFiles()
{
    const List& list = m_lists[m_chosen];
    const QString folder = "Levels/" + list.folder;
    qint64 number = list.firstNumber;
    int written = 0;
    for (const Record& record : list.records) {
        // The number moves on for a refused record too, so the others keep their places: from 121,
        // with the second refused, the files are 121 and 123.
        const QString path = platform().dataFolder.filePath(QString("%1/%2.json").arg(folder).arg(number++));
        // An unplayable record stops the test before anything is written. Either step leaves its
        // reason in the same string for the log.
        QString problem = LevelFiles::whyUnplayable(*record);
        if (problem.isEmpty() && Files::write(path, LevelFiles::toJson(*record), &problem))
            ++written;
        else
            Log::error(QString("%1 is not written: %2").arg(path, problem));
    }
    setOutcome(QString("%1 of %2 written to %3").arg(written).arg(list.records.size()).arg(folder));
    Log::info(outcome());
}
