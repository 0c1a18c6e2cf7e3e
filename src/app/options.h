#pragma once

#include <QStringList>

/// The command line.
struct Options {
    /// Throws `StartupError`. It needs an application object, though not one with a display.
    static Options parse(const QStringList& arguments);

    QString dataFolder;
    QString settingsFile;
    bool opensTools = false;
    /// The help or the version, when that is all that was asked for.
    QString answer;
};
