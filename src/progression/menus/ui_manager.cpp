/*
 * Measures the window once at the start, shows and hides a notice by scaling it, and fills a grid
 * with labelled buttons. The two factors rest on that first measurement, so start must have run
 * before they are read.
 */
#include "progression/menus/ui_manager.h"

#include "engine/spawn.h"
#include "engine/stage.h"
#include "engine/tween.h"

#include <QQuickWindow>

void UIManager::start()
{
    m_screenSize = m_debugGrid->window()->size();
    m_comingSoonPopup->setScale(0);
    m_comingSoonPopup->hide();
}

double UIManager::widthFactor() const
{
    return m_screenSize.width() / Stage::canvasWidth;
}

double UIManager::heightFactor() const
{
    return m_screenSize.height() / Stage::leastCanvasHeight;
}

void UIManager::showComingSoon(const QString& text)
{
    // Stops a shrinking still under way, which would pull against the growth.
    tween::cancel(m_comingSoonPopup);
    m_comingSoonPopup->setText(text);
    m_comingSoonPopup->show();
    tween::scale(m_comingSoonPopup, 1, 0.4s);
}

void UIManager::hideComingSoon()
{
    tween::cancel(m_comingSoonPopup);
    tween::scale(m_comingSoonPopup, 0, 0.3s).onComplete([this] { m_comingSoonPopup->hide(); });
}

void UIManager::fillDebugGrid(int rows, int columns)
{
    destroyChildren(m_debugGrid);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* button = spawn<TextNode>(m_debugButton, m_debugGrid);
            button->setText(QString("%1:%2").arg(row).arg(column));
            // Buttons 50 wide put column 2 at x = 100.
            button->setPosition({column * button->width(), row * button->height()});
        }
    }
}
