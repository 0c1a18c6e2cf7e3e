#pragma once

#include <QQuickItem>

/// What the author has typed into an input.
inline QString textOf(const QQuickItem* input)
{
    return input->property("text").toString();
}

/// Shows a message in a `ToolMessage`.
inline void setText(QQuickItem* label, const QString& text)
{
    label->setProperty("message", text);
}
