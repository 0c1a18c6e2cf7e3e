#pragma once

#include "engine/game_component.h"
#include "engine/node.h"
#include "engine/tween.h"

/// A panel over a dimmed screen, which it shields from the pointer. `Popup` is its usual look.
class PopupNode : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Seconds usualDuration = 0.4s;

    /// The body, which grows and shrinks.
    SCENE_REF(Node, bg, BG)
    VIEW_STATE(double, backdropAlpha, setBackdropAlpha, 0)

    explicit PopupNode(QQuickItem* parent = nullptr);
    ~PopupNode() override;

    /// Those that are open, in no order.
    static QList<const PopupNode*> openPanels();

    /// Both give the body's tween. The one begun last wins.
    Tween open(Seconds duration = usualDuration);
    Tween close(Seconds duration = usualDuration);

    /// Shown and not on its way out.
    bool isOpen() const { return isVisible() && !m_isClosing; }

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}

private:
    Tween animate(double from, double to, Ease ease, Seconds duration);

    bool m_isClosing = false;

    static inline QList<const PopupNode*> s_all;
};
