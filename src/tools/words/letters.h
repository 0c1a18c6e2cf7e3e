#pragma once

#include <QString>

class QRandomGenerator;

/// Whether the word can be spelled from the letters, each used at most once. Case and accents count.
bool isStringContainsOtherString(QStringView letters, QStringView word);

/// The letters by character code: the same text for all anagrams of a word.
QString sortedLetters(QString word);

/// The letters in a random order, each order as likely as any other.
QString shuffledLetters(QString letters, QRandomGenerator& random);
