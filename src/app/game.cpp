/*
 * Starts a game in a fixed order: the lock on the data folder is taken before any other member is
 * made, and the start order and failure handler are set before the first scene loads.
 */
#include "app/game.h"

#include "app/start_order.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

Game::Game(const Machine& machine, quint32 seed, QSize windowSize)
    : m_lock(machine.dataFolder), m_loop(seed), m_window(windowSize),
      m_services(machine, m_engine, m_window.stage()),
      m_scenes(m_engine, m_window.stage(), QUrl("qrc:/qml/Duveru/App/"))
{
    const Settings& settings = *machine.settings;
    QLocale::setDefault(QLocale(settings.text("device.culture")));
    m_window.stage().setSafeInsets(
        {0, settings.number("device.safeAreaTop"), 0, settings.number("device.safeAreaBottom")});

    m_loop.components().setStartOrder(startOrder());
    // What one frame changes reaches the disk together, at once and without the frame waiting for it.
    m_loop.atEndOfEachFrame([] { preferences().saveInBackground(); });
    m_scenes.onFailure = [](const QString& why) { platform().device->quitWithError(why); };
    m_scenes.load("Loading");
    m_window.show();
}

Game::~Game()
{
    // This body runs before the members are destroyed, so tasks on the global pool end while the
    // services and the folder's lock still exist.
    m_window.hide();
    QThreadPool::globalInstance()->waitForDone();
}
