#include "support/tools_driver.h"

using namespace testing;

using Workshop = ToolsTest;

TEST_F(Workshop, ShowsEveryPageOverTheShippedLevels)
{
    tools.usesShippedContent = true;
    tools.open();
    EXPECT_THAT(tools.text("dataFolder").toStdString(), HasSubstr(tools.dataFolder().path().toStdString()));

    tools.tap("listChoice");
    for (int city = 0; city < 20; ++city)
        tools.pressKey(Qt::Key_Down);
    tools.screenshot("tools-lists");
    tools.pressKey(Qt::Key_Return);
    tools.tap("record4");
    tools.runJob("nextPuzzle");
    EXPECT_TRUE(tools.text("record5").startsWith("1086 "));
    EXPECT_TRUE(tools.item("record5").property("highlighted").toBool());
    tools.screenshot("tools-authoring");

    tools.tap("validatorTab");
    for (const char* run : {"runDailyTests", "runAllTests"}) {
        tools.log.clear();
        tools.runJob(run);
        EXPECT_EQ(tools.log.lines().join("").count("== PASSED =="), 11) << run;
    }
    tools.screenshot("tools-validator");
    tools.runJob("togglePositions");
    tools.screenshot("tools-positions");
    tools.tap("importerTab");
    tools.tap("import");
    tools.screenshot("tools-importer");
    tools.tap("wordListsTab");
    tools.tap("setExtraWords");
    tools.advance(0.3s);
    EXPECT_TRUE(tools.isShown("jobBar"));
    EXPECT_THAT(tools.text("jobCaption").toStdString(), EndsWith(" of 54"));
    tools.screenshot("tools-word-lists");
}
