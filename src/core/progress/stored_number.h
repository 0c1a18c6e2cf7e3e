#pragma once

#include "core/storage/safe_numbers.h"

#include <optional>

/// One progress value: a tamper-evident number in the enciphered store, saved at the end of the frame that
/// changes it, with whatever else that frame changes.
class StoredNumber {
public:
    /// Versions before the enciphered store kept the value in the masked one, under `oldKey`.
    StoredNumber(const char* key, const char* oldKey, std::optional<SafeInt> beforeLoad = std::nullopt)
        : m_key(key), m_oldKey(oldKey), m_held(std::move(beforeLoad))
    {
    }

    /// Reads the entry. Where there is none, it is made from the old entry or the default.
    void load(int defaultValue);
    /// Loads first when nothing is held yet.
    SafeInt get(int defaultValue = 0);
    void set(const SafeInt& value);

private:
    const char* m_key;
    const char* m_oldKey;
    std::optional<SafeInt> m_held;
};
