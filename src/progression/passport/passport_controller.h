#pragma once

#include "core/services/singletons.h"
#include "progression/passport/city_stamp.h"
#include "progression/passport/passport_book.h"
#include "ui/popup_node.h"

enum class Screens;

/// Shows the passport, stamps a finished city in it, and congratulates the player on the last puzzle.
class PassportController : public GameComponent, public MonoSingleton<PassportController> {
    Q_OBJECT
    QML_ELEMENT
    /// Shields the screen for as long as the book is out.
    SCENE_REF(Node, overlay, m_overlay)
    SCENE_REF(PassportBook, passport, passport)
    SCENE_REF(QQmlComponent, stamp, m_stamp)
    /// The buttons that turn the pages and close the book.
    SCENE_REF(Node, buttons, m_buttons)

    SCENE_REF(PopupNode, gameoverpanel, gameoverpanel)
    SCENE_REF(TextNode, finishDateText, finishDateText)
    SCENE_REF(ButtonNode, okbutton, okbutton)

public:
    Q_INVOKABLE void OpenPassPortPanel();
    Q_INVOKABLE void ClosePassPortPanel();

    /// Awaits the stamping of a city. Once begun it runs to its end, whatever becomes of the caller.
    Routine Animate(const QString& city) { return run(stampingSequence(city)).finished(); }

    /// When a city's last level is solved: a city not stamped yet gets today's date at once, saved with the
    /// level's end, and the level map then shows the stamp being struck.
    void stampCompletedCity(const QString& city);
    /// Whether the city was stamped by a level's end in this run, and its stamping is still to be shown.
    bool isStampDue(const QString& city) const { return !city.isEmpty() && city == m_cityNewlyStamped; }

    void OpenGameOverPanel();
    Q_INVOKABLE void CloseGameoverPanel();

protected:
    void start() override;

private:
    void SetCities();
    /// Makes the pages and their stamps that are not made yet.
    void bindPages();
    /// Makes one page of stamps, if any is still to make.
    void bindPage();
    /// A page a frame while the player looks at another screen, so that the book opens at once.
    Routine bindPagesAhead();
    CityStamp* spawnStamp(int cityIndex, QQuickItem* parent) const;
    /// Null when the book has no place for the city.
    CityStamp* getCityStamp(const QString& city) const { return m_stamps.value(city); }
    void setCitiesStamps();

    /// Raises the overlay, with the shut book still off the screen.
    void takeOut(bool withButtons);
    Routine slideIn();
    void slideOut();

    Routine stampingSequence(QString city);
    Routine leafThrough(void (PassportBook::*turn)(), int leaves);
    Routine StampPage(QString city);

    /// In the order of the levels, with the names that the player reads beside them.
    QStringList cities;
    QStringList m_displayNames;
    /// The last finished city, or -1.
    int openedcityindex = -1;
    QHash<QString, CityStamp*> m_stamps;
    /// The cities that have their stamp in the book, and the page that the last went onto.
    int m_boundCities = 0;
    Node* m_lastPage = nullptr;
    /// The city whose stamp is held back until it is struck.
    QString m_cityToStamp;
    QString m_cityNewlyStamped;
    /// The screen under the passport, while the player has it open.
    std::optional<Screens> currentScreen;
    RoutineHandle m_slidingIn;
};

inline PassportController& passport()
{
    return *PassportController::Instance();
}
