/*
 * Fills a city's card from its stretch of the puzzle list, with a button per section, and shows
 * how far the player has come in it. setUp fixes the first index and the puzzle count that
 * showSolved relies on, so it has to come before appear.
 */
#include "progression/menus/city_card.h"

#include "core/progress/game_data_controller.h"
#include "engine/spawn.h"
#include "gameplay/level/level_rules.h"
#include "progression/menus/main_menu_button.h"

void CityCard::setUp(int city)
{
    m_firstIndex = city * puzzlesPerCity;
    // The last city may get fewer puzzles, but there must be at least one, as first() is called
    // below.
    const QList<Puzzle> puzzles = progress().puzzleList.mid(m_firstIndex, puzzlesPerCity);

    setObjectName(puzzles.first().puzzleUpperLevel);
    setText(puzzles.first().puzzleUpperDisplay);
    setColor(parseLevelColor(puzzles.first().LevelColor));
    setNumber(city + 1);
    setPuzzleCount(int(puzzles.size()));
    showSolved();

    QString section;
    for (const Puzzle& puzzle : puzzles) {
        // The exchange stores this puzzle's section and returns the one before, so a button is
        // made just where the section changes.
        if (std::exchange(section, puzzle.puzzleLevel) == puzzle.puzzleLevel)
            continue;
        const QVariantMap properties = {{"puzzleLevelName", section},
                                        {"text", puzzle.sectionTitle()},
                                        {"color", parseLevelColor(puzzle.LevelColor)}};
        spawn<MainMenuButton>(m_sectionButton, m_sections, properties);
    }
}

void CityCard::showSolved()
{
    // For a card starting at index 40, a highest index of 43 gives 3 solved. An index of 38 gives
    // -2, shown as 0 solved with the first section's name as poster.
    const int passed = progress().highestPuzzleIndex().Value() - m_firstIndex;
    setSolvedCount(std::clamp(passed, 0, puzzleCount()));
    setPoster(passed < 0 ? progress().puzzleList.at(m_firstIndex).puzzleLevel : QString());
}

void CityCard::appear()
{
    showSolved();
    for (QQuickItem* item : m_sections->childItems()) {
        if (auto* section = qobject_cast<MainMenuButton*>(item))
            section->appear();
    }
}
