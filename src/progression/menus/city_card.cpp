#include "progression/menus/city_card.h"

#include "core/progress/game_data_controller.h"
#include "engine/spawn.h"
#include "gameplay/level/level_rules.h"
#include "progression/menus/main_menu_button.h"

void CityCard::setUp(int city)
{
    const int firstIndex = city * puzzlesPerCity;
    const QList<Puzzle> puzzles = progress().puzzleList.mid(firstIndex, puzzlesPerCity);
    const int passed = progress().highestPuzzleIndex().Value() - firstIndex;

    setObjectName(puzzles.first().puzzleUpperLevel);
    setText(puzzles.first().puzzleUpperDisplay);
    setColor(parseLevelColor(puzzles.first().LevelColor));
    setNumber(city + 1);
    setPuzzleCount(int(puzzles.size()));
    setSolvedCount(std::clamp(passed, 0, puzzleCount()));
    if (passed < 0)
        setPoster(puzzles.first().puzzleLevel);

    QString section;
    for (const Puzzle& puzzle : puzzles) {
        if (std::exchange(section, puzzle.puzzleLevel) == puzzle.puzzleLevel)
            continue;
        const QVariantMap properties = {{"puzzleLevelName", section},
                                        {"text", puzzle.sectionTitle()},
                                        {"color", parseLevelColor(puzzle.LevelColor)}};
        spawn<MainMenuButton>(m_sectionButton, m_sections, properties)->appear();
    }
}
