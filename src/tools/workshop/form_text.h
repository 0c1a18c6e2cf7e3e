#pragma once

#include <QQuickItem>

/// What the author has typed into an input.
inline QString textOf(const QQuickItem* input)
{
    return input->property("text").toString();
}

/// Shows a message in a label that has room for `maximumLineCount` lines. A longer one gives its last line of
/// room to the number of lines left out, which the log holds, as every such message is logged whole.
inline void setText(QQuickItem* label, const QString& text)
{
    const int room = label->property("maximumLineCount").toInt();
    QStringList lines = text.split('\n');
    if (room > 1 && lines.size() > room) {
        const qsizetype leftOut = lines.size() - (room - 1);
        lines.resize(room - 1);
        lines.append(QString("and %1 more lines in the log").arg(leftOut));
    }
    label->setProperty("text", lines.join('\n'));
}
