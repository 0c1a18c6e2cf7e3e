#include "support/tools_driver.h"
#include "tools/words/dictionary_gaps.h"
#include "tools/words/letters.h"
#include "tools/words/word_lists.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int sourceWords = 7000;
constexpr int poolWords = 21000;

/// From the press of the button until the file is written and the log pane has the lines.
void subwords_s(benchmark::State& state)
{
    ToolsDriver tools;
    tools.usesShippedContent = true;
    tools.open("wordListsTab");

    QStringList pool = readDictionaryKeys().value_or(QSet<QString>()).values();
    pool.sort();
    std::ranges::stable_sort(pool, std::greater{}, &QString::size);
    // The longest words, and no anagrams among them, which the job would skip.
    QMap<QString, QString> source;
    for (qsizetype index = 0; index < pool.size() && source.size() < sourceWords; ++index)
        source.insert(sortedLetters(pool[index]), pool[index]);
    // The dictionary is a few words short of the full size, so some stand twice.
    pool = (pool + pool).mid(0, poolWords);
    tools.writeFile("MergedAndFilteredWordList.txt", asLines(pool));
    tools.writeFile("Word5.txt", asLines(source.values()));

    for (auto _ : state)
        tools.tap("subWordLists");

    if (linesOf(tools.readFile("LListof5Word.txt")).size() < sourceWords * 0.9)
        state.SkipWithError("the job did not write its lists");
}
} // namespace

BENCHMARK(subwords_s)->Unit(benchmark::kSecond)->Iterations(3);
