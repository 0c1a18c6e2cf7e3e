#include "app/start_order.h"

#include "core/progress/game_data_controller.h"
#include "core/services/sound_manager.h"
#include "gameplay/screens/game_manager.h"
#include "progression/menus/splash_animation_controller.h"

StartOrder startOrder()
{
    return {
        // Nearly everything reads progress, or plays a sound, as it starts.
        .first = {&GameDataController::staticMetaObject, &SoundManager::staticMetaObject},
        // The first screen opens when all else is ready; the logo then sees whether it is on it.
        .last = {&GameManager::staticMetaObject, &SplashAnimationController::staticMetaObject},
    };
}
