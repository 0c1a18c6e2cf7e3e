#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

/// The end of the game's log, for the log pane. The lines still go wherever they went before.
class LogTail : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Errors begin with "error: ".
    VIEW_STATE(QStringList, lines, setLines, {})

    LogTail();
    ~LogTail() override;

    Q_INVOKABLE void clear() { setLines({}); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void update() override;

    /// A job may log thousands of lines in a frame, so they are shown together in the next.
    QStringList m_unshown;
};
