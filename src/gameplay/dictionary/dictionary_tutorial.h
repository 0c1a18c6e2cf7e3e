#pragma once

#include "core/services/singletons.h"
#include "ui/popup_node.h"

/// Teaches, once, the swipe that opens a word's definition.
class DictionaryTutorial : public GameComponent, public SingletonBehaviour<DictionaryTutorial> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, panel, DictionaryTutorialPanel)
    /// The hand, and the two points between which it moves.
    SCENE_REF(Node, pointer, pointer)
    SCENE_REF(Node, from, from)
    SCENE_REF(Node, to, to)

public:
    void OpenDictionaryPanelInGame();
    Q_INVOKABLE void CloseDictionaryPanel();

protected:
    void start() override { Localscalezero(); }

private:
    void ShowSwipeWord();
    void Localscalezero() { pointer->setScale(0); }
};
