#pragma once

#include "engine/routine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

/// Shows one scene at a time on the stage. A scene is a QML file, known by its name.
class SceneManager : public QObject {
public:
    /// There is one at a time; `scenes()` gives it.
    SceneManager(QQmlEngine& engine, QQuickItem& stage, QUrl sceneFolder);
    ~SceneManager() override;

    void load(const QString& name);
    /// Begins to read a scene that will be loaded soon, and then makes its objects a few at a time, hidden,
    /// so that its load finds it at hand. Its components wake only when it is loaded.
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
    /// Lays the objects of a scene that is read ahead on the stage, hidden, and holds its components back.
    class Incubator : public QQmlIncubator {
    public:
        explicit Incubator(QQuickItem& stage) : QQmlIncubator(Asynchronous), m_stage(stage) {}

    protected:
        void setInitialState(QObject* object) override;

    private:
        QQuickItem& m_stage;
    };

    Routine loadInSteps(QString name);
    Routine makeAhead(QString name);
    /// The scene read ahead under that name, made in full; null when there is none.
    std::unique_ptr<QQuickItem> takeAhead(const QString& name);
    /// Takes down the scene that is showing, then shows the one that `make` gives.
    void activate(const QString& name, const std::function<QQuickItem*()>& make);
    QUrl urlOf(const QString& name) const;

    QQmlEngine& m_engine;
    QQuickItem& m_stage;
    QUrl m_sceneFolder;
    std::unique_ptr<QQuickItem> m_active;
    QQmlIncubationController m_incubation;
    std::unique_ptr<QQmlComponent> m_readAhead;
    std::unique_ptr<Incubator> m_ahead;
    QString m_aheadName;
    QString m_activeName;
    RoutineHandle m_loading;
    RoutineHandle m_makingAhead;
    double m_progress = 0;
};

SceneManager& scenes();
