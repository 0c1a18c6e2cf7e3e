#pragma once

#include "engine/routine.h"

#include <QObject>

#include <optional>

namespace ZeltoStudio::ZeltoLibs::GDPR {

/// Finds out, once an installation, whether the player is in a state with a privacy law of its own.
class ZeltoGdprUtilities : public QObject {
public:
    static constexpr auto IsCustomGdprRegionKey = "com.zelto.isCustomGdprRegion";

    /// With no stored answer it asks the geolocation site, and says no until that has answered: waiting here
    /// would freeze the screen.
    bool IsCustomGdprRegion();
    bool isQuerying() const { return m_query.isRunning(); }

private:
    Routine queryRegion();

    std::optional<bool> _isCustomGdprRegion;
    RoutineHandle m_query;
};

} // namespace ZeltoStudio::ZeltoLibs::GDPR
