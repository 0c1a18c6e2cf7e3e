/*
 * Opens the tutorial panel and, once it is open, plays a pointer animation again and again until
 * the panel is closed. The steps of a pass are chained through `onComplete`.
 */
#include "gameplay/dictionary/dictionary_tutorial.h"

#include "core/services/popups.h"
#include "gameplay/screens/game_manager.h"

void DictionaryTutorial::OpenDictionaryPanelInGame()
{
    sound().PlayButtonClick();
    gameManager().ActiveScreen = Screens::DictionaryTutorialPanel;
    openPopup(DictionaryTutorialPanel).onComplete([this] {
        callEvery(this, 1.5s, 3.5s, [this] { ShowSwipeWord(); });
    });
}

// One pass takes 0.5 + 0.3 + 0.85 + 0.5 = 2.15 s until the pointer is hidden.
void DictionaryTutorial::ShowSwipeWord()
{
    pointer->setCanvasPosition(from->canvasPosition());
    pointer->setScale(1.2);
    tween::scale(pointer, 1, 0.5s).ease(Ease::InExpo).onComplete([this] {
        tween::moveTo(pointer, to, 0.85s).delay(0.3s).onComplete([this] {
            callAfter(this, 0.5s, [this] { Localscalezero(); });
        });
    });
}

void DictionaryTutorial::CloseDictionaryPanel()
{
    stopRoutines(this);
    // Comes before the hiding, so that no running tween scales the pointer up again.
    tween::cancel(pointer);
    Localscalezero();
    Log::info("CloseDictionaryPanel");
    gameManager().ActiveScreen = Screens::Gameplayscreen;
    closePopup(DictionaryTutorialPanel);
}
