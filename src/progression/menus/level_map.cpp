/*
 * Shows either the list of cities or the puzzles of one section, and keeps cards only for the
 * cities near the view. Each change of face goes through showFace, which clears what the last one
 * left; showCities then scrolls and lets refreshCards fill the view. While the panel is hidden,
 * update makes at most one card a frame around the offset where the list would open, and
 * refreshCards later wakes those cards. Both paths share m_cards, with m_unshownCards marking the
 * cards whose appear is still to come.
 */
#include "progression/menus/level_map.h"

#include "core/core_links.h"
#include "core/progress/game_data_controller.h"
#include "engine/spawn.h"
#include "engine/tween.h"
#include "gameplay/level/level_manager.h"
#include "progression/menus/puzzle_button.h"

namespace {
/// The number of the city of the first puzzle whose field has that value, or -1.
int cityWith(QString Puzzle::*field, const QString& value)
{
    const QList<Puzzle>& puzzles = progress().puzzleList;
    const auto found = std::ranges::find(puzzles, value, field);
    // With 20 puzzles to a city, a match at index 45 lies in city 2, counted from 0. The -1 for no
    // match opens the list at its top, since scrollOffsetOf clamps it.
    return found == puzzles.end() ? -1 : int(found - puzzles.begin()) / puzzlesPerCity;
}
} // namespace

void LevelMap::CalculateScrollLength()
{
    // Rounds up, so that a last city with few puzzles counts too: 41 puzzles at 20 to a city give
    // 60 / 20 = 3.
    MainMenuPanelLength = (progress().puzzleCount() + puzzlesPerCity - 1) / puzzlesPerCity;
    MainLevelContent->setHeight(MainMenuPanelLength * m_cardPitch);
}

std::optional<double> LevelMap::openingOffset(const Puzzle* level) const
{
    // The index can equal the puzzle count, which may put this one past the last city;
    // scrollOffsetOf clamps that to the end.
    const int playersCity = progress().highestPuzzleIndex().Value() / puzzlesPerCity;
    // A daily puzzle borrows the name of a city, which the player may be far from reaching.
    if (level && levelManager().isDailyPuzzleOnBoard())
        return scrollOffsetOf(playersCity);
    if (level)
        return scrollOffsetOf(cityWith(&Puzzle::puzzleUpperLevel, level->puzzleUpperLevel));
    if (!m_wasScrolled)
        return scrollOffsetOf(playersCity);
    return std::nullopt;
}

void LevelMap::showCities(const Puzzle* level)
{
    showFace(MainLevel);
    headerText->setText("DUVERU TIRVALO");
    if (const std::optional<double> offset = openingOffset(level))
        scrollTo(*offset);

    m_arrivalCity = cityWith(&Puzzle::puzzleLevel, progress().willOpenSubLevel);
    // Set only now, since refreshCards returns at once while this is false, and it needs the new
    // offset and m_arrivalCity.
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
    // Ends a glide begun by glideTo, which would go on scrolling the list.
    tween::cancel(this);
    // Cards made ahead serve the list while the levels are those that they were made from.
    if (face != MainLevel || MainLevel->isVisible() || m_aheadLevelCount != progress().puzzleCount())
        dropCards();
    destroyChildren(GridLayout);

    MainLevel->setVisible(face == MainLevel);
    SubLevel->setVisible(face == SubLevel);
    MainMenuPanel->setVisible(face != nullptr);
}

QRectF LevelMap::viewAt(double offset) const
{
    // A little ahead, so that a card's pictures are read by the time that it comes into view.
    constexpr double lead = 120;
    QRectF view = MainLevelContent->mapRectFromItem(scrollRect, scrollRect->boundingRect());
    // The mapped rectangle holds for the present scroll, so it moves by the difference: going from
    // 300 to an offset of 500, a view of 300 to 1300 becomes 500 to 1500, and 380 to 1620 with the
    // lead.
    view.translate(0, offset - scrollRect->property("contentY").toDouble());
    return view.adjusted(0, -lead, 0, lead);
}

bool LevelMap::isInView(int city, const QRectF& view) const
{
    const double top = city * m_cardPitch;
    return top < view.bottom() && top + m_cardPitch > view.top();
}

CityCard* LevelMap::makeCard(int city)
{
    auto* card = spawn<CityCard>(m_cityCard, MainLevelContent, {{"y", city * m_cardPitch}});
    card->setUp(city);
    m_cards[city] = card;
    return card;
}

void LevelMap::dropCards()
{
    m_cards.clear();
    m_unshownCards.clear();
    m_aheadLevelCount = -1;
    m_ahead = {};
    destroyChildren(MainLevelContent);
}

void LevelMap::refreshCards()
{
    if (!isMainLevelPanelOpened)
        return;
    const QRectF view = viewAt(scrollRect->property("contentY").toDouble());
    for (int city = 0; city < MainMenuPanelLength; ++city) {
        if (!isInView(city, view) && city != m_arrivalCity) {
            m_unshownCards.remove(city);
            destroyItem(m_cards.take(city));
        } else if (m_unshownCards.remove(city)) {
            m_cards[city]->appear();
        } else if (!m_cards.contains(city)) {
            makeCard(city)->appear();
        }
    }
}

void LevelMap::start()
{
    CalculateScrollLength();
    run(beginMakingAhead());
}

Routine LevelMap::beginMakingAhead()
{
    // Not in the first second, in which the first level is made.
    co_await wait(1s);
    m_makesCardsAhead = true;
}

void LevelMap::update()
{
    if (m_makesCardsAhead && !MainMenuPanel->isVisible())
        makeCardAhead();
}

void LevelMap::makeCardAhead()
{
    if (m_aheadLevelCount != progress().puzzleCount()) {
        dropCards();
        // Set after dropCards, which resets it to -1.
        m_aheadLevelCount = progress().puzzleCount();
    }
    const Puzzle* level = coreLinks().levelOnBoard();
    // Most frames find the cards made, and nothing changed that would move the list.
    AheadOf ahead{level ? level->puzzleUpperLevel : QString(), progress().highestPuzzleIndex().Value(),
                  m_wasScrolled, scrollRect->property("contentY").toDouble(), scrollRect->height()};
    if (ahead == m_ahead)
        return;
    const std::optional<double> offset = openingOffset(level);
    const QRectF view = viewAt(offset.value_or(ahead.contentY));
    for (int city = 0; city < MainMenuPanelLength; ++city) {
        if (!isInView(city, view)) {
            m_unshownCards.remove(city);
            destroyItem(m_cards.take(city));
        }
    }
    for (int city = 0; city < MainMenuPanelLength; ++city) {
        if (isInView(city, view) && !m_cards.contains(city)) {
            // One card and out, to spread the work over frames; m_ahead is stored only by a pass
            // that finds nothing left to make.
            makeCard(city);
            m_unshownCards.insert(city);
            return;
        }
    }
    m_ahead = std::move(ahead);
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
    // With a content of 4000, a view of 1000 and 5 cities, city 1 lies at 3000 * 1/4 = 750. The
    // lower limit of 1 keeps a single city from dividing by zero, and a content shorter than the
    // view gives 0.
    const double share = double(city) / std::max(MainMenuPanelLength - 1, 1);
    return std::round(std::max(range, 0.0) * std::clamp(share, 0.0, 1.0));
}

void LevelMap::scrollTo(double offset)
{
    m_wasScrolled = true;
    scrollRect->setProperty("contentY", offset);
}
