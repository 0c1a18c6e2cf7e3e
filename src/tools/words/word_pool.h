#pragma once

#include <QStringList>

#include <vector>

/// A list of words, prepared for many searches.
class WordPool {
public:
    explicit WordPool(QStringList words);

    qsizetype size() const { return m_words.size(); }

    /// The entries that can be spelled from the letters, in their order, repeats too.
    QStringList spelledFrom(const QString& letters) const;
    /// The same without the word itself, which is left out once.
    QStringList subWordsOf(const QString& word) const;

private:
    QStringList m_words;
    /// A bit for each letter of an entry, which rules out nearly all entries in one step.
    std::vector<quint64> m_letterBits;
};
