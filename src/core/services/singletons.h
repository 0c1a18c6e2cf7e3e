#pragma once

#include "engine/frame_loop.h"
#include "engine/log.h"

/// Beside `GameComponent`, the base of a component that others reach through `T::instance`.
/// The first to wake takes the place, and a later copy is removed.
template <class T>
class SingletonBehaviour : public SingleInstance {
public:
    static inline T* instance = nullptr;

protected:
    SingletonBehaviour() = default;
    Q_DISABLE_COPY_MOVE(SingletonBehaviour)

    ~SingletonBehaviour()
    {
        if (m_isTheInstance)
            instance = nullptr;
    }

private:
    bool claimInstance() final
    {
        m_isTheInstance = !instance;
        if (m_isTheInstance)
            instance = static_cast<T*>(this);
        return m_isTheInstance;
    }

    bool m_isTheInstance = false;
};

/// Beside `GameComponent`, the base of a component that is looked up in the scene when first asked for.
template <class T>
class MonoSingleton {
public:
    /// Null when the scene holds none.
    static T* Instance()
    {
        if (!_instance)
            CreateNewInstance();
        return _instance;
    }

private:
    static void CreateNewInstance()
    {
        _instance = frameLoop().components().find<T>();
        if (!_instance)
            Log::error(
                QString("The singleton object could not found! : %1").arg(T::staticMetaObject.className()));
    }

    static inline QPointer<T> _instance;
};
