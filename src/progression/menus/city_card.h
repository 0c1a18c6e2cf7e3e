#pragma once

#include "engine/game_component.h"
#include "ui/text_node.h"

#include <QQmlComponent>

/// One entry of the city list: the city's name, which is its `text`, and a button for each of its sections.
class CityCard : public TextNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, sections, m_sections)
    SCENE_REF(QQmlComponent, sectionButton, m_sectionButton)

public:
    /// Its place in the journey, from 1.
    VIEW_STATE(int, number, setNumber, 0)
    VIEW_STATE(int, solvedCount, setSolvedCount, 0)
    VIEW_STATE(int, puzzleCount, setPuzzleCount, 0)
    /// For a city that the player has not reached: the section whose picture advertises it.
    VIEW_STATE(QString, poster, setPoster, {})

    using TextNode::TextNode;

    /// Makes the card of the city, still as it stands before `appear`.
    void setUp(int city);
    /// Shows the player's progress as it is now, and starts the show of each section's.
    void appear();

private:
    /// The solved count, or for a city that the player has not reached its poster.
    void showSolved();

    int m_firstIndex = 0;
};
