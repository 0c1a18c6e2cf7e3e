#pragma once

#include "engine/game_component.h"
#include "online/video_surface.h"
#include "platform/video.h"
#include "ui/text_node.h"

/// A promotion panel. Each time it becomes active it shows the next of the maker's other games.
class CrossPromoScript : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, bg, bg)
    SCENE_REF(VideoSurface, rawImage, rawImage)
    SCENE_REF(TextNode, nameText, nameText)
    SCENE_REF(TextNode, buttonPlayText, buttonPlayText)
    SCENE_VALUE(bool, isLogFirebaseEvent, isLogFirebaseEvent, false)
    SCENE_VALUE(QString, firebaseShowEventName, firebaseShowEventName, {})
    SCENE_VALUE(QString, firebaseClickEventName, firebaseClickEventName, {})

public:
    /// Opens the shown game's page in the store.
    Q_INVOKABLE void ButtonDownload();
    void SetButtonPlayText() { buttonPlayText->setText("OYNA"); }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onPause(bool paused) override;

private:
    Routine playVideo(QString file);
    void sendEvent(const QString& name) const;

    int showIndex = 0;
    std::unique_ptr<VideoPlayer> videoPlayer;
};
