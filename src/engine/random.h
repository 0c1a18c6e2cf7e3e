#pragma once

#include <QList>

/// The game's shared generator. It lives in the frame loop, so a run repeats from its seed.
namespace Random {
/// A whole number from `low` up to, but not including, `high`; `low` when that range is empty.
int range(int low, int high);
double real(double low, double high);

/// A uniformly drawn index into a list that is not empty.
template <class T>
int indexIn(const QList<T>& list)
{
    return range(0, int(list.size()));
}

template <class T>
T pick(const QList<T>& list)
{
    return list.at(indexIn(list));
}
} // namespace Random
