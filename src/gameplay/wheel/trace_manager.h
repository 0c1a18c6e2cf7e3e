#pragma once

#include "core/services/singletons.h"
#include "engine/line.h"
#include "gameplay/wheel/letter_button_controller.h"

/// The trace over the wheel: the letters chosen, the line through them and the bubble that spells them.
class TraceManager : public GameComponent, public SingletonBehaviour<TraceManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class MouseStates { Clicked, Released };

    SCENE_REF(Line, lineRenderer, lineRenderer)
    /// The bubble.
    SCENE_REF(TextNode, collectedText, CollectedText)

    /// Empties the trace, and gives it the level's colour.
    void InitTraceManger();

    // Pointer positions are on the canvas.
    void StartCollecting(QPointF pointer);
    /// Takes every letter that the stroke since the last event went through, however fast it was.
    void followPointer(QPointF pointer);
    /// Appends a letter; on the letter before the last, it takes the last one back.
    void AddMe(LetterButtonController* button);
    /// Hands a trace of two or more letters to the word check.
    void ReleaseCollecting();
    /// Ends the trace without a word, when the pointer is lost or the level is left.
    void abandonTrace();

    /// Takes the trace and the bubble off the screen at once.
    void clear();

    MouseStates mouseState = MouseStates::Released;
    QString CollectedString;

protected:
    void start() override { clear(); }
    void onPause(bool) override { abandonTrace(); }

private:
    using Buttons = QList<QPointer<LetterButtonController>>;

    void checkCollectedString();
    void drawLine(const Buttons& buttons, bool toPointer);
    Routine AnimateLineRenderer();
    void setDefaultColorsLetterButtons();

    Buttons SelectedLetterButtons;
    /// The trace last released, until its line has faded.
    Buttons ClearedSelectedLetterButtons;
    QPointF m_pointer;
    RoutineHandle m_fade;
};
