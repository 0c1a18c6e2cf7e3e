/*
 * Drives the word list jobs of the tools through their page: a test puts text files into the data
 * folder, runs a job by its button, then compares the files it wrote and the lines it logged. The
 * fixture supplies two small levels, which a test may replace or change before it opens the page.
 * The jobs hand their results on through files in that folder, so the order in which they run
 * matters.
 */
#include "platform/files.h"
#include "support/tools_driver.h"
#include "tools/words/word_lists.h"
#include "tools/words/word_pool.h"

using namespace testing;

// A word fits if the given word has its letters often enough: KALEM has one A and one E, so LAMBA
// and MELEK fall out. Matching respects case, which excludes kel. KALEM stands twice in the pool
// and one of the two is left out, so a single one remains in the result.
TEST(SubWords, AreSpelledFromTheWordsLettersAndLeaveItOutOnce)
{
    const WordPool pool({"KALEM", "ELMA", "KEL", "KALE", "LAMBA", "MELEK", "KALEM", "kel"});
    EXPECT_THAT(pool.subWordsOf("KALEM"), ElementsAre("ELMA", "KEL", "KALE", "KALEM"));
    EXPECT_THAT(WordPool({"ıq", "ğş"}).subWordsOf("qqşş"), IsEmpty());
}

class WordLists : public ToolsTest {
protected:
    // The expected texts below rest on these two levels: MAÇ, ÇAM in the first, and KALEM, KALE,
    // ELMA with the bonus word LAM in the second.
    WordLists()
    {
        tools.levels = {FixtureLevels::placedAt(0, FixtureLevels::tutorial()),
                        FixtureLevels::placedAt(1, FixtureLevels::withBonusWord())};
    }

    void runChain()
    {
        // The order is fixed, because a step works on what an earlier one left: the merged list,
        // then the filtered one, then the words of one length, then their sub-words.
        for (const char* step : {"merge", "clean", "oneLength", "subWordLists"})
            tools.runJob(step);
    }
};

TEST_F(WordLists, TheChainReadsWindowsLineEndsAndTakesNoEmptyLineAsAWord)
{
    tools.open("wordListsTab");
    tools.writeFile("tr1.txt", "kalem\r\nsu\r\n\r\nkâğıt\r\nmakarna\r\nkırtasiye\r\nelma\r\n");
    tools.writeFile("tr2.txt", "melak\nkel\nan'ka\nmillî\nelma\n");
    runChain();

    // The words of tr2.txt come first. From tr1.txt the empty line, su with two letters and
    // kırtasiye with nine are dropped, while makarna with seven stays. Merging does not remove
    // duplicates, so elma appears twice.
    EXPECT_EQ(tools.readFile("MergedList.txt"),
              "melak\nkel\nan'ka\nmillî\nelma\nkalem\nkâğıt\nmakarna\nelma\n");
    // Cleaning takes out the apostrophe and the circumflexes (an'ka becomes anka, kâğıt becomes
    // kağıt) and keeps the first elma.
    EXPECT_EQ(tools.readFile("MergedAndFilteredWordList.txt"),
              "melak\nkel\nanka\nmilli\nelma\nkalem\nkağıt\nmakarna\n");
    EXPECT_EQ(tools.readFile("Word5.txt"), "melak\nmilli\nkalem\nkağıt\n");
    // melak and kalem have the same letters and share one line, headed by the one that comes
    // first. milli and kağıt have no other word within their letters and get no line.
    EXPECT_EQ(tools.readFile("LListof5Word.txt"), "melak, kel, elma, kalem\n");

    tools.log.clear();
    tools.runJob("compare");
    // The first two log lines are skipped. tr1.txt counts 6 words without its empty line and
    // tr2.txt counts 5; elma is in both, which leaves 6 - 1 = 5 words that are listed as the
    // difference.
    EXPECT_THAT(tools.log.lines().mid(2),
                ElementsAre("File 1 length :6", "File 2 length :5", "Diff length :5", "kalem", "su", "kâğıt",
                            "makarna", "kırtasiye", "elma == elma", "End..."));
}

