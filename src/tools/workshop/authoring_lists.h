#pragma once

#include "core/progress/puzzle.h"
#include "engine/game_component.h"
#include "engine/node.h"

/// A level in memory. It is shared, so that a job keeps its records when the author turns to another list.
using Record = std::shared_ptr<Puzzle>;

/// "GALATA 2" for the title "Galata" and the second place of a section. Positions count from 0.
QString levelName(const QString& sectionTitle, int position);

/// The lists of levels that the tools hold in memory: each shipped city, the daily puzzles, and whatever was
/// imported or begun since. The tools work on the chosen one.
class AuthoringLists : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList titles READ titles NOTIFY listAdded)
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosen)
    /// The number of the first record's level file.
    Q_PROPERTY(int firstNumber READ firstNumber WRITE setFirstNumber NOTIFY recordsChanged)
    /// A line for each record.
    Q_PROPERTY(QStringList summaries READ summaries NOTIFY recordsChanged)
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)

public:
    struct List {
        QString title;
        /// The asset folder that its levels belong in.
        QString folder;
        int firstNumber = 1;
        QList<Record> records{};
    };

    /// What came of writing the level files.
    VIEW_STATE(QString, outcome, setOutcome, {})

    QStringList titles() const;
    int chosenIndex() const { return m_chosen; }
    int firstNumber() const { return m_lists.value(m_chosen).firstNumber; }
    void setFirstNumber(int number);
    QStringList summaries() const;
    QString dataFolder() const;

    QList<Record> records() const { return m_lists.value(m_chosen).records; }
    /// Copies of the records, as they are now.
    QList<Puzzle> puzzles() const;

    Q_INVOKABLE void choose(int index);
    /// Adds the list and chooses it.
    void add(List list);
    /// A list of blank records for the generator to fill, numbered on from the shipped levels.
    Q_INVOKABLE void addBlankList(int count);

    /// Writes the chosen list under "Levels/" in the data folder, but for records that the game would refuse.
    Q_INVOKABLE void writeLevelFiles();

signals:
    void listAdded();
    void chosen();
    /// Whoever changes a record emits this.
    void recordsChanged();

private:
    void wake() override;

    QList<List> m_lists;
    int m_chosen = -1;
    int m_shippedLevels = 0;
};
