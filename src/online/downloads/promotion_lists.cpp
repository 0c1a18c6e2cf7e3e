/*
 * Turns downloaded text into lists of games, banners and dialogs. The parsers take the lines that
 * splitLines gives and find fields by position, so a missing line shifts all that follow. They
 * touch no shared state, and report unusable input through an empty optional or the banner's bad
 * line.
 */
#include "online/downloads/promotion_lists.h"

#include <QRegularExpression>

namespace {
std::optional<int> toInteger(const QString& line)
{
    bool isInteger = false;
    const int number = line.toInt(&isInteger);
    return isInteger ? std::optional(number) : std::nullopt;
}

/// The name becomes a file in the data folder, beside the player's progress.
bool isPlainVideoName(const QString& name)
{
    // Without slashes or a leading dot the name cannot leave the folder: "a b.mp4" passes,
    // "../a.mp4" does not.
    static const QRegularExpression plain(R"(\A\w[\w .()+-]{0,99}\.(mp4|m4v|mov|webm|mkv|ogv)\z)",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    return plain.match(name).hasMatch();
}
} // namespace

QStringList splitLines(const QByteArray& text)
{
    // A CRLF becomes two line feeds, and the empty part between them is skipped. Blank lines
    // vanish too, so they cannot stand for an empty field.
    return QString::fromUtf8(text).replace('\r', '\n').split('\n', Qt::SkipEmptyParts);
}

std::optional<VideoList> parseVideoList(const QStringList& lines)
{
    constexpr int linesPerEntry = 3;
    // Far beyond any real list. Without bounds, a server could hold up a frame for as long as it liked.
    constexpr int longestName = 100;
    constexpr int mostGames = 100;

    const std::optional<int> count = toInteger(lines.value(0));
    if (!count)
        return std::nullopt;
    VideoList list;
    // The stated count is only an upper limit. With a count of 5 and 8 lines, (8 - 1) / 3 gives 2
    // entries and the last line is ignored; a negative count gives none.
    const qsizetype wholeEntries = std::min<qsizetype>(*count, (lines.size() - 1) / linesPerEntry);
    for (qsizetype entry = 0; entry < wholeEntries && list.games.size() < mostGames; ++entry) {
        const qsizetype first = 1 + entry * linesPerEntry;
        const PromotedGame game{.name = lines[first].left(longestName),
                                .packageId = lines[first + 1].trimmed(),
                                .videoFile = lines[first + 2].trimmed()};
        if (isPlainVideoName(game.videoFile))
            list.games.append(game);
        else if (list.badVideoNames.size() < mostGames)
            list.badVideoNames.append(game.videoFile.left(longestName));
    }
    return list;
}

BannerFile parseBannerFile(const QStringList& lines, const QLocale& numberFormat)
{
    enum Line { Count = 3, Duration, FirstLink };
    constexpr int apps = 3;

    BannerFile file;
    if (lines.size() <= Duration)
        return file;
    file.packageIds = lines.first(apps);
    file.count = toInteger(lines[Count]);
    if (!file.count) {
        file.badLine = lines[Count];
        return file;
    }
    // For a count of zero or less the duration is not read, so whatever that line holds is
    // accepted.
    if (*file.count > 0) {
        bool isNumber = false;
        const double duration = numberFormat.toDouble(lines[Duration], &isNumber);
        if (!isNumber || !std::isfinite(duration)) {
            file.badLine = lines[Duration];
            return file;
        }
        file.duration = duration;
    }
    // Gives fewer than three links, or none, when the file ends early.
    file.links = lines.mid(FirstLink, apps);
    return file;
}

std::optional<DialogFile> parseDialogFile(const QStringList& lines)
{
    const std::optional<int> code = toInteger(lines.value(0));
    if (!code || lines.size() < 2)
        return std::nullopt;
    return DialogFile{*code, lines[1]};
}
