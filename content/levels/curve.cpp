/*
 * Sets how hard each level should be, as briefs of letters, words, whether a bonus word is needed
 * and the cost of a hard word. The table of stages fixes the curve over the game's sections;
 * briefsOfSection() finds the stage in force and pairs its columns by place. briefsOfWeek() has a
 * fixed list of its own, without bonus words.
 */
#include "curve.h"

#include "tools/validator/puzzle_checks.h"

#include <algorithm>
#include <array>

namespace levels {
namespace {

// Sections in a city. The table below mixes it with plain numbers and is in order only while it
// lies between 5 and 9.
constexpr int city = puzzlesPerCity / puzzlesPerSection;

/// Holds from its first section up to the next stage's.
struct Stage {
    int firstSection;
    // One number for each place in the section; a row with too few would be filled up with zeros,
    // without an error.
    std::array<int, puzzlesPerSection> letters;
    std::array<int, puzzlesPerSection> words;
    int hardWordCost;
};

// clang-format off
constexpr Stage stages[] = {
    {0,         {3, 3, 3, 4, 4, 4, 4, 4, 4}, {2, 2, 2, 2, 2, 3, 3,  3,  3},  1000},
    {1,         {4, 4, 4, 4, 4, 4, 4, 4, 4}, {2, 3, 3, 3, 3, 3, 3,  4,  4},  1000},
    {2,         {4, 4, 4, 4, 5, 5, 5, 5, 5}, {3, 3, 3, 3, 3, 4, 4,  4,  4},  1000},
    {3,         {4, 4, 5, 5, 5, 5, 5, 5, 5}, {3, 3, 4, 4, 4, 4, 4,  5,  5},  600},
    {5,         {4, 4, 5, 5, 5, 5, 5, 5, 5}, {3, 3, 4, 4, 4, 5, 5,  5,  5},  400},
    {1 * city,  {4, 4, 5, 5, 5, 5, 5, 5, 5}, {3, 4, 4, 4, 5, 5, 5,  5,  6},  120},
    {9,         {4, 5, 5, 5, 5, 5, 5, 5, 5}, {4, 4, 4, 5, 5, 5, 6,  6,  6},  90},
    {2 * city,  {4, 5, 5, 5, 5, 5, 6, 6, 6}, {4, 4, 5, 5, 5, 6, 6,  6,  7},  70},
    {3 * city,  {5, 5, 5, 5, 6, 6, 6, 6, 6}, {4, 5, 5, 6, 6, 6, 7,  7,  7},  60},
    {4 * city,  {5, 5, 5, 5, 6, 6, 6, 6, 6}, {4, 5, 5, 6, 6, 7, 7,  7,  8},  50},
    {5 * city,  {5, 5, 5, 6, 6, 6, 6, 6, 6}, {5, 5, 6, 6, 7, 7, 7,  8,  8},  45},
    {6 * city,  {5, 5, 5, 6, 6, 6, 6, 7, 7}, {5, 5, 6, 6, 7, 7, 8,  8,  9},  40},
    {8 * city,  {5, 5, 6, 6, 6, 6, 7, 7, 7}, {5, 6, 6, 7, 7, 8, 8,  9,  9},  35},
    {10 * city, {5, 5, 6, 6, 6, 7, 7, 7, 7}, {5, 6, 7, 7, 8, 8, 9,  9,  10}, 30},
    {13 * city, {5, 5, 6, 6, 6, 7, 7, 7, 7}, {5, 6, 7, 7, 8, 9, 9,  10, 11}, 25},
    {16 * city, {5, 6, 6, 6, 7, 7, 7, 7, 7}, {5, 6, 7, 8, 9, 9, 10, 10, 11}, 20},
    {19 * city, {5, 6, 6, 6, 7, 7, 7, 7, 7}, {5, 7, 7, 8, 9, 10, 10, 11, 12}, 20},
};
// clang-format on

} // namespace

QList<Brief> briefsOfSection(int section)
{
    // Section 4 lies past the row for 3 and before the row for 5, so it gets the row for 3;
    // anything beyond the last row keeps the last. The first row starts at 0, so the section must
    // not be negative, or there is no row to step back to.
    const Stage& stage = *std::prev(std::ranges::upper_bound(stages, section, {}, &Stage::firstSection));
    QList<Brief> briefs;
    for (int place = 0; place < puzzlesPerSection; ++place) {
        briefs.append({stage.letters[place], stage.words[place],
                       needsBonusWord(section * puzzlesPerSection + place), stage.hardWordCost});
    }
    return briefs;
}

QList<Brief> briefsOfWeek()
{
    // Newcomers play these too, so they lean on easy words more than the late cities do.
    constexpr int hardWordCost = 40;
    constexpr std::pair<int, int> lettersAndWords[] = {{5, 8}, {6, 8}, {7, 9}, {6, 8},
                                                       {7, 8}, {6, 9}, {7, 10}};
    QList<Brief> briefs;
    for (const auto& [letters, words] : lettersAndWords)
        briefs.append({letters, words, false, hardWordCost});
    return briefs;
}

} // namespace levels
