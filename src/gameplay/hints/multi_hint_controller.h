/*
 * Declares the multi-letter hint, which adds its own UI block to the lockable hint and passes
 * charging, look and free count on to the base class.
 */
#pragma once

#include "core/services/singletons.h"
#include "gameplay/hints/lockable_hint_controller.h"

/// The hint that reveals several letters at once.
class MultiHintController : public LockableHintController, public SingletonBehaviour<MultiHintController> {
    Q_OBJECT
    QML_ELEMENT

public:
    // The tutorial and locked texts spell this number out themselves, so they have to change with
    // it.
    static constexpr int OpenCellCount = 7;

    MultiHintController();

    Q_INVOKABLE void OnClickMultiHintButton();
    Routine setCurrentCreditForMultiHint() { return charge(); }
    void SetMultiHintButtonCost() { refreshLook(); }
    void SetFreeMultiHintCount() { loadFreeCount(); }

protected:
    void start() override { SetFreeMultiHintCount(); }
    void blockForTutorial() override;
    void unblock() override;
    bool takeGift() override;
};
