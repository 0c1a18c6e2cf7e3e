#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

class WordPool;

/// The chain that turns two raw word lists into the lists that puzzles are made from. Each step reads the
/// file of the step before it.
class FileManager : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The word length that the last two steps work on.
    VIEW_STATE(int, len, setLen, 5)

    Q_INVOKABLE void MergeTwoFileUI() { run(MergeTwoFile()); }
    Q_INVOKABLE void DeleteKesmeisatertiolanlarWordsUI() { run(DeleteKesmeisatertiolanlarWords()); }
    Q_INVOKABLE void Find4WordsUI() { run(Find4Words()); }
    Q_INVOKABLE void CreateNewFile();
    Q_INVOKABLE void MergeTwoFileAndFind37WordsUI() { run(MergeTwoFileAndFind37Words()); }

    /// The word's sub-words, joined with ", ".
    static QString FindWordsInArray(const QString& word, const WordPool& words);

private:
    /// Keeps the words of 3 to 7 letters.
    Routine MergeTwoFile();
    /// Drops circumflexes, apostrophes and repeats.
    Routine DeleteKesmeisatertiolanlarWords();
    /// Keeps the words of `len` letters.
    Routine Find4Words();
    /// Lists the sub-words of each source word, once for each set of letters.
    void FindWordsByLength(const QString& source, const QString& target);
    /// Logs which words of the first raw list the second has too.
    Routine MergeTwoFileAndFind37Words();

    QString oneLengthFile() const { return QString("Word%1.txt").arg(len()); }
};
