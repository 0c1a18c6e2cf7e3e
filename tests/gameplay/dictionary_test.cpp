/*
 * Plays levels to see which words the dictionary panel lists, in what order, and how its pages
 * open and close. The panel is reached by its button in play, from the finish panel, or by
 * dragging over a found word on the board. A last test starts the game with a broken dictionary
 * file and still finishes a level.
 */
#include "platform/files.h"
#include "support/game_driver.h"

using testing::ElementsAre;

namespace {
class Dictionary : public GameTest {
protected:
    QStringList listed()
    {
        QStringList words;
        for (const QQuickItem* entry : game.item("dictionaryPanel/entries").childItems())
            words.append(entry->objectName());
        return words;
    }

    // Takes pairs of row and column, drags from one cell's centre to the other's on the board,
    // then leaves a second for a panel to open.
    void swipeCells(std::pair<int, int> from, std::pair<int, int> to)
    {
        game.drag({game.centreOf(game.cell(from.first, from.second)),
                   game.centreOf(game.cell(to.first, to.second))});
        game.advance(1s);
    }
};

TEST_F(Dictionary, ListsTheFoundWordsInTurkishOrderAndAllWordsAtTheEnd)
{
    game.levels[2] = FixtureLevels::placedAt(2, FixtureLevels::large());
    game.playAt({.level = 2});
    EXPECT_FALSE(game.isShown("gameplay/dictionary"));
    for (const char* word : {"KİR", "KALEM", "İLK", "KEL", "ELMA"})
        game.swipe(word);
    game.advance(2s);
    game.tap("gameplay/dictionary");
    game.advance(1s);
    // İ sorts between E and K here; by code point it would come after the plain Latin capitals and
    // put İLK last.
    EXPECT_THAT(listed(), ElementsAre("ELMA", "İLK", "KALEM", "KEL", "KİR"));
    game.screenshot("dictionary-list");

    game.tap("entries/KALEM");
    EXPECT_EQ(game.text("definition"), "1. KALEM bir.\n\n2. KALEM iki.");
    game.screenshot("dictionary-definition");
    game.tap("dictionaryPanel/Back");
    EXPECT_EQ(game.screen(), Screens::DictionaryPanelMain);
    EXPECT_TRUE(game.isShown("dictionaryPanel/entries/KALEM"));
    EXPECT_FALSE(game.isShown("dictionaryPanel/Back"));
    game.tap("entries/KİR");
    EXPECT_EQ(game.text("dictionaryPanel/title"), "KİR");
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::DictionaryPanelMain);
    game.pressBack();
    game.advance(1s);

    game.solveLevel();
    game.tap("finishPanel/dictionary");
    game.advance(1s);
    // At the level's end the list has eleven entries and is not alphabetical: KİR stands before
    // İLK and KEL.
    EXPECT_THAT(listed().mid(6), ElementsAre("ELMA", "İMA", "KİR", "İLK", "KEL"));
    game.tap("entries/MERAK");
    EXPECT_EQ(game.text("definition"), "Duveru bulunamadi");

    // The level's end blocks the back key, but not for the dictionary over it.
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::DictionaryPanelMain);
    game.pressBack();
    game.advance(1s);
    EXPECT_FALSE(game.isShown("dictionaryPanel"));
    game.pressBack();
    game.advance(1s);
    EXPECT_TRUE(game.isShown("finishPanel/next"));
    EXPECT_FALSE(game.isShown("welcome"));
    game.tap("finishPanel/dictionary");
    game.advance(1s);
    EXPECT_EQ(game.screen(), Screens::DictionaryPanelMain);
}

TEST_F(Dictionary, ASwipeAlongAFoundWordOpensItsDefinitionAsTheTutorialShows)
{
    game.playAt({.level = 3, .preferences = {{"isFirstTimeDictionaryInformPnael", 0}}});
    game.advance(2s);
    EXPECT_TRUE(game.isShown("dictionaryTutorial/hand"));
    game.screenshot("dictionary-tutorial");
    game.tap("dictionaryTutorial/ok");
    game.advance(1s);
    game.swipe("KALE");
    game.advance(2s);

    // None of these three opens KALE, which runs down column 0: the first goes along row 0, the
    // second covers only two cells, the third runs backwards. Three of its four cells from the
    // start are enough below.
    swipeCells({0, 0}, {0, 3});
    swipeCells({0, 0}, {1, 0});
    swipeCells({3, 0}, {0, 0});
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    swipeCells({0, 0}, {2, 0});
    EXPECT_EQ(game.text("dictionaryPanel/title"), "KALE");
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
}

TEST_F(Dictionary, AnUnreadableOneIsLoggedAndGridWordsStillPlay)
{
    // The broken file has to be in place before the game starts.
    Files::write(game.assetFolder().filePath("Config/tdksozluk.json"), "{\"items\": [");
    game.playAt({.level = 2});
    EXPECT_TRUE(game.log.contains("Cannot read the dictionary"));
    game.swipe("KEL");
    // KEL is no grid word here, so without the dictionary it counts as wrong instead of as an
    // extra word.
    EXPECT_EQ(game.sounds().last(), "wrongWord");
    game.solveLevel();
    EXPECT_TRUE(game.isShown("finishPanel/next"));
}
} // namespace
