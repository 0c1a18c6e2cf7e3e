/*
 * Checks the sizes and colours computed for a level's grid, then opens boards of 64 shapes in
 * three windows and compares rectangles on screen, so that no board runs under the controls around
 * it.
 */
#include "core/progress/game_data_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_rules.h"
#include "support/game_driver.h"

namespace {
TEST(BoardRules, CellsAndColoursAreMeasuredAndReadAsIntended)
{
    // 900 / 6.5 is about 138.5, so here the height limits the cell; in the next case the width
    // does, with 1000 / 6.5.
    EXPECT_NEAR(measureGrid({1000, 900}, 6, 5).cellSide, 138.5, 0.1);
    EXPECT_NEAR(measureGrid({1000, 900}, 3, 5).cellSide, 1000 / 6.5, 0.1);
    EXPECT_EQ(measureGrid({1000, 900}, 6, 6).spacing, QSizeF(6, 3));

    EXPECT_EQ(parseLevelColor("e2543e"), QColor(0xe2, 0x54, 0x3e));
    EXPECT_EQ(parseLevelColor("#e2543e80"), QColor(0xe2, 0x54, 0x3e, 0x80));
    EXPECT_EQ(parseLevelColor("mor"), QColor(Qt::black));
}

using Boards = GameTest;

TEST_F(Boards, OfEverySizeFitAboveTheWheelInEveryWindow)
{
    constexpr int sides = 8;
    for (int i = 0; i < sides * sides; ++i) {
        Puzzle& level = game.levels[i + 1];
        level.rowCount = 3 + i / sides;
        level.columnCount = 3 + i % sides;
        // The words occupy the first and the last cell of the grid, because both corners are
        // measured below; MAL starts three columns before the edge and so ends in the last one.
        level.PuzzleWords = {{0, 0, "KEL", true}, {level.rowCount - 1, level.columnCount - 3, "MAL", true}};
    }
    game.playAt({.level = 70});
    const auto area = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };

    for (const QSize window : {QSize(540, 960), QSize(540, 1200), QSize(720, 960)}) {
        game.window().resize(window);
        for (int index = 1; index <= sides * sides; ++index) {
            const Puzzle& level = game.levels[index];
            progress().setCurrentPuzzleIndex(index);
            levelManager().OpenLevel();
            game.advance(0.4s);
            // The room keeps the gameplay item's sides, but reaches only from the shop's lower
            // edge to the bubble's upper one.
            QRectF room = area(game.item("gameplay"));
            room.setTop(area(game.item("shop")).bottom());
            room.setBottom(area(game.item("bubble")).top());
            const QRectF board =
                area(*game.cell(0, 0)) | area(*game.cell(level.rowCount - 1, level.columnCount - 1));
            EXPECT_TRUE(room.contains(board))
                << level.rowCount << " x " << level.columnCount << " in " << window.height();
            EXPECT_FALSE(board.intersects(area(game.item("randomHint"))));
        }
    }
}
} // namespace
