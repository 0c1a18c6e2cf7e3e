#include "core/services/zelto_timer.h"

#include "core/storage/offset_source.h"
#include "core/storage/player_prefs_extensions.h"
#include "engine/frame_loop.h"
#include "engine/scene_manager.h"

using TimerSafeInt = ZeltoTimer::TimerSafeInt;

TimerSafeInt::TimerSafeInt(int real)
    : offset(OffsetSource<TimerSafeInt>::draw(-largestOffset, largestOffset)),
      value(wrappingSum(real, offset))
{
}

int TimerSafeInt::Value() const
{
    return wrappingDifference(value, offset);
}

TimerSafeInt TimerSafeInt::operator+(const TimerSafeInt& other) const
{
    return wrappingSum(Value(), other.Value());
}

TimerSafeInt TimerSafeInt::operator-(const TimerSafeInt& other) const
{
    return wrappingDifference(Value(), other.Value());
}

QJsonValue toJson(const TimerSafeInt& number)
{
    return QJsonObject{{"Offset", number.offset}, {"Value", number.value}};
}

void fillFromJson(const QJsonValue& json, TimerSafeInt& number)
{
    fillMember(json, "Offset", number.offset);
    fillMember(json, "Value", number.value);
}

ZeltoTimer* ZeltoTimer::Instance()
{
    if (!instance) {
        instance = new ZeltoTimer(scenes().active());
        instance->setObjectName("ZeltoTimer");
    }
    return instance;
}

void ZeltoTimer::StartTimer()
{
    m_secondsPast = PlayerPrefsExtensions::readOrDefault(TIMER_SAVE_KEY, TimerSafeInt(0));
    isStarted = true;
    isPaused = false;
}

void ZeltoTimer::StopTimer()
{
    isStarted = false;
    store();
}

void ZeltoTimer::ResetTimer()
{
    isPaused = false;
    m_secondsPast = 0;
    fraction = {};
    StopTimer();
}

void ZeltoTimer::setIsPaused(bool paused)
{
    isPaused = paused;
    if (paused) {
        justUnpaused = true;
        store();
    }
}

void ZeltoTimer::update()
{
    if (!isStarted || isPaused || std::exchange(justUnpaused, false))
        return;
    fraction += frameLoop().unscaledDeltaTime();
    if (fraction < 1s)
        return;
    fraction -= 1s;
    m_secondsPast = m_secondsPast + TimerSafeInt(1);

    // A game that nobody touches would otherwise rewrite its store every few seconds. So only a whole minute
    // has the end of the frame save it; the count in between goes with the next save that anything else,
    // a pause or a quit brings about.
    if (m_secondsPast.Value() % 60 == 0)
        PlayerPrefsExtensions::SetToPlayerPrefs(m_secondsPast, TIMER_SAVE_KEY);
    else if (m_secondsPast.Value() % 5 == 0)
        store();
}

void ZeltoTimer::store() const
{
    PlayerPrefsExtensions::SetToPlayerPrefsWithNextSave(m_secondsPast, TIMER_SAVE_KEY);
}
