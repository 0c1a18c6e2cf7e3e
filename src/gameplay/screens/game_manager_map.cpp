// The screen controller's ways into and out of the level map.

#include "gameplay/screens/game_manager.h"

#include "core/core_links.h"
#include "core/services/sound_manager.h"
#include "gameplay/level/level_manager.h"
#include "progression/menus/level_map.h"

// Reached from the welcome screen and from a section's list. Closing the welcome screen also stops
// an opening still in progress, which would otherwise go on to make itself the active screen.
void GameManager::OpenMainLevelPanel()
{
    sound().PlayButtonClick();
    SettingsButtonInMainScreen->setScale(1);
    levelManager().leaveLevel();
    CloseWellcomeScreen();

    const Puzzle* level = coreLinks().levelOnBoard();
    if (level)
        sound().PlayGameMenuBG();
    ActiveScreen = Screens::MainLevelScreen;
    levelMap().showCities(level);
}

void GameManager::OpenSubLevelPanel(const QString& section)
{
    levelManager().leaveLevel();
    ActiveScreen = Screens::SubLevelScreen;
    sound().PlayGameMenuBG();
    levelMap().showSection(section);
}

// Asks the map itself which list is open, not `ActiveScreen`: the cities lead to the welcome
// screen, a section leads back to the cities.
void GameManager::BackButtonOnMainMenuPanel()
{
    sound().PlayButtonClick();
    if (levelMap().isMainLevelPanelOpened)
        leaveLevelMap();
    else
        OpenMainLevelPanel();
}

void GameManager::LevelMenuToGamePlay()
{
    levelMap().hide();
}

void GameManager::leaveLevelMap()
{
    levelMap().hide();
    OpenWellcomeScreen();
}
