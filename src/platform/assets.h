#pragma once

#include <QStringList>

/// What the game ships with. An asset is named by its folder and name, without an ending: "Sounds/pop".
class Assets {
public:
    virtual ~Assets() = default;

    /// The asset's file, or an empty text when there is no such asset. Safe on any thread.
    virtual QString find(const QString& asset) const = 0;
    /// The JSON files of a folder, in no particular order.
    virtual QStringList records(const QString& folder) const = 0;
};
