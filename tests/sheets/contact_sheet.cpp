// Lays the screenshots of one screen in several window shapes side by side, a sheet for each screen.
//
//   duveru-contact-sheet OUTPUT FOLDER...
//
// Each folder holds the pictures of one shape, named as the tests name them, and gives its caption.

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
constexpr int gap = 24;
constexpr int captionHeight = 48;
const QColor paper(0x33, 0x33, 0x3a);

QImage sheetOf(const QString& name, const QStringList& folders)
{
    QList<QImage> shots;
    int width = gap, height = 0;
    for (const QString& folder : folders) {
        shots += QImage(QDir(folder).filePath(name));
        width += std::max(shots.last().width(), 200) + gap;
        height = std::max(height, shots.last().height());
    }
    QImage sheet(width, height + captionHeight + gap, QImage::Format_RGB32);
    sheet.fill(paper);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(Qt::white);
    int x = gap;
    for (qsizetype i = 0; i < shots.size(); ++i) {
        const QImage& shot = shots[i];
        const QString caption = QDir(folders[i]).dirName() + (shot.isNull() ? "  (none)" : "");
        painter.drawText(QRect(x, 0, std::max(shot.width(), 200), captionHeight), Qt::AlignCenter, caption);
        painter.drawImage(x, captionHeight, shot);
        x += std::max(shot.width(), 200) + gap;
    }
    return sheet;
}
} // namespace

int main(int argc, char* argv[])
{
    // Text needs a font database, which only a GUI application has; no window opens.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fputs("Usage: duveru-contact-sheet OUTPUT FOLDER...\n", stderr);
        return 2;
    }
    const QDir output(arguments.first());
    const QStringList folders = arguments.mid(1);
    output.mkpath(".");

    QStringList names;
    for (const QString& folder : folders)
        names += QDir(folder).entryList({"*.png"}, QDir::Files);
    names.sort();
    names.removeDuplicates();
    for (const QString& name : names) {
        if (!sheetOf(name, folders).save(output.filePath(name))) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(output.filePath(name)));
            return 1;
        }
    }
    std::printf("%lld sheets in %s\n", static_cast<long long>(names.size()), qPrintable(output.path()));
    return 0;
}
