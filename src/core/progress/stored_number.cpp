/*
 * Keeps a number in memory in front of its stored entry: get loads it on first need, and set
 * writes it through.
 */
#include "core/progress/stored_number.h"

#include "core/storage/masked_preferences.h"
#include "core/storage/player_prefs_extensions.h"

void StoredNumber::load(int defaultValue)
{
    if (PlayerPrefsExtensions::hasEntry(m_key))
        m_held = PlayerPrefsExtensions::readOrDefault(m_key, SafeInt(defaultValue));
    else
        set(MaskedPreferences::getInt(m_oldKey, defaultValue));
}

SafeInt StoredNumber::get(int defaultValue)
{
    // The default matters only on a call that has to load.
    if (!m_held)
        load(defaultValue);
    return *m_held;
}

void StoredNumber::set(const SafeInt& value)
{
    // When load finds no new entry it comes through here, which copies the old value to the new
    // key.
    m_held = value;
    PlayerPrefsExtensions::SetToPlayerPrefs(value, m_key);
}
