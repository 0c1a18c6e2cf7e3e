#pragma once

#include "ui/text_node.h"

/// The behaviour of every button; QML gives it a look.
///
/// A button is switched off in two ways. Not `interactable`, it is greyed and swallows presses. Not
/// `enabled`, it keeps its look and ignores them.
class ButtonNode : public TextNode {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(bool, interactable, setInteractable, true)
    VIEW_STATE(bool, pressed, setPressed, false)
    VIEW_STATE(QColor, textColor, setTextColor, Qt::white)

    explicit ButtonNode(QQuickItem* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
};
