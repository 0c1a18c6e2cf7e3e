#pragma once

#include "engine/game_component.h"
#include "ui/text_node.h"

#include <QQmlComponent>

/// The screen's measures, the "coming soon" notice and a developer's grid of buttons.
class UIManager : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TextNode, comingSoonPopup, m_comingSoonPopup)
    SCENE_REF(QQuickItem, debugGrid, m_debugGrid)
    SCENE_REF(QQmlComponent, debugButton, m_debugButton)

public:
    /// In pixels.
    QSizeF screenSize() const { return m_screenSize; }
    double widthFactor() const;
    double heightFactor() const;

    void showComingSoon(const QString& text);
    Q_INVOKABLE void hideComingSoon();
    /// One button for each cell of a board, named for its row and column.
    void fillDebugGrid(int rows, int columns);

protected:
    void start() override;

private:
    QSizeF m_screenSize;
};
