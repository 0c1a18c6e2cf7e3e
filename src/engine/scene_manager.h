#pragma once

#include "engine/routine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

/// Shows one scene at a time on the stage. A scene is a QML file, known by its name.
class SceneManager : public QObject {
public:
    /// There is one at a time; `scenes()` gives it.
    SceneManager(QQmlEngine& engine, QQuickItem& stage, QUrl sceneFolder);
    ~SceneManager() override;

    void load(const QString& name);
    /// Begins to read a scene that will be loaded soon, so that its load finds it at hand.
    void readAhead(const QString& name);
    /// Reads the scene in the background and shows it in a later frame.
    void loadAsync(const QString& name);

    bool isLoading() const { return m_loading.isRunning(); }
    /// Reading the scene takes it to 0.9; showing it is the rest.
    double progress() const { return m_progress; }

    QString activeName() const { return m_activeName; }
    QQuickItem* active() const { return m_active.get(); }

    /// Told why, when a component of a scene throws while it wakes or starts. That scene is taken down.
    std::function<void(const QString&)> onFailure;

private:
    Routine loadInSteps(QString name);
    void activate(const QString& name, QQmlComponent& scene);
    QUrl urlOf(const QString& name) const;

    QQmlEngine& m_engine;
    QQuickItem& m_stage;
    QUrl m_sceneFolder;
    std::unique_ptr<QQuickItem> m_active;
    std::unique_ptr<QQmlComponent> m_readAhead;
    QString m_activeName;
    RoutineHandle m_loading;
    double m_progress = 0;
};

SceneManager& scenes();
