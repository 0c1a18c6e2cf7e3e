#pragma once

#include <QByteArray>
#include <QString>

/// A player's progress, as the cloud keeps it.
struct User {
    /// The highest puzzle index.
    int level = 0;
    int score = 0;
    int coin = 0;

    /// Written by hand, since Qt would sort the members.
    QByteArray toJson() const
    {
        return QString(R"({"level":%1,"score":%2,"coin":%3})").arg(level).arg(score).arg(coin).toUtf8();
    }
};
