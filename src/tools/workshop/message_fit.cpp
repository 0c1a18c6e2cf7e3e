#include "message_fit.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <numeric>

namespace {
/// Where the lines on the screen begin that a line of text takes.
QList<int> startsOfLines(const QString& line, const QFont& font, double width)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine shown = layout.createLine(); shown.isValid(); shown = layout.createLine()) {
        shown.setLineWidth(width);
        starts.append(shown.textStart());
    }
    layout.endLayout();
    return starts.isEmpty() ? QList<int>{0} : starts;
}

qsizetype heightOf(const QString& line, const QFont& font, double width)
{
    return startsOfLines(line, font, width).size();
}

QString leftOut(qsizetype count)
{
    return count == 1 ? "and 1 more line in the log" : QString("and %1 more lines in the log").arg(count);
}

/// The first lines on the screen of a line of text, the last of them ending in an ellipsis.
QString cut(const QString& line, const QFont& font, double width, qsizetype room)
{
    const QList<int> starts = startsOfLines(line, font, width);
    QStringList shown;
    for (qsizetype i = 0; i + 1 < room; ++i) {
        QString piece = line.mid(starts[i], starts[i + 1] - starts[i]);
        while (piece.endsWith(' '))
            piece.chop(1);
        shown.append(piece);
    }
    shown.append(QFontMetricsF(font).elidedText(line.mid(starts[room - 1]), Qt::ElideRight, width));
    return shown.join('\n');
}
} // namespace

QString MessageFit::fit(const QString& message, const QFont& font, double width, int room)
{
    const QStringList lines = message.split('\n');
    if (lines.size() < 2 || room < 2 || width <= 0)
        return message;
    QList<qsizetype> heights;
    for (const QString& line : lines)
        heights.append(heightOf(line, font, width));
    if (std::reduce(heights.begin(), heights.end()) <= room)
        return message;

    // Whole lines, as many as leave room for the ending, which counts the lines that they leave out.
    qsizetype kept = 0;
    for (qsizetype height = 0;
         kept + 1 < lines.size() &&
         height + heights[kept] + heightOf(leftOut(lines.size() - kept - 1), font, width) <= room;
         height += heights[kept++]) {
    }
    if (kept > 0)
        return QStringList(lines.mid(0, kept)).join('\n') + '\n' + leftOut(lines.size() - kept);

    // Not even the first line stands whole above the ending, so it is cut where its room ends.
    const QString ending = leftOut(lines.size() - 1);
    const qsizetype roomAbove = room - heightOf(ending, font, width);
    return roomAbove < 1 ? message : cut(lines.first(), font, width, roomAbove) + '\n' + ending;
}
