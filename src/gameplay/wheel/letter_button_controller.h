#pragma once

#include "ui/text_node.h"

/// One letter of the wheel. The letter on which a trace begins gets all of its pointer events, and hands
/// them to `TraceManager`. `color` is its disc.
class LetterButtonController : public TextNode {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(QColor, textColor, setTextColor, Qt::black)

    explicit LetterButtonController(QQuickItem* parent = nullptr);

    void setSelectedColors();
    void setDefaultColors();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    QColor DefaultButtonColor;
    QColor DefaultTextColor;
};
