#pragma once

#include <QtGlobal>

/// Each proof has a short form, which every check runs, and a long one for `./check --long`.
template <class T>
T shortOrLong(T shortForm, T longForm)
{
    return qEnvironmentVariableIsSet("DUVERU_LONG") ? longForm : shortForm;
}

/// A proof that takes long is cut into this many tests, which run side by side.
inline constexpr int proofShares = 8;
