/*
 * Fills the wheel with a button for each letter of the level's puzzle and shuffles them on
 * request. `InitLettersForGame()` must run first, because it records the resting offsets that
 * `ShuffleLettersLikeWordSpace()` deals out again.
 */
#include "gameplay/wheel/ui_letter_controller.h"

#include "core/services/remote_config_controller.h"
#include "core/services/sound_manager.h"
#include "engine/random.h"
#include "engine/spawn.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/wheel/wheel_geometry.h"

void UILetterController::InitLettersForGame()
{
    LettersInTableString = levelManager().level->LettersInPuzzle;
    destroyChildren(radialLayout);
    // Measures by the number of letters, so `LettersInTableString` must already be set.
    const double side = setLetterContainer();
    for (const QString letter : std::as_const(LettersInTableString))
        spawn(LetterButtonPrefab, radialLayout,
              {{"objectName", letter}, {"text", letter}, {"width", side}, {"height", side}});
    radialLayout->arrange();

    // Read after `arrange()`, which gives the buttons their places.
    positons.clear();
    for (const Node* button : radialLayout->nodes())
        positons.append(button->offset());
}

double UILetterController::setLetterContainer()
{
    const WheelMeasures measures = measureWheel(radialLayout->size(), int(LettersInTableString.size()));
    radialLayout->setDistance(measures.radius);
    return measures.buttonSide;
}

void UILetterController::ShuffleLettersLikeWordSpace()
{
    QList<QPointF> free = positons;
    sound().PlaySoundFx("shuffleorposcard");
    // Each place drawn is taken out of `free`, so no two letters share one, though a letter may
    // draw its own. Using the recorded places, not the current offsets, keeps a shuffle during the
    // 0.2 s move from picking up halfway positions.
    for (Node* button : radialLayout->nodes()) {
        tween::cancel(button);
        tween::offset(button, free.takeAt(Random::indexIn(free)), 0.2s).ease(Ease::InCubic);
    }
    RemoteConfigController::SendFirebaseData("ce_booster_shuffle_click");
}
