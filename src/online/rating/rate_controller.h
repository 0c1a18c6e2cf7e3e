#pragma once

#include "core/services/singletons.h"
#include "platform/store_review.h"
#include "ui/popup_node.h"

#include <optional>

/// The rate-us panel, and the ways out to the store, the feedback mail and the system's share.
class RateController : public GameComponent, public MonoSingleton<RateController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, panel, RatePanel)

public:
    /// How many stars are yellow.
    VIEW_STATE(int, litStars, setLitStars, 0)

    void OpenRatePanel();
    /// Records no answer, so the panel comes again at the next rate-us level.
    Q_INVOKABLE void CloseRatePanel();
    Q_INVOKABLE void ClickStarButton(int rating);
    Q_INVOKABLE void Send();

    /// The in-app review when there is a ticket for it, else the store page.
    Q_INVOKABLE void GotoStore();
    Q_INVOKABLE void SendMail();
    Q_INVOKABLE void shareMessage();
    Q_INVOKABLE void GotoStoreForLevelButtonQuilm() { openPromotedGame("store.classicEditionId"); }
    Q_INVOKABLE void GotoStoreForLevelButtonDrosk() { openPromotedGame("store.otherGameId"); }

private:
    Routine PrepareReviewObject();
    Routine launchReview(StoreReview::Ticket ticket);
    bool IsReviewReadyToLunch() const { return _playReviewInfo.has_value(); }
    static void openPromotedGame(const QString& idSetting);

    /// 0 until a star is clicked.
    int Rate = 0;
    std::optional<StoreReview::Ticket> _playReviewInfo;
    bool m_wasBackKeyBlocked = false;
};
