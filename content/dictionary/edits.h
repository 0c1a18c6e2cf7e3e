#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

namespace dictionary {

/// Our hand-made changes to the WordNet. Each file under edits/ explains its own lines.
struct Edits {
    QSet<QString> droppedWords;
    QSet<QString> capitalisedWords;
    /// Word to synset ids.
    QHash<QString, QStringList> droppedSenses;
    /// Word to synset ids.
    QHash<QString, QStringList> firstSenses;
    /// Word to definitions.
    QHash<QString, QStringList> ownSenses;
    /// Misspelt words of definitions, each with its correction.
    QList<std::pair<QString, QString>> corrections;
};

/// Reads the lists in `folder`. Throws std::runtime_error if one is missing or has a broken line.
Edits readEdits(const QString& folder);

} // namespace dictionary
