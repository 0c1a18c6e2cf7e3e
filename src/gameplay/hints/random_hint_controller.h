/*
 * Declares the random-letter hint, which has no lock or tutorial and builds directly on
 * HintController.
 */
#pragma once

#include "core/services/singletons.h"
#include "gameplay/hints/hint_controller.h"

/// The hint that reveals one letter at random.
class RandomHintController : public HintController, public SingletonBehaviour<RandomHintController> {
    Q_OBJECT
    QML_ELEMENT

public:
    RandomHintController();

    void ShowButton() override;
    Q_INVOKABLE void OnClickRandomHintButton();
    Routine setCurrentCreditForRandomHint() { return charge(); }
    void SetRandomHintButtonCost() { refreshLook(); }
    void SetFreeRandomHintCount() { loadFreeCount(); }

protected:
    // The free count is loaded at the start of the component, through the same call that others
    // can use to load it again.
    void start() override { SetFreeRandomHintCount(); }
};
