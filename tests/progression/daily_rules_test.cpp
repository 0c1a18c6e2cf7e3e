#include "progression/daily/month_record.h"
#include "progression/daily/stamp_rules.h"
#include "support/game_driver.h"

namespace {
QList<PuzzleWord> wordsOf(const QString& texts)
{
    QList<PuzzleWord> words;
    for (const QString& text : texts.split(' '))
        words.append({.word = text});
    return words;
}

// The rules draw on the running game's chance, culture and tunables.
class DailyRules : public GameTest {
protected:
    DailyRules() { game.startAt({}); }
};

TEST_F(DailyRules, StarsTakeAQuarterAHalfAndThreeQuartersOfTheWords)
{
    const std::pair<int, StarThresholds> cases[] = {
        {4, {1, 2, 3}}, {7, {1, 3, 6}}, {10, {2, 5, 8}}, {12, {3, 6, 9}}};
    for (const auto& [words, thresholds] : cases)
        EXPECT_EQ(starThresholds(words), thresholds) << words;
}

TEST_F(DailyRules, AGiftIsDueOnlyOnTheDayThatItsThresholdIsPassed)
{
    const std::array<int, 3> cases[] = {{3, 6, 25},    {2, 4, noGift}, {5, 8, noGift},  {14, 15, 50},
                                        {28, 31, 100}, {49, 52, 500},  {52, 52, noGift}};
    for (const auto& [before, after, coins] : cases)
        EXPECT_EQ(giftBetween(before, after), coins) << before << " to " << after;
}

TEST_F(DailyRules, TheFirstLetterTellsAShortestWordFromTheOthers)
{
    const struct {
        const char* words;
        LetterChoice previous;
        LetterChoice expected;
    } cases[] = {
        {"ATA KALEM ARZ ARI", {}, {0, 1}},
        // Ç comes before D in the Turkish alphabet, though not in Unicode.
        {"DAL DAR ÇAM", {}, {2, 0}},
        {"AKS AKI BAL CAM CAN", {}, {2, 0}},
        // Three words allow three positions, and these differ only in the fourth.
        {"KALEMLİK KARA KARE KARI", {2, 3}, {2, 3}},
        {"KALEMLİK KARA KARE KARI", {9, 2}, {0, 2}},
    };
    for (const auto& [words, previous, expected] : cases)
        EXPECT_EQ(chooseFirstLetter(wordsOf(words), previous), expected) << words;

    EXPECT_EQ(chooseFirstLetter(wordsOf("KALEM KEL ELA"), {}).indexofword, 2);
    // Pairs all the way, so the search runs off the end of the words.
    EXPECT_EQ(chooseFirstLetter(wordsOf("KALEM AL AL EL EL"), {3, 1}).indexofword, 0);
}
} // namespace
