#pragma once

#include "engine/tween.h"
#include "gameplay/hints/hint_controller.h"

/// A hint that is locked until some level, and introduces itself there with a free use.
class LockableHintController : public HintController {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Says what the hint does; its text is markup.
    SCENE_REF(TextNode, warningPanel, WarningPanel)
    SCENE_REF(Node, pointer, pointer)

public:
    void ShowButton() override;
    void withdraw() override;

protected:
    struct Texts {
        const char* tutorialKey;
        QString tutorial;
        /// What comes before the name of the level to reach.
        QString lockedWarning;
    };

    LockableHintController(const Terms& terms, Texts texts) : HintController(terms), m_texts(std::move(texts))
    {
    }

    /// Answers a press on the locked button, or in the tutorial, or as usual. True when the hint may go on.
    bool acceptPress();
    bool takeGift() override;

    virtual void blockForTutorial() = 0;
    virtual void unblock() = 0;

    void pointAt(const Node* target);
    void CancelShowingPointer();
    void hideWarning();

    /// From the start of the tutorial until its free use is charged.
    bool isTutorialOpen = false;

private:
    Routine ShowTutorial();
    void ShowClickWord() { pointAt(button); }
    void showLockedWarning();
    Tween showWarning(const QString& text);

    Texts m_texts;
};
