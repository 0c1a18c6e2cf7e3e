#pragma once

#include <QList>
#include <QString>

#include <optional>

/// A word with its definition.
struct DictonaryItem {
    QString key;
    /// The definition: numbered senses, with "<br>" between them.
    QString value;
};

/// The dictionary asset, as the game and the authoring tools read it.
struct TDKSozluk {
    static constexpr auto asset = "Config/tdksozluk";

    /// Nothing, and the reason in `problem`, for a file that is no dictionary. Safe on any thread.
    static std::optional<TDKSozluk> read(const QString& file, QString* problem = nullptr);

    QList<DictonaryItem> items;
};
