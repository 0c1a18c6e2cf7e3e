/*
 * Checks the word board by itself and then the search that fills it. The board tests fix its first
 * size and the cells where a word may start. The search tests step it until it is done or hopeless
 * and record each size it grows to, with a fixed random seed so that runs repeat.
 */
#include "support/printers.h"
#include "tools/layout/layout_search.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

using namespace testing;

namespace {
using Size = std::pair<int, int>;

/// The sizes that the board goes through until the search gives up.
QList<Size> sizesTried(const QStringList& words, LayoutSearch::Manner manner)
{
    QRandomGenerator random(1);
    LayoutSearch search(words, manner, random);
    QList<Size> sizes{{search.board().row, search.board().column}};
    // Either outcome ends the loop, so the check after it makes sure that the search gave up and
    // did not find a layout.
    while (!search.isDone() && !search.isHopeless()) {
        if (search.step() == LayoutSearch::Step::Grew)
            sizes.append({search.board().row, search.board().column});
    }
    EXPECT_FALSE(search.isDone());
    return sizes;
}
} // namespace

TEST(Layout, TheFirstBoardIsAsWideAsTheLongestWordAndHoldsEveryLetter)
{
    // One word of five letters gets 4 rows by 5 columns, one row fewer than its length, but never
    // less than one row. Six ABC and one AB have 20 letters, which 4 by 5 holds exactly; 10
    // letters outgrow 2 by 3 and get 3 by 4.
    const std::pair<QStringList, Size> cases[] = {
        {{"KALEM"}, {4, 5}},
        {{"O"}, {1, 1}},
        {{"ABC", "ABC", "ABC", "ABC", "ABC", "ABC", "AB"}, {4, 5}},
        {{"ABC", "ABC", "ABC", "A"}, {3, 4}},
    };
    for (const auto& [words, size] : cases) {
        WordBoard board;
        board.initBoardBounds(words);
        EXPECT_EQ(Size(board.row, board.column), size);
    }
}

TEST(Layout, AWordMayOnlyStartWhereItCrossesAndTouchesNothingElse)
{
    WordBoard board;
    // KALE fills row 1 from column 0, and KEL runs down column 0 from the same K to its L in row
    // 3. Positions are row first, then column.
    board.placeWordHorizantally("KALE", {1, 0});
    board.placeWordVertically("KEL", {1, 0});

    const auto starts = [&](const QString& word, bool isHorizontal) {
        return board.getAllStartPoing(word, isHorizontal, false);
    };
    EXPECT_THAT(starts("ELLE", false), ElementsAre(GridPosition{0, 2}, GridPosition{1, 3}));
    EXPECT_THAT(starts("LAM", true), ElementsAre(GridPosition{3, 0}));
    EXPECT_THAT(starts("AMA", false), IsEmpty()) << "it would run alongside KEL";
    EXPECT_THAT(starts("KAL", true), IsEmpty()) << "it would end right before a letter";
    EXPECT_THAT(starts("ALE", true), IsEmpty()) << "it would start right after a letter";
    EXPECT_THAT(starts("SU", true), IsEmpty()) << "it crosses nothing";
    // S would lie in the free cell above, but U would land on the E of KALE.
    EXPECT_FALSE(board.placeWordVertically("SU", {0, 3}));
}

TEST(Layout, AWordLongerThanAnyBoardIsGivenUpBeforeABoardIsMadeForIt)
{
    for (const int letters : {51, 100'000}) {
        QRandomGenerator random(1);
        const LayoutSearch search({QString(letters, 'A'), "ANA"}, LayoutSearch::Manner::Batch, random);
        EXPECT_TRUE(search.isHopeless());
        EXPECT_EQ(Size(search.board().row, search.board().column), Size(letters - 1, letters));
        // The size is worked out, but no cells are made: 100,000 letters would need about ten
        // thousand million of them.
        EXPECT_THAT(search.board().board, IsEmpty());
    }
}

TEST(Layout, TheBoardGrowsByItsRuleUntilTheSearchGivesUp)
{
    // The two short words can cross only at the one A, and there is room for one of them.
    const QStringList words = {"BCDEFGHA", "AXY", "AZW"};
    // Rows and columns take turns to grow by one. Batch starts with a row, Relayout below with a
    // column.
    const QList<Size> batch = sizesTried(words, LayoutSearch::Manner::Batch);
    EXPECT_THAT(batch.first(4), ElementsAre(Size(7, 8), Size(8, 8), Size(8, 9), Size(9, 9)));
    EXPECT_LT(batch.size(), 20);
    EXPECT_THAT(sizesTried(words, LayoutSearch::Manner::Relayout).first(4),
                ElementsAre(Size(7, 8), Size(7, 9), Size(8, 9), Size(8, 10)));
}
