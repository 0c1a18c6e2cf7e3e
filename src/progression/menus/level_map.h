#pragma once

#include "core/progress/puzzle.h"
#include "core/services/section_picture.h"
#include "core/services/singletons.h"
#include "progression/menus/city_card.h"
#include "ui/text_node.h"

#include <QQmlComponent>
#include <QSet>

/// The level map's two faces: the list of cities, and the puzzles of one section. `GameManager` chooses
/// between them. Only the cities in view have a card, and a face that is hidden holds nothing but the cards
/// that the list will open with, which it makes ahead, a card a frame.
class LevelMap : public GameComponent, public SingletonBehaviour<LevelMap> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, mainMenuPanel, MainMenuPanel)
    SCENE_REF(TextNode, headerText, headerText)

    SCENE_REF(Node, mainLevel, MainLevel)
    /// A `Flickable`.
    SCENE_REF(QQuickItem, scrollRect, scrollRect)
    SCENE_REF(QQuickItem, mainLevelContent, MainLevelContent)
    SCENE_REF(QQmlComponent, cityCard, m_cityCard)
    /// From the top of one card to the top of the next.
    SCENE_VALUE(double, cardPitch, m_cardPitch, 1)

    SCENE_REF(Node, subLevel, SubLevel)
    SCENE_REF(SectionPicture, gridLayoutBG, GridLayoutBG)
    SCENE_REF(QQuickItem, gridLayout, GridLayout)
    SCENE_REF(QQmlComponent, puzzleButton, m_puzzleButton)

    /// Lists the cities, scrolled to that of the level, or to the player's own for a daily puzzle. Without a
    /// level, the list stays where it was.
    void showCities(const Puzzle* level);
    void showSection(const QString& section);
    void hide();
    /// Scrolls smoothly to the city that holds the section.
    void glideTo(const QString& section);

    /// Makes the cards that have come into view, and drops those that have left it.
    Q_INVOKABLE void refreshCards();

    bool isMainLevelPanelOpened = false;
    /// The game runs on under an interstitial, so the stamping and the unlocking wait for its end.
    bool isBehindAdvert = false;

protected:
    void start() override;
    void update() override;

private:
    void CalculateScrollLength();
    /// Where the list opens for that level, or none when it stays where it was.
    std::optional<double> openingOffset(const Puzzle* level) const;
    /// The part of the list that shows at that offset, with a little ahead, in the list's own coordinates.
    QRectF viewAt(double offset) const;
    bool isInView(int city, const QRectF& view) const;
    CityCard* makeCard(int city);
    void dropCards();
    /// While the list is hidden: makes one of the cards that it will open with.
    void makeCardAhead();
    Routine beginMakingAhead();
    void ChangeSubLevelBackground(const QString& section) { GridLayoutBG->setSection(section); }
    void showFace(Node* face);
    /// The first city lies at the top of the view, the last at its bottom, and the others between.
    double scrollOffsetOf(int city) const;
    void scrollTo(double offset);

    /// The number of cities.
    int MainMenuPanelLength = 0;
    QMap<int, CityCard*> m_cards;
    /// The cards made ahead that have not been shown yet, and the number of levels that they were made from.
    QSet<int> m_unshownCards;
    int m_aheadLevelCount = -1;
    bool m_makesCardsAhead = false;
    /// What the cards made ahead were all made for.
    struct AheadOf {
        QString city;
        int highest = -1;
        bool wasScrolled = false;
        double contentY = 0;
        double height = 0;

        bool operator==(const AheadOf&) const = default;
    };
    AheadOf m_ahead;
    /// The city whose section the level end has just reached, or -1. It has a card even out of view.
    int m_arrivalCity = -1;
    bool m_wasScrolled = false;
};

inline LevelMap& levelMap()
{
    return *LevelMap::instance;
}
