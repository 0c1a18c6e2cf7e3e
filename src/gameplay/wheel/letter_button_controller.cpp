/*
 * Turns mouse input on a letter into calls on `TraceManager`, with positions converted to canvas
 * coordinates. The pressed letter keeps receiving the moves and the release, even over other
 * letters, so it reports positions and leaves it to the manager to find the letters crossed.
 */
#include "gameplay/wheel/letter_button_controller.h"

#include "gameplay/level/level_manager.h"
#include "gameplay/wheel/trace_manager.h"

LetterButtonController::LetterButtonController(QQuickItem* parent) : TextNode(parent)
{
    // A Qt Quick item accepts no mouse buttons by default, and would get none of the events below.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void LetterButtonController::componentComplete()
{
    // The colours given in QML are in place only after the base call, so the defaults are read
    // then.
    TextNode::componentComplete();
    DefaultButtonColor = color();
    DefaultTextColor = textColor();
}

void LetterButtonController::setSelectedColors()
{
    setColor(levelManager().LevelColor);
    setTextColor(Qt::white);
}

void LetterButtonController::setDefaultColors()
{
    setColor(DefaultButtonColor);
    setTextColor(DefaultTextColor);
}

void LetterButtonController::mousePressEvent(QMouseEvent* event)
{
    if (!levelManager().isPlayable())
        return;
    // Must precede `AddMe()`, which ignores letters until a trace has started.
    TraceManager::instance->StartCollecting(toCanvas(event->position()));
    TraceManager::instance->AddMe(this);
}

void LetterButtonController::mouseMoveEvent(QMouseEvent* event)
{
    TraceManager::instance->followPointer(toCanvas(event->position()));
}

void LetterButtonController::mouseReleaseEvent(QMouseEvent* event)
{
    // The release may lie beyond the last move, so the final stretch is followed before the word
    // is taken.
    TraceManager::instance->followPointer(toCanvas(event->position()));
    TraceManager::instance->ReleaseCollecting();
}

void LetterButtonController::mouseUngrabEvent()
{
    if (TraceManager::instance)
        TraceManager::instance->abandonTrace();
}
