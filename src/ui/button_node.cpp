/*
 * Turns mouse events into a pressed state and a click. Dragging off the button lifts it and
 * dragging back presses it again, so only a release over it clicks.
 */
#include "ui/button_node.h"

ButtonNode::ButtonNode(QQuickItem* parent) : TextNode(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ButtonNode::mousePressEvent(QMouseEvent*)
{
    setPressed(interactable());
}

void ButtonNode::mouseMoveEvent(QMouseEvent* event)
{
    setPressed(interactable() && contains(event->position()));
}

void ButtonNode::mouseReleaseEvent(QMouseEvent*)
{
    const bool isClick = pressed() && interactable();
    // The button is up before clicked goes out, so handlers never find it pressed.
    setPressed(false);
    if (isClick)
        emit clicked();
}

void ButtonNode::mouseUngrabEvent()
{
    setPressed(false);
}
