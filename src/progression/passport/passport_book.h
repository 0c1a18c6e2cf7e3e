#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"

#include <QQmlComponent>

/// The passport as a thing: a cover and pages that turn about the spine at its left edge.
///
/// A leaf turns in two halves. Its front rises from 0 to 90 degrees, and there one of three left-hand
/// pages takes over and sinks to 180.
class PassportBook : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, cover, m_cover)
    SCENE_REF(QQmlComponent, page, m_page)
    SCENE_REF(Node, leftPageCover, LeftPageCover)
    SCENE_REF(Node, leftPage1, LeftPage1)
    SCENE_REF(Node, leftPage2, LeftPage2)
    SCENE_REF(ButtonNode, nextButton, NextButton)
    SCENE_REF(ButtonNode, preButton, PreButton)

    using Node::Node;

    /// Binds a page in behind the others.
    Node* addPage();
    /// Shuts the book at once.
    void shut();

    Q_INVOKABLE void TurnPageNext();
    Q_INVOKABLE void TurnPagePre();

private:
    Node* leftHalfOf(int leaf) const;
    void beginTurn();
    void endTurn();
    void enableButtons(bool enabled);
    void showWhereToTurn();

    /// The leaves that turn, from the cover on. The last page is not among them.
    QList<Node*> pages;
    Node* m_lastPage = nullptr;
    /// How many leaves lie on the left.
    int m_turned = 0;
};
