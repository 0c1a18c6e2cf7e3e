#pragma once

#include "support/game_driver.h"

/// The base of a test that goes from panel to panel.
class PanelTest : public GameTest {
protected:
    /// Taps, and waits for whatever that opens or closes.
    void press(const QString& path)
    {
        game.tap(path);
        game.advance(0.6s);
    }
};
