#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"

/// The video for coins on the watch panel, which the no-ads offer repeats. A part of `ShopController`.
class VideoOffer : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ButtonNode, watchButton, watchButton)
    SCENE_REF(TextNode, videoCost, videoCost)
    SCENE_REF(TextNode, facebookCost, facebookCost)

public:
    /// Writes the amounts and readies the button, for a panel that is opening.
    void present();

    Q_INVOKABLE void OnWatchButtonOnWatchClicked();
    void DisableWatchButton();
    /// Takes effect as soon as there is a video.
    void EnableWatchButton(bool isfirst);

private:
    Routine enableWhenReady(bool isfirst);

    RoutineHandle m_enabling;
};
