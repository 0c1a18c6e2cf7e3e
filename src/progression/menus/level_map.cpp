#include "progression/menus/level_map.h"

#include "core/progress/game_data_controller.h"
#include "engine/spawn.h"
#include "engine/tween.h"
#include "progression/menus/puzzle_button.h"

namespace {
/// The number of the city of the first puzzle whose field has that value, or -1.
int cityWith(QString Puzzle::*field, const QString& value)
{
    const QList<Puzzle>& puzzles = progress().puzzleList;
    const auto found = std::ranges::find(puzzles, value, field);
    return found == puzzles.end() ? -1 : int(found - puzzles.begin()) / puzzlesPerCity;
}
} // namespace

void LevelMap::CalculateScrollLength()
{
    MainMenuPanelLength = (progress().puzzleCount() + puzzlesPerCity - 1) / puzzlesPerCity;
    MainLevelContent->setHeight(MainMenuPanelLength * m_cardPitch);
}

void LevelMap::showCities(const Puzzle* level)
{
    showFace(MainLevel);
    headerText->setText("DUVERU TIRVALO");
    if (level)
        scrollTo(scrollOffsetOf(cityWith(&Puzzle::puzzleUpperLevel, level->puzzleUpperLevel)));
    else if (!m_wasScrolled)
        scrollTo(scrollOffsetOf(progress().highestPuzzleIndex().Value() / puzzlesPerCity));

    m_arrivalCity = cityWith(&Puzzle::puzzleLevel, progress().willOpenSubLevel);
    isMainLevelPanelOpened = true;
    refreshCards();
}

void LevelMap::showSection(const QString& section)
{
    ChangeSubLevelBackground(section);
    showFace(SubLevel);

    Seconds delay = 0.1s;
    const QList<Puzzle> puzzles = progress().getPuzzles(section);
    headerText->setText(puzzles.value(0).sectionTitle());
    for (const Puzzle& puzzle : puzzles) {
        delay += 0.05s;
        auto* button = spawn<PuzzleButton>(m_puzzleButton, GridLayout);
        button->ClearRadialLayout();
        button->setUp(puzzle, delay);
    }
}

void LevelMap::hide()
{
    showFace(nullptr);
}

void LevelMap::showFace(Node* face)
{
    isMainLevelPanelOpened = false;
    tween::cancel(this);
    m_cards.clear();
    destroyChildren(MainLevelContent);
    destroyChildren(GridLayout);

    MainLevel->setVisible(face == MainLevel);
    SubLevel->setVisible(face == SubLevel);
    MainMenuPanel->setVisible(face != nullptr);
}

void LevelMap::refreshCards()
{
    if (!isMainLevelPanelOpened)
        return;
    // A little ahead, so that a card's pictures are read by the time that it comes into view.
    constexpr double lead = 120;
    const QRectF view = MainLevelContent->mapRectFromItem(scrollRect, scrollRect->boundingRect());

    for (int city = 0; city < MainMenuPanelLength; ++city) {
        const double top = city * m_cardPitch;
        const bool isInView = top < view.bottom() + lead && top + m_cardPitch > view.top() - lead;
        if (!isInView && city != m_arrivalCity) {
            destroyItem(m_cards.take(city));
        } else if (!m_cards.contains(city)) {
            m_cards[city] = spawn<CityCard>(m_cityCard, MainLevelContent, {{"y", top}});
            m_cards[city]->setUp(city);
        }
    }
}

void LevelMap::glideTo(const QString& section)
{
    const double from = scrollRect->property("contentY").toDouble();
    const double to = scrollOffsetOf(cityWith(&Puzzle::puzzleLevel, section));
    if (from != to)
        tween::value(this, from, to, 0.8s).ease(Ease::InOutCubic).onUpdate([this](double y) { scrollTo(y); });
}

double LevelMap::scrollOffsetOf(int city) const
{
    const double range = scrollRect->property("contentHeight").toDouble() - scrollRect->height();
    const double share = double(city) / std::max(MainMenuPanelLength - 1, 1);
    return std::round(std::max(range, 0.0) * std::clamp(share, 0.0, 1.0));
}

void LevelMap::scrollTo(double offset)
{
    m_wasScrolled = true;
    scrollRect->setProperty("contentY", offset);
}
