#pragma once

#include "tools/workshop/authoring_lists.h"

/// The authoring screen's batch jobs over its list and over text files. None of them changes a puzzle.
class WordListJobs : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AuthoringLists, lists, lists)

public:
    /// The words of the list, and of a file, that the dictionary lacks.
    Q_INVOKABLE void FindWordNotIncludeDictionaryUI();
    Q_INVOKABLE void FindWordNotIncludeDictionaryFromFile();

    Q_INVOKABLE void PrintAllPuzlesWordsUI(const QString& output);
    /// The first word of each puzzle.
    Q_INVOKABLE void CreatePuzzleLevelList(const QString& output);
    Q_INVOKABLE void AllWordIntoFile(const QString& output);
    Q_INVOKABLE void PrintAllPuzlesInfos(const QString& output);

    /// One list of words less another.
    Q_INVOKABLE void DeleteWords(const QString& output);
    /// Logs each puzzle's words beside the input's word at the same place.
    Q_INVOKABLE void FindOtherWords(const QString& input, const QString& output);

    Q_INVOKABLE void SetExtraWords();
    Q_INVOKABLE void FindOtherWords11(const QString& input, const QString& output);
    Q_INVOKABLE void FindWordsByLengthUI(const QString& input, const QString& output);
    Q_INVOKABLE void FormatTurkishWordsUI(const QString& input, const QString& output);
    Q_INVOKABLE void Test1UI() { run(Test1()); }
    Q_INVOKABLE void CheckNewListUI(const QString& output) { run(CheckNewList(output)); }

private:
    /// For each puzzle, the words of the input that its letters allow and its grid lacks.
    Routine FindOtherWords1(QString input, QString output);
    /// The sub-words of each line of the input.
    Routine FindWordsByLength(QString input, QString output);
    /// For each puzzle, what the input's line for its first word lists and its grid lacks.
    Routine FormatTurkishWords(QString input, QString output);
    /// Logs for each puzzle the words of all puzzles that its wheel allows and its grid lacks.
    Routine Test1();
    /// Orders the words of each proposed puzzle by how often the list uses them already.
    Routine CheckNewList(QString output);
};
