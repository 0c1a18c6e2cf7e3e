#pragma once

#include "core/services/singletons.h"
#include "progression/daily/stamp_rules.h"
#include "progression/daily/stamp_star.h"
#include "ui/meter_node.h"

#include <QQmlComponent>

class GridCellController;

/// The stamps of the daily puzzle. One at a time lies in a hidden cell; finding its word catches it, and
/// the stamps caught light three stars.
class DailyPuzzleController : public GameComponent, public SingletonBehaviour<DailyPuzzleController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MeterNode, slider, DailyPuzzleslider)
    SCENE_REF(TextNode, countText, cathcedStampsCountText)
    SCENE_REF(StampStar, star1, Star1)
    SCENE_REF(StampStar, star2, Star2)
    SCENE_REF(StampStar, star3, Star3)
    SCENE_REF(QQmlComponent, planeImage, PlaneImage)

public:
    /// The counter, the bar and the stars.
    SCENE_REF(Node, container, DailyPuzzlesliderContainer)

    /// Sets the bar up for a puzzle that starts or is resumed.
    void SetSlider(const Puzzle& puzzle);
    /// Gives away one letter of a fresh puzzle, and lays the first stamp into its word.
    void SetPlaneIntoPuzzle(const Puzzle& puzzle);
    /// Starts laying the next stamp.
    void SetNextPlane();
    /// Catches the stamp that lies on the cell.
    Routine AnimatePlaneSetNext(GridCellController* cell);

    /// Those caught, and one whose word is found but has yet to land on it.
    int earnedStamps() const;
    int gainedStar() const { return starsFor(earnedStamps(), m_thresholds); }

    int cathcedStampsCount = 0;

private:
    Routine layNextStamp();
    void layStampOnOneOf(const QList<GridCellController*>& cells);
    Routine UpdateSlider();
    void fillBar();
    std::array<StampStar*, starsPerDay> stars() const { return {Star1, Star2, Star3}; }

    int m_wordCount = 1;
    StarThresholds m_thresholds{};
    LetterChoice m_firstLetter;
    /// Where the last stamp was laid. The board keeps its cells for good.
    GridCellController* m_stampCell = nullptr;
};

inline DailyPuzzleController& dailyStamps()
{
    return *DailyPuzzleController::instance;
}
