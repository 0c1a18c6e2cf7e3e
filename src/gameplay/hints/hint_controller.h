#pragma once

#include "core/progress/coins_in_flight.h"
#include "core/services/tunables.h"
#include "engine/game_component.h"
#include "gameplay/hints/hint_button_node.h"

/// What the three hints have in common: when the button shows, what it looks like, and what a use costs.
class HintController : public GameComponent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(HintButtonNode, button, button)

    /// The multi-letter, the pick-a-cell and the random-letter hint.
    static QList<HintController*> all();

    virtual void ShowButton();
    virtual void HideButton();
    /// Greys the button out, without its price, badge and lock; or gives it back.
    void setBlocked(bool blocked);
    /// Leaves the button's look to the caller.
    void addFreeUses(int count);

    /// The reveal has shown a letter: the use is charged now, and saved with the letter.
    void noteRevealed();
    /// The use is over, with nothing further to charge.
    void cancelUse() { m_use = Use::None; }

    /// Takes back a selection, a warning or a tutorial, because the level has ended or is left.
    virtual void withdraw() {}
    void leaveLevel();

protected:
    /// What tells one hint from another. A hint without indexes is there from the start.
    struct Terms {
        const char* freeCountKey;
        int Tunables::*firstFreeCount;
        int Tunables::*cost;
        int Tunables::*firstAppearIndex = nullptr;
        int Tunables::*unlockIndex = nullptr;
    };

    explicit HintController(const Terms& terms) : m_terms(terms) {}

    void loadFreeCount();
    void refreshLook();
    bool isLocked() const;

    /// Takes a press, if there is a free use or coins enough beyond what other hints are still to charge.
    /// Without either, the shop opens.
    bool beginUse();
    /// Ends the use, and counts the balance down on the shop button by the coins that it took.
    Routine charge();
    /// Whether this use is on the house. Asked once for each use.
    virtual bool takeGift() { return false; }

    int FirstAppearIndex = 0;
    int UnlockIndex = 0;

private:
    /// A use is paid with its first letter, and the rest of that reveal is then `Paid`.
    enum class Use { None, Begun, Revealed, Paid };

    int coinsDue() const;
    void payForRevealedUse();
    void setFreeCount(int count);

    Terms m_terms;
    int m_freeCount = 0;
    /// The price as it was when the button was last shown.
    int m_shownCost = 0;
    Use m_use = Use::None;
    /// The coins of the last use, which the counter still shows.
    std::optional<CoinsInFlight::Ticket> m_coinsTaken;
};
