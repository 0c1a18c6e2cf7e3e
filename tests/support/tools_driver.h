#pragma once

#include "app/authoring_tools.h"
#include "platform/settings.h"
#include "support/fixture_levels.h"
#include "support/log_capture.h"
#include "support/printers.h"
#include "support/window_driver.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// The authoring tools, worked offscreen on a hand-stepped clock. The public fields take effect at `open`.
///
/// The window is drawn after every frame, as on a screen, and the driver reads places only from what it drew,
/// so that a test sees the tools laid out as their author does.
class ToolsDriver : public WindowDriver {
public:
    /// Opens the window and turns to the page of that tab.
    void open(const QString& tab = "authoringTab");
    void close() { m_tools.reset(); }

    QQuickWindow& window() override { return m_tools->window(); }
    void step() override;

    /// Replaces what an input holds, by clicking into it and typing.
    void type(const QString& input, const QString& text);
    /// Taps a button, and waits until the job that it starts is over and the preview is drawn.
    void runJob(const QString& button);
    /// The preview, a row a text, with dots for the empty cells.
    QStringList preview();

    QDir dataFolder() const { return m_folder.filePath("data"); }
    QDir assetFolder() const { return m_folder.filePath("assets"); }
    void writeFile(const QString& name, const QString& text) const;
    /// "(missing)" when there is no such file.
    QString readFile(const QString& name) const;
    /// Presses the button that writes the chosen list, and reads the folder back.
    QList<Puzzle> writtenLevels(const QString& folder = "GameData");

    LogCapture log;
    QList<Puzzle> levels = FixtureLevels::regularList();
    QList<Puzzle> dailyLevels = FixtureLevels::dailyList();
    QStringList dictionary = {"MAÇ", "ÇAM", "KALEM", "KALE", "ELMA", "LAM"};
    /// The shipped levels and dictionary, in place of the three above.
    bool usesShippedContent = false;
    /// Those of the window that opens next.
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    /// The available area of the screen that the window opens on.
    QSize screenRoom{1920, 1200};

protected:
    void layOut() override { paint(); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<AuthoringTools> m_tools;
};

/// The base of a test that works the tools.
class ToolsTest : public testing::Test {
protected:
    ToolsDriver tools;
};
