#pragma once

#include "engine/game_component.h"

#include <QPointer>

/// Counts whole seconds of play, across runs.
class ZeltoTimer : public GameComponent {
    Q_OBJECT

public:
    /// An integer shifted by a random offset, with no integrity tag.
    class TimerSafeInt {
    public:
        TimerSafeInt(int real = 0);

        int Value() const;
        operator int() const { return Value(); }
        QString ToString() const { return QString::number(Value()); }
        TimerSafeInt operator+(const TimerSafeInt& other) const;
        TimerSafeInt operator-(const TimerSafeInt& other) const;

        friend QJsonValue toJson(const TimerSafeInt& number);
        friend void fillFromJson(const QJsonValue& json, TimerSafeInt& number);

    private:
        int offset;
        int value;
    };

    static constexpr auto TIMER_SAVE_KEY = "ZeltoTimer.SecondsPast";

    /// Made when first asked for.
    static ZeltoTimer* Instance();

    /// Goes on from the stored count.
    void StartTimer();
    void StopTimer();
    void ResetTimer();

    bool IsPaused() const { return isPaused; }
    void setIsPaused(bool paused);
    TimerSafeInt SecondsPast() const { return m_secondsPast; }

protected:
    void update() override;
    void onPause(bool paused) override { isPaused = paused; }

private:
    using GameComponent::GameComponent;

    /// Into the store, without asking for a save.
    void store() const;

    static inline QPointer<ZeltoTimer> instance;

    TimerSafeInt m_secondsPast;
    Seconds fraction{};
    bool isStarted = false;
    bool isPaused = false;
    bool justUnpaused = false;
};
