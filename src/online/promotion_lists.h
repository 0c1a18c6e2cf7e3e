#pragma once

#include <QLocale>
#include <QStringList>

#include <optional>

// The text files of the promotion server. Nothing in them is trusted.

/// Splits at carriage returns and line feeds, and drops the empty lines.
QStringList splitLines(const QByteArray& text);

struct PromotedGame {
    QString name;
    QString packageId;
    /// A plain file name with a video's ending.
    QString videoFile;

    bool operator==(const PromotedGame&) const = default;
};

/// A count, then three lines a game. Empty when the count is no integer. An entry that is cut short, or
/// whose video has no plain name, is left out.
std::optional<QList<PromotedGame>> parseVideoList(const QStringList& lines);

struct BannerFile {
    /// Three, or none when the file is too short.
    QStringList packageIds;
    std::optional<int> count;
    /// In seconds. Read only for a count above 0.
    std::optional<double> duration;
    /// Up to three.
    QStringList links;
    /// The line that should have been a number. Nothing after it was read.
    std::optional<QString> badLine;
};

BannerFile parseBannerFile(const QStringList& lines, const QLocale& numberFormat);

struct DialogFile {
    int code = 0;
    QString packageId;
};

std::optional<DialogFile> parseDialogFile(const QStringList& lines);
