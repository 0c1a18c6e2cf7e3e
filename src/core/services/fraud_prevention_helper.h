#pragma once

#include "core/services/singletons.h"

/// Holds back a new user's attribution events until they have really played for a while.
class FraudPreventionHelper : public GameComponent, public MonoSingleton<FraudPreventionHelper> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto IsNewUserKey = "com.zelto.isNewUser";

    /// Always true for a player whose first start of this version already found progress.
    bool IsTimeUp(std::chrono::minutes playTime) const;

protected:
    void start() override;

private:
    bool _isNewUser = false;
};
