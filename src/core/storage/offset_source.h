#pragma once

#include <QRandomGenerator>

#include <mutex>
#include <optional>

/// The generator of one masked type's offsets. It is apart from the game's own, which saving a number
/// must not move on.
template <class Masked>
class OffsetSource {
public:
    /// From `lowest` to `highest`, both included.
    static int draw(int lowest, int highest)
    {
        {
            const std::scoped_lock lock(lockObject);
            if (!rnd)
                rnd = QRandomGenerator::securelySeeded();
        }
        return rnd->bounded(lowest, highest + 1);
    }

private:
    static inline std::mutex lockObject;
    static inline std::optional<QRandomGenerator> rnd;
};

inline constexpr int largestOffset = 1000;

template <class Integer>
Integer wrappingSum(Integer left, Integer right)
{
    using Unsigned = std::make_unsigned_t<Integer>;
    return Integer(Unsigned(left) + Unsigned(right));
}

template <class Integer>
Integer wrappingDifference(Integer left, Integer right)
{
    using Unsigned = std::make_unsigned_t<Integer>;
    return Integer(Unsigned(left) - Unsigned(right));
}
