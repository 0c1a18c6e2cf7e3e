/*
 * Gives raw text to the parsers of the video list and the banner file, without a game or a server.
 * The cases show which entries outlast odd counts, line ends and file names, and where reading
 * stops.
 */
#include "online/downloads/promotion_lists.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {
// An empty result means a list without entries, while nullopt means that the text is no list.
std::optional<QStringList> videosOf(const QByteArray& text)
{
    const auto list = parseVideoList(splitLines(text));
    if (!list)
        return std::nullopt;
    QStringList videos;
    for (const PromotedGame& game : list->games)
        videos.append(game.videoFile);
    return videos;
}

TEST(PromotionLists, AVideoListKeepsTheWholeEntriesThatItsCountCovers)
{
    // The line ends are mixed, the blank line does not shift the entries, and the third entry
    // lacks its file, so counts of 3 and more still give two videos.
    const QByteArray entries = "\r\nA\r\ncom.a\r\na.mp4\r\n\r\nB\rcom.b\nKelime Avı 2.WEBM\nC\ncom.c\n";
    const QStringList both = {"a.mp4", "Kelime Avı 2.WEBM"};
    // A byte order mark and spaces around the count are passed over. A negative count gives an
    // empty list, but one too large for 32 bits is no number, just like "<html>".
    const std::pair<QByteArray, std::optional<QStringList>> cases[] = {
        {"2", both},
        {"\xEF\xBB\xBF 2 ", both},
        {"1", QStringList{"a.mp4"}},
        {"3", both},
        {"2147483647", both},
        {"-1", QStringList()},
        {"99999999999", std::nullopt},
        {"<html>", std::nullopt},
    };
    for (const auto& [count, videos] : cases)
        EXPECT_EQ(videosOf(count + entries), videos) << count.toStdString();
    EXPECT_EQ(videosOf(""), std::nullopt);
}

TEST(PromotionLists, OnlyAPlainNameWithAVideosEndingIsTaken)
{
    // The length of 11 is given because the literal would otherwise end at its zero byte, as
    // "a.json".
    const QByteArrayList names = {"../a.mp4",
                                  "/tmp/a.mp4",
                                  "sandbox/a.mp4",
                                  "..\\a.mp4",
                                  ":a.mp4",
                                  ".mp4",
                                  "..",
                                  "preferences.json",
                                  "istanbul1.jpg",
                                  "a.mp4.sh",
                                  "%2e%2e%2fa.mp4",
                                  QByteArray("a.json\0.mp4", 11),
                                  QByteArray(300, 'a') + ".mp4"};
    for (const QByteArray& name : names) {
        const QByteArray text = "2\nA\ncom.a\n" + name + "\nB\ncom.b\nb.mp4";
        EXPECT_EQ(videosOf(text), QStringList{"b.mp4"}) << name.toStdString();
        // A refused name is recorded with at most 100 characters, so the one of 304 is shortened.
        EXPECT_EQ(parseVideoList(splitLines(text))->badVideoNames,
                  QStringList{QString::fromUtf8(name).left(100)});
    }
}

TEST(PromotionLists, ABannerFileIsReadUpToItsFirstBadNumber)
{
    // Three lines come before the count.
    const auto parse = [](const QByteArray& rest) {
        return parseBannerFile(splitLines("a\nb\nc\n" + rest), QLocale("tr_TR"));
    };
    EXPECT_EQ(parse("2\n7,5\nx\ny").duration, 7.5);
    EXPECT_THAT(parse("2\n7,5\nx\ny").links, testing::ElementsAre("x", "y"));
    EXPECT_THAT(parse("2").packageIds, testing::IsEmpty());
    // With a count of 0 the next line is not read as the duration, so "yok" is no bad number.
    EXPECT_EQ(parse("0\nyok").badLine, std::nullopt);
    EXPECT_EQ(parse("iki\n5").badLine, "iki");
    EXPECT_EQ(parse("2\nnan\nx").badLine, "nan");
    EXPECT_THAT(parse("2\nnan\nx").links, testing::IsEmpty());
}
} // namespace