TEST_F(WordLists, AMissingListIsNamedAndReadsAsEmpty)
{
    tools.open("wordListsTab");
    tools.runJob("merge");
    const QString path = tools.dataFolder().filePath("tr1.txt");
    EXPECT_THAT(tools.log.lines(), IsSupersetOf({"filePath " + path, "not exist..." + path}));
    EXPECT_EQ(tools.readFile("MergedList.txt"), "");
}

TEST_F(WordLists, TheChainRunsOnTheStemsOfASpellingDictionary)
{
    const std::optional<QByteArray> hunspell = Files::read("/usr/share/hunspell/tr_TR.dic");
    ASSERT_TRUE(hunspell) << "This test needs the package hunspell-tr";
    // The first line of a .dic file holds the number of entries, and a slash separates a stem from
    // its affix flags, so both are cut away.
    QStringList stems = linesOf(*hunspell).mid(1);
    for (QString& stem : stems)
        stem = stem.section('/', 0, 0);
    tools.open("wordListsTab");
    tools.writeFile("tr1.txt", asLines(stems));
    tools.type("len", "4");
    runChain();

    const QStringList lists = linesOf(tools.readFile("LListof4Word.txt"));
    EXPECT_GT(lists.size(), 1000);
    // Finds the line headed by a four-letter word made of k, a, l and e that also lists kel. Words
    // with the same letters share a line, so one match is expected, whichever of them heads it.
    // leke needs two e's and must not be in it.
    const QStringList ofKale = lists.filter(QRegularExpression("^[kale]{4},.* kel\\b")).filter("kale");
    ASSERT_EQ(ofKale.size(), 1);
    EXPECT_THAT(trimmedEntriesOf(ofKale.first()),
                AllOf(IsSupersetOf({"kale", "kal", "ela"}), Not(Contains("leke"))));
}

TEST_F(WordLists, EachJobWritesItsFile)
{
    // Holds six different words once the repeated mela is counted once, hence "allwords count 6"
    // below.
    const QString pool = "kalem,mela\r\nçam\r\n\r\nmelek,kale,kel,mela\r\n";
    // Words that the puzzle already has are not extras. From the pool, KALEM's letters also spell
    // MELA and KEL, while MELEK fails on its second E. MAÇ gains nothing, since ÇAM is in its
    // puzzle, but its line is still written.
    const QString extraWords = "MAÇ, ÇAM => \nKALEM, KALE, ELMA, LAM => MELA, KEL\n";
    // A row is one run of a job: the files it finds, the files it must leave and a line it must
    // log. In the formatWords row, the line that starts with kalem yields KEL, MAL: ELMA is in the
    // puzzle already, and the empty entry and the second kel are dropped.
    const struct {
        QString button;
        QMap<QString, QString> inputs;
        QMap<QString, QString> outputs;
        QString logLine = "End...";
    } jobs[] = {
        {"printWords", {}, {{"output.txt", "MAÇ, ÇAM, \nKALEM, KALE, ELMA, (LAM), \n"}}},
        {"firstWords", {}, {{"output.txt", "MAÇ\nKALEM\n"}}},
        {"allWords", {}, {{"output.txt", "MAÇ,ÇAM,KALEM,KALE,ELMA,LAM\n"}}},
        {"levelNames", {}, {{"output.txt", "1. istanbul1 GALATA 1\n2. istanbul1 GALATA 2\n"}}},
        {"setExtraWords",
         {{"ikisehirtumkelimeler.txt", pool}},
         {{"ikisehirtumkelimelerout.txt", extraWords}},
         "allwords count 6"},
        {"extraWords", {{"input.txt", pool}}, {{"output.txt", extraWords}}, "all words MELA, KALE, KEL"},
        {"formatWords",
         {{"input.txt", "kale [el]\r\nkalem [ kel, elma,, mal, kel ]\r\n"}},
         {{"output.txt", "==MAÇ, ÇAM\nKEL, MAL==KALEM, KALE, ELMA, LAM\n"}},
         "KALEM,KEL,ELMA,,MAL,KEL start with KALEM"},
        {"pairWords", {{"input.txt", "ÇAM,KEL"}}, {{"output.txt", ""}}, "KALEM, KALE, ELMA, LAM => KEL"},
        {"subWords",
         {{"input.txt", "KALE\r\nSU\r\n"}, {"Deleted7extendedlist.txt", "KEL\r\n\r\nKALE\r\nELA\r\n"}},
         {{"output.txt", "KALE, KEL, ELA\n"}},
         "lines2.Count :3"},
        {"deleteWords",
         {{"removel_list.txt", "B\r\n"}, {"_7extendedlist.txt", "A\r\nB\r\nC\r\nA\r\n"}},
         {{"output.txt", "A\nC\n"}},
         "diff.Count :2"},
        {"fileDictionaryGaps",
         {{"amsterdamvehongkongbutunhepsi.txt", "MAÇ,SU\r\nKALE\r\nSU\r\n"}},
         {{"amsterdamvehongkongdahilolmayanlar.txt", "SU"}},
         "SU yok"},
        {"unusedWords", {{"AllWordIntoFile.txt", "KALE,KEL,MAL\n"}}, {{"farkvar.txt", ""}}, "KALEM:KEL,MAL"},
    };
    tools.open("wordListsTab");
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.button.toStdString());
        for (const auto& [name, text] : job.inputs.asKeyValueRange())
            tools.writeFile(name, text);
        // Without this, the "End..." of an earlier job would satisfy the check of a later one. The
        // files do stay between the jobs, so a row has to write the inputs it depends on.
        tools.log.clear();
        tools.runJob(job.button);
        for (const auto& [name, text] : job.outputs.asKeyValueRange())
            EXPECT_EQ(tools.readFile(name), text);
        EXPECT_THAT(tools.log.lines(), Contains(job.logLine));
    }

    tools.tap("authoringTab");
    tools.tap("listDictionaryGaps");
    EXPECT_EQ(tools.readFile("sonikisehirolmayanlar.txt"), "");
}

