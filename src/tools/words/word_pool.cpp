/*
 * Finds the entries of a word list that given letters can spell. The constructor works out a
 * 64-bit mask for each entry, and a search compares masks before it calls the exact test.
 */
#include "tools/words/word_pool.h"

#include "tools/words/letters.h"

namespace {
/// Two letters may share a bit; that only lets a few more entries through to the exact test.
quint64 letterBits(const QString& word)
{
    quint64 bits = 0;
    for (const QChar letter : word)
        bits |= quint64(1) << letter.unicode() % 64;
    return bits;
}
} // namespace

WordPool::WordPool(QStringList words) : m_words(std::move(words))
{
    // The masks stand in the order of the words, so one index serves both.
    std::ranges::transform(std::as_const(m_words), std::back_inserter(m_letterBits), letterBits);
}

QStringList WordPool::spelledFrom(const QString& letters) const
{
    const quint64 otherLetters = ~letterBits(letters);
    const quint64* bits = m_letterBits.data();
    QStringList found;
    for (qsizetype index = 0, count = size(); index < count; ++index) {
        // The letters "AB" set bits 1 and 2, so an entry with a C, bit 3, is passed over. Masks do
        // not count repeats: "AAB" still reaches the exact test.
        if (!(bits[index] & otherLetters) && isStringContainsOtherString(letters, m_words[index]))
            found.append(m_words[index]);
    }
    return found;
}

QStringList WordPool::subWordsOf(const QString& word) const
{
    QStringList found = spelledFrom(word);
    found.removeOne(word);
    return found;
}
