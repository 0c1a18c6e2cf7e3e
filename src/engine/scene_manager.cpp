#include "engine/scene_manager.h"

#include "engine/background_work.h"
#include "engine/frame_loop.h"
#include "engine/spawn.h"

namespace {
SceneManager* currentManager = nullptr;
}

SceneManager& scenes()
{
    Q_ASSERT(currentManager);
    return *currentManager;
}

SceneManager::SceneManager(QQmlEngine& engine, QQuickItem& stage, QUrl sceneFolder)
    : m_engine(engine), m_stage(stage), m_sceneFolder(std::move(sceneFolder))
{
    currentManager = this;
}

SceneManager::~SceneManager()
{
    m_active.reset();
    currentManager = nullptr;
}

void SceneManager::load(const QString& name)
{
    QQmlComponent scene(&m_engine, urlOf(name));
    activate(name, scene);
}

void SceneManager::readAhead(const QString& name)
{
    m_readAhead = std::make_unique<QQmlComponent>(&m_engine, urlOf(name), QQmlComponent::Asynchronous);
}

void SceneManager::loadAsync(const QString& name)
{
    m_loading.stop();
    m_loading = startRoutine(this, loadInSteps(name));
}

Routine SceneManager::loadInSteps(QString name)
{
    constexpr double shareOfReading = 0.9;
    std::optional<BackgroundWork> reading(std::in_place);
    QQmlComponent scene(&m_engine, urlOf(name), QQmlComponent::Asynchronous);
    connect(&scene, &QQmlComponent::statusChanged, [&reading] { reading.reset(); });
    while (scene.isLoading()) {
        m_progress = shareOfReading * scene.progress();
        co_await nextFrame();
    }
    reading.reset();
    m_progress = shareOfReading;
    co_await nextFrame();
    activate(name, scene);
    m_progress = 1;
}

void SceneManager::activate(const QString& name, QQmlComponent& scene)
{
    if (m_active) {
        for (GameComponent* component : m_active->findChildren<GameComponent*>()) {
            if (component->dontDestroyOnLoad)
                component->setParent(this);
        }
    }
    m_active.reset();
    m_active.reset(spawnItem(&scene, &m_stage));
    m_activeName = name;
    try {
        frameLoop().components().wakeAndStart();
    } catch (const std::runtime_error& error) {
        m_active.reset();
        m_activeName.clear();
        onFailure(error.what());
    }
}

QUrl SceneManager::urlOf(const QString& name) const
{
    return m_sceneFolder.resolved(QUrl(name + ".qml"));
}
