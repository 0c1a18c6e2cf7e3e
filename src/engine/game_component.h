#pragma once

#include "engine/routine.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

/// Declares a reference that the scene must set. QML wants a lower-case name, so there are two.
#define SCENE_REF(Type, qmlName, member)                                                                     \
    Q_PROPERTY(Type* qmlName MEMBER member REQUIRED)                                                         \
    Type* member = nullptr;

/// Declares a value that the scene may set.
#define SCENE_VALUE(Type, qmlName, member, initial)                                                          \
    Q_PROPERTY(Type qmlName MEMBER member)                                                                   \
    Type member = initial;

/// A piece of behaviour in a scene. Components made together all wake before any of them starts.
class GameComponent : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    /// An inactive component takes no per-frame step, and its routines are stopped.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    /// Keeps the component when its scene is replaced. It must hold no screen references.
    SCENE_VALUE(bool, dontDestroyOnLoad, dontDestroyOnLoad, false)

    explicit GameComponent(QObject* parent = nullptr);

    bool isActive() const { return m_isActive; }
    void setActive(bool active);

    /// Starts a routine that belongs to this component.
    RoutineHandle run(Routine routine) { return startRoutine(this, std::move(routine)); }

signals:
    void activeChanged();

protected:
    virtual void wake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

private:
    friend class ComponentRegistry;

    void classBegin() override { m_isComplete = false; }
    void componentComplete() override { m_isComplete = true; }

    bool m_isComplete = true;
    bool m_isActive = true;
    bool m_isAwake = false;
    bool m_isStarted = false;
};

/// What the registry asks of a component of which there may be only one.
class SingleInstance {
public:
    /// False when another instance holds the place.
    virtual bool claimInstance() = 0;

protected:
    ~SingleInstance() = default;
};