TEST_F(WordLists, ACountOfTenOrMoreIsCutOffWhole)
{
    tools.levels = FixtureLevels::regularList();
    tools.open("wordListsTab");
    tools.writeFile("NewList.txt", "KALE, SU, MAÇ\r\n");
    tools.runJob("checkNewList");
    // Words are ordered by rising count. In the second file the prefix goes up to and including
    // the colon: cutting a fixed two characters would turn 53:KALE into :KALE.
    EXPECT_EQ(tools.readFile("output.txt"), "0:SU,1:MAÇ,53:KALE\n");
    EXPECT_EQ(tools.readFile("CheckedWithoutCount.txt"), "SU,MAÇ,KALE\n");
}

TEST_F(WordLists, APuzzleWithoutWordsStopsAJobThatNeedsItsFirst)
{
    // The first level keeps its words, so the jobs have to stop at the second one.
    tools.levels[1].PuzzleWords.clear();
    tools.open("wordListsTab");
    for (const char* job : {"extraWords", "formatWords", "unusedWords", "firstWords"}) {
        tools.runJob(job);
        EXPECT_TRUE(tools.log.lines().last().endsWith(" has no words")) << job;
    }
    // "(missing)" stands for a file that does not exist: firstWords has a word for the first
    // level, yet it writes no partial result.
    EXPECT_EQ(tools.readFile("output.txt"), "(missing)");
}

TEST_F(WordLists, AFileNameLeadsNeitherOutOfTheDataFolderNorToThePlayersProgress)
{
    tools.open("wordListsTab");
    tools.writeFile("preferences.json", "{}");
    // Covers a relative and an absolute path out of the folder, a file inside it that is not an
    // authoring file, and no name.
    for (const QString& name :
         QStringList{"../out.txt", tools.dataFolder().filePath("../out.txt"), "preferences.json", ""}) {
        tools.type("outputFile", name);
        tools.tap("printWords");
        EXPECT_TRUE(
            tools.log.lines().last().endsWith("is not the name of an authoring file in the data folder"));
    }
    tools.close();
    EXPECT_EQ(tools.readFile("../out.txt"), "(missing)");
    EXPECT_EQ(tools.readFile("preferences.json"), "{}");
    // The refused names must not have created a file under some other name either.
    EXPECT_THAT(tools.dataFolder().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("preferences.json"));
}
