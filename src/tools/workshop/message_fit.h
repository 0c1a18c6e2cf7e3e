#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Fits a message into the lines of the label that shows it.
class MessageFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The message as it stands in `room` lines of `width` at `font`, wrapped at a word or, in a long word,
    /// anywhere. One that needs more keeps as many of its lines as leave room for a last one that says how
    /// many more the log holds, as every such message is logged whole. A message of one line is cut by the
    /// label.
    Q_INVOKABLE static QString fit(const QString& message, const QFont& font, double width, int room);
};
