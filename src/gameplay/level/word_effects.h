#pragma once

#include "engine/game_component.h"
#include "ui/text_node.h"

#include <QQmlComponent>

/// How the screen answers a released word. A part of `LevelManager`.
class WordEffects : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The bubble that spells the trace.
    SCENE_REF(TextNode, collectedStringPanel, CollectedStringPanel)
    /// The parent of the flying letters.
    SCENE_REF(Node, collectedStringObjectsPanel, CollectedStringObjectsPanel)
    SCENE_REF(QQmlComponent, animateletterPrefab, AnimateletterPrefab)
    SCENE_REF(TextNode, celebrationPanel, CelebrationPanel)

public:
    /// A grid word found now: praises a special one, and every fourth plain one.
    Routine DecideCelebrate(int wordIndex);
    /// A grid word found before: its cells flash and shake.
    Routine PopulateFoundWordInPuzzle(int wordIndex);
    /// A new extra word: its letters fly into the bag.
    Routine PopulateWordExtraWord(QString word);
    /// An extra word found before: the bag pulses.
    void PopulateFoundWordExtraWord();
    /// No word: the bubble shakes.
    void PopulateNoWord();

    /// Pulses the bubble once, and hides it.
    void pulseBubble();
    /// Lays a word out in the bubble's place, as letters that are ready to fly.
    QList<Node*> spellOut(const QString& word);
    /// Takes away the flying letters and the praise.
    void clear();

protected:
    void wake() override { clear(); }

private:
    void Celebrate();
    void restPraise();

    /// Words found since the last praise. It runs on from level to level.
    int celebCount = 0;
};
