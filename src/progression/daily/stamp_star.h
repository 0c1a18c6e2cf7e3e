#pragma once

#include "engine/game_component.h"
#include "ui/text_node.h"

/// A star on the stamp bar. Until it is lit, its text is the number of stamps that it takes.
class StampStar : public TextNode {
    Q_OBJECT
    QML_ELEMENT
    /// The flash as it lights, and the burst after it.
    SCENE_REF(Node, whitestar, whitestar)
    SCENE_REF(Node, yellowstar, yellowstar)

public:
    VIEW_STATE(bool, isLit, setLit, false)

    using TextNode::TextNode;

    /// Puts it out, whatever an earlier puzzle has left.
    void reset(int threshold);
    /// Lit already, for a resumed puzzle.
    void SetStarForSavedState();
    /// Lights up now.
    void PopulatePhase();

private:
    void burst();
};
