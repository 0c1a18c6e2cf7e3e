/*
 * Replaces the scene on the stage, either at once or through routines that spread the reading over
 * frames. A scene may first be made ahead: an incubator builds it hidden with its components held
 * back, and a later asynchronous load takes it over if the name matches. Both ways of loading end
 * in `activate`, which removes the old scene before it makes the new one and wakes its components.
 */
#include "engine/scene_manager.h"

#include "engine/background_work.h"
#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/spawn.h"

#include <QScopeGuard>

namespace {
SceneManager* currentManager = nullptr;

/// Of each frame of the loading screen, what the making of a scene ahead may take.
constexpr int aheadMillisecondsPerFrame = 4;
} // namespace

SceneManager& scenes()
{
    Q_ASSERT(currentManager);
    return *currentManager;
}

SceneManager::SceneManager(QQmlEngine& engine, QQuickItem& stage, QUrl sceneFolder)
    : m_engine(engine), m_stage(stage), m_sceneFolder(std::move(sceneFolder))
{
    currentManager = this;
    m_engine.setIncubationController(&m_incubation);
}

SceneManager::~SceneManager()
{
    m_ahead.reset();
    m_active.reset();
    // The controller is a member and dies with this object, while the engine lives on.
    m_engine.setIncubationController(nullptr);
    currentManager = nullptr;
}

void SceneManager::load(const QString& name)
{
    QQmlComponent scene(&m_engine, urlOf(name));
    activate(name, [&] { return spawnItem(&scene, &m_stage); });
}

void SceneManager::readAhead(const QString& name)
{
    // The routine uses both the component and the incubator between frames, so it has to end
    // before they are replaced.
    m_makingAhead.stop();
    m_ahead.reset();
    m_readAhead = std::make_unique<QQmlComponent>(&m_engine, urlOf(name), QQmlComponent::Asynchronous);
    m_aheadName = name;
    m_makingAhead = startRoutine(this, makeAhead(name));
}

Routine SceneManager::makeAhead(QString name)
{
    std::optional<BackgroundWork> reading(std::in_place);
    // Let go at once: a clock stepped by hand waits for the reading before it takes the next frame.
    const QMetaObject::Connection read =
        connect(m_readAhead.get(), &QQmlComponent::statusChanged, this, [&reading] { reading.reset(); });
    // The component can outlive this routine, and the connection refers to a local of it. The
    // guard is declared after `reading`, so it disconnects before that local goes.
    const auto forget = qScopeGuard([read] { disconnect(read); });
    while (m_readAhead->isLoading())
        co_await nextFrame();
    // A component that was read before the connection was made sends no further change, so the
    // work is let go here as well.
    reading.reset();
    // A scene that does not read is left to its load, which tells why.
    if (!m_readAhead->isReady())
        co_return;
    m_ahead = std::make_unique<Incubator>(m_stage);
    m_readAhead->create(*m_ahead);
    while (m_ahead->isLoading()) {
        m_incubation.incubateFor(aheadMillisecondsPerFrame);
        co_await nextFrame();
    }
    if (m_ahead->isError())
        Log::error(QString("The scene %1 could not be made ahead").arg(name));
}

void SceneManager::Incubator::setInitialState(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return;
    // This runs before the object is complete. Hiding it before it joins the stage keeps a
    // half-made scene from showing.
    item->setVisible(false);
    item->setParent(&m_stage);
    item->setParentItem(&m_stage);
    frameLoop().components().holdBack(item);
}

std::unique_ptr<QQuickItem> SceneManager::takeAhead(const QString& name)
{
    if (!m_ahead || name != m_aheadName)
        return nullptr;
    // The routine polls the incubator, which is about to go.
    m_makingAhead.stop();
    // Whatever is still unmade is made now, in one go. After an error the result is null, and the
    // caller makes the scene afresh.
    if (m_ahead->isLoading())
        m_ahead->forceCompletion();
    std::unique_ptr<QQuickItem> scene(m_ahead->isReady() ? qobject_cast<QQuickItem*>(m_ahead->object())
                                                         : nullptr);
    if (scene) {
        QQmlEngine::setObjectOwnership(scene.get(), QQmlEngine::CppOwnership);
        scene->setVisible(true);
    }
    // Letting go of an incubator that is ready does not delete the object it made.
    m_ahead.reset();
    return scene;
}

void SceneManager::loadAsync(const QString& name)
{
    // An earlier load that is still under way is dropped, so that it cannot replace this scene
    // later.
    m_loading.stop();
    m_loading = startRoutine(this, loadInSteps(name));
}

Routine SceneManager::loadInSteps(QString name)
{
    constexpr double shareOfReading = 0.9;
    std::optional<BackgroundWork> reading(std::in_place);
    QQmlComponent scene(&m_engine, urlOf(name), QQmlComponent::Asynchronous);
    // No guard is needed here: `scene` is declared after `reading` and so is destroyed, with its
    // connection, first.
    connect(&scene, &QQmlComponent::statusChanged, [&reading] { reading.reset(); });
    while (scene.isLoading()) {
        // Half read shows as 0.45.
        m_progress = shareOfReading * scene.progress();
        co_await nextFrame();
    }
    reading.reset();
    m_progress = shareOfReading;
    co_await nextFrame();
    std::unique_ptr<QQuickItem> made = takeAhead(name);
    // Ownership passes to `activate`. Without a scene made ahead it is spawned here, where one
    // that could not be read ends the program with its error.
    activate(name, [&] { return made ? made.release() : spawnItem(&scene, &m_stage); });
    m_progress = 1;
}

void SceneManager::activate(const QString& name, const std::function<QQuickItem*()>& make)
{
    // Components that are to survive move to the manager first, since deleting the scene deletes
    // its children.
    if (m_active) {
        for (GameComponent* component : m_active->findChildren<GameComponent*>()) {
            if (component->dontDestroyOnLoad)
                component->setParent(this);
        }
    }
    // Two steps, because `reset(make())` alone would build the new scene while the old one still
    // stood.
    m_active.reset();
    m_active.reset(make());
    m_activeName = name;
    frameLoop().components().letGo();
    try {
        frameLoop().components().wakeAndStart();
    } catch (const std::runtime_error& error) {
        // The scene is gone before the failure is told, so the handler finds no active scene.
        m_active.reset();
        m_activeName.clear();
        onFailure(error.what());
    }
}

QUrl SceneManager::urlOf(const QString& name) const
{
    // The folder has to end in a slash: scenes/ and Menu give scenes/Menu.qml, but without the
    // slash the name would replace the last part of the path.
    return m_sceneFolder.resolved(QUrl(name + ".qml"));
}
