/*
 * Writes fixture levels and a dictionary into a temporary folder, opens the tools on them, and
 * works the window through the taps and frames of the base driver. Each step is followed by a
 * paint, and looking an item up paints too, so places are read from what was last drawn. Results
 * come back from the preview, from item properties, or from the files that the tools write into
 * the data folder.
 */
#include "support/tools_driver.h"

#include "core/progress/level_files.h"
#include "platform/desktop/asset_folders.h"
#include "platform/files.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest/qtestkeyboard.h>

void ToolsDriver::open(const QString& tab)
{
    if (!usesShippedContent) {
        // Settings and files have to be in place before the tools are constructed below. Changing
        // `levels` or `dictionary` after that does not reach these files.
        settings->set("assets.overlay", assetFolder().path());
        settings->set("assets.levelsAlone", true);
        FixtureLevels::write(levels, assetFolder().filePath(LevelFiles::regularFolder));
        FixtureLevels::write(dailyLevels, assetFolder().filePath(LevelFiles::dailyFolder));
        QJsonArray items;
        for (const QString& word : std::as_const(dictionary))
            items.append(QJsonObject{{"key", word}, {"value", "1. " + word}});
        Files::write(assetFolder().filePath("Config/tdksozluk.json"),
                     QJsonDocument(QJsonObject{{"items", items}}).toJson());
    }
    m_tools = std::make_unique<AuthoringTools>(dataFolder(), settings, 1, screenRoom);
    skipPainting();
    // A window on a screen is drawn as soon as it is shown, before its clock first ticks.
    paint();
    step();
    runJob(tab);
}

void ToolsDriver::step()
{
    WindowDriver::step();
    paint();
}

void ToolsDriver::type(const QString& input, const QString& text)
{
    tap(input);
    // Selecting all and deleting comes first, as typing would otherwise add to the text that is
    // there.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    for (const QChar character : text) {
        // The character travels as the event's text, which lets letters such as Ş through without
        // a key code. A line break is sent as the Return key.
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &window(), key, QString(character), Qt::NoModifier);
    }
    step();
}

void ToolsDriver::runJob(const QString& button)
{
    tap(button);
    const QQuickItem& caption = item("jobCaption");
    // An empty caption is taken as the end of the job. The tap has already stepped one frame, so a
    // job has had the chance to set it.
    advanceUntil([&] { return caption.property("text").toString().isEmpty(); }, 120s);
    advance(0.5s);
}

QStringList ToolsDriver::preview()
{
    const QQuickItem& grid = item("preview");
    // Keyed by height, so the rows come out from top to bottom. Within a row the cells join in
    // child order, and an empty letter becomes a dot.
    QMap<double, QString> rows;
    for (const QQuickItem* cell : grid.childItems())
        rows[cell->y()] += cell->property("letter").toString().leftJustified(1, '.');
    return rows.values();
}

void ToolsDriver::writeFile(const QString& name, const QString& text) const
{
    ASSERT_TRUE(Files::write(dataFolder().filePath(name), text.toUtf8()));
}

QString ToolsDriver::readFile(const QString& name) const
{
    return Files::read(dataFolder().filePath(name)).value_or("(missing)");
}

QList<Puzzle> ToolsDriver::writtenLevels(const QString& folder)
{
    tap("writeLevelFiles");
    const AssetFolders written({dataFolder().filePath("Levels")});
    return LevelFiles::read(written.records(folder), LevelFiles::Demand::Playable);
}
