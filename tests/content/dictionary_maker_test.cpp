/*
 * Hands short lists of senses to makeEntries and checks the map of capitalised words to
 * definitions that comes back. The tests cover which words are kept, how their senses are joined,
 * and what the edits take out or refuse.
 */
#include "dictionary/entries.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace testing;
using dictionary::Edits;
using dictionary::makeEntries;
using dictionary::Sense;

namespace {
// Without a synset the id is made of spelling and number, as "dam2" for the second sense of "dam",
// so the senses of a test stay distinct.
Sense sense(const QString& spelling, int number, const QString& definition, const QString& synset = {})
{
    return {spelling, number, synset.isEmpty() ? spelling + QString::number(number) : synset, definition};
}
} // namespace

TEST(DictionaryMaker, KeysAreTurkishCapitalsOfTwoToSevenLettersWithTheCircumflexesFolded)
{
    // Of eleven words six stay. "o" is too short, "kırtasiye" too long with nine letters, and "su
    // topu" and "an'ka" hold more than letters; "kg" goes too, despite its two letters.
    const QMap<QString, QString> entries = makeEntries(
        {sense("ılık", 1, "Ne sıcak ne soğuk"), sense("incir", 1, "Bir meyve"),
         sense("kâğıt", 1, "Yazı yazılan yaprak"), sense("îmâ", 1, "Dolaylı anlatma"),
         sense("mahkûm", 1, "Cezaya çarptırılmış"), sense("su", 1, "Bir sıvı"), sense("o", 1, "Tek harf"),
         sense("kırtasiye", 1, "Yazı gereçleri"), sense("su topu", 1, "Bir oyun"), sense("kg", 1, "Kilogram"),
         sense("an'ka", 1, "Bir kuş")},
        {});
    EXPECT_THAT(entries.keys(), UnorderedElementsAre("ILIK", "İNCİR", "KAĞIT", "İMA", "MAHKUM", "SU"));
}

TEST(DictionaryMaker, LeavesOutNamesAndRudeWordsButKeepsTheDecentSensesOfAWord)
{
    Edits edits;
    // Edits name words by their capital keys. "Ankara" and "Türk" both start with a capital, but
    // only the one listed as capitalised survives.
    edits.droppedWords = {"PİÇ", "MOSKOVA"};
    edits.capitalisedWords = {"TÜRK"};
    edits.droppedSenses = {{"KARI", {"wife"}}};
    const QMap<QString, QString> entries = makeEntries(
        {sense("Ankara", 1, "Türkiye'nin başkenti"), sense("Türk", 1, "Türk halkından kimse"),
         sense("çankaya", 1, "Ankara iline bağlı ilçelerden biri"), sense("moskova", 1, "Rusya'nın başkenti"),
         sense("piç", 1, "Bir sövgü"), sense("karı", 1, "Kadın", "wife"), sense("karı", 2, "Bir kar türü"),
         sense("fe", 1, "Demirin atom simgesi")},
        edits);
    EXPECT_THAT(entries.keys(), UnorderedElementsAre("TÜRK", "KARI"));
    // The sense that remains was number 2 and is numbered afresh from 1.
    EXPECT_EQ(entries["KARI"], "1. Bir kar türü.");
}

TEST(DictionaryMaker, NumbersTheSensesSoThatOnlyEachNumberStartsAParagraph)
{
    // The senses come out of order and are sorted by number; "dâm" folds into the same key and
    // follows as the fourth.
    const QMap<QString, QString> entries =
        makeEntries({sense("dam", 2, "Dansta kavalyenin eşi"), sense("dam", 1, "Evin üstü , çatı"),
                     sense("dam", 3, "10 metre uzunluğunda bir ölçü"), sense("dâm", 1, "Tuzak"),
                     sense("kar", 1, "Yağan 2 cm su")},
                    {});
    EXPECT_EQ(
        entries["DAM"],
        "1. Evin üstü, çatı.<br> 2. Dansta kavalyenin eşi.<br> 3.\u00a010 metre uzunluğunda bir ölçü.<br> 4. Tuzak.");
    // A digit inside a sense gets a no-break space before it, so it cannot pass for the number of
    // a new sense.
    EXPECT_EQ(entries["KAR"], "1. Yağan\u00a02 cm su.");
}

TEST(DictionaryMaker, RefusesAnEditThatNamesASenseItsWordLacks)
{
    Edits edits;
    // The only sense here has the id "kar1", so the edit matches nothing and must throw.
    edits.droppedSenses = {{"KAR", {"TUR10-9"}}};
    EXPECT_THROW(makeEntries({sense("kar", 1, "Yağan su")}, edits), std::runtime_error);
}
