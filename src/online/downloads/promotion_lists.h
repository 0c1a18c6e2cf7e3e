#pragma once

#include <QLocale>
#include <QStringList>

#include <optional>

// The text files of the promotion server. Nothing in them is trusted.

/// Splits at carriage returns and line feeds, and drops the empty lines.
QStringList splitLines(const QByteArray& text);

/// A game of the video list.
struct PromotedGame {
    QString name;
    QString packageId;
    /// A plain file name with a video's ending.
    QString videoFile;

    bool operator==(const PromotedGame&) const = default;
};

/// The games of the video list, and the first names of videos that no entry was made for, shortened.
struct VideoList {
    QList<PromotedGame> games;
    QStringList badVideoNames;
};

/// A count, then three lines a game. Empty when the count is no integer. An entry that is cut short is
/// left out, and so is one whose video has no plain name.
std::optional<VideoList> parseVideoList(const QStringList& lines);

/// The banner list: the games on the banner, and how long each picture stays.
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

/// Reads the numbers as `numberFormat` writes them.
BannerFile parseBannerFile(const QStringList& lines, const QLocale& numberFormat);

/// The promotion dialog: its number, which tells whether the player has seen it, and the game it shows.
struct DialogFile {
    int code = 0;
    QString packageId;
};

/// A number and a game's package. Empty when the number is no integer or the game is missing.
std::optional<DialogFile> parseDialogFile(const QStringList& lines);
