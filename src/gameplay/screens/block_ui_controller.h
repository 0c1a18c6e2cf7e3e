#pragma once

#include "core/services/singletons.h"
#include "engine/node.h"

/// Greys out parts of the interface, to keep the player's attention on one thing at a time.
class BlockUIController : public GameComponent, public SingletonBehaviour<BlockUIController> {
    Q_OBJECT
    QML_ELEMENT
    /// The letter wheel, and the disc behind its letters.
    SCENE_REF(Node, letterContainerCanvasGroup, LetterContainerCanvasGroup)
    SCENE_REF(Node, plate, Plate)
    /// Dims the welcome screen around the daily puzzle's button.
    SCENE_REF(Node, dailyBlock, DailyBlock)

public:
    /// Everything but the multi-letter hint.
    void DisableUIForMultiHint();
    void EnableUIForMultiHint();
    /// Everything but the board.
    void DisableUIForPickUpHint();
    void EnableUIForPickUpHint();
    /// Everything but the wheel.
    void BlockForTutorial();
    void UnBlockforTutorial();
    /// All of the welcome screen but the daily puzzle's button.
    void BlockForDailyPuzzle();
    void UnBlockForDailyPuzzle();
    bool isBlockedForDailyPuzzle() const { return isdailyblock; }

protected:
    void start() override { plateColor = Plate->color(); }

private:
    void DisableLetterContainerCanvasGroup();
    void EnableLetterContainerCanvasGroup();
    static void BlockGeneralUI();
    static void UnBlockGeneralUI();

    QColor plateColor;
    bool isdailyblock = false;
};

inline BlockUIController& uiBlocker()
{
    return *BlockUIController::instance;
}
