/*
 * Declares the pick-a-letter hint, whose open selection is held in availableCells and
 * selectedCellforPickUp until ClosePickUpBooster clears both.
 */
#pragma once

#include "core/services/singletons.h"
#include "gameplay/hints/lockable_hint_controller.h"

class GridCellController;

/// The hint that reveals the letter that the player picks.
class PickUpHintController : public LockableHintController, public SingletonBehaviour<PickUpHintController> {
    Q_OBJECT
    QML_ELEMENT
    /// Shown while a cell is being picked.
    SCENE_REF(Node, pickUpBoosterpanel, PickUpBoosterpanel)
    SCENE_REF(ButtonNode, closeButton, ClosePickUpHintButton)

public:
    PickUpHintController();

    void HideButton() override;
    void withdraw() override;

    Q_INVOKABLE void OnClickPickUpHintButton();
    /// Reveals `selectedCellforPickUp`, and leaves the selection.
    void SelectPickedUpBoosterCell();
    Q_INVOKABLE void ClosePickUpBooster();
    Routine setCurrentCreditForPickUpHint() { return charge(); }
    void SetPickUpHintButtonCost() { refreshLook(); }
    void SetFreePickUpHintCount() { loadFreeCount(); }

    // Null means that nothing is picked, and SelectPickedUpBoosterCell then returns with the
    // selection still open.
    GridCellController* selectedCellforPickUp = nullptr;

protected:
    void start() override { SetFreePickUpHintCount(); }
    void blockForTutorial() override;
    // Lifting the tutorial's block means closing the whole selection, since ClosePickUpBooster
    // also frees the UI.
    void unblock() override { ClosePickUpBooster(); }

private:
    void OpenPickUpBooster();
    void HighlightAvailableCellForPickUpBooster();
    void UnHighlightAvailableCellForPickUpBooster();
    void ShowClickAvailableCell();

    // Filled when the selection opens and emptied when it closes. The pointers are not owned here.
    QList<GridCellController*> availableCells;
};
