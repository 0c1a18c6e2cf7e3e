#include "progression/menus/loader.h"

#include "engine/scene_manager.h"
#include "platform/audio.h"
#include "platform/platform.h"

void Loader::start()
{
    slider->setValue(0);
    run(loadMain());
    // The first frame is on the screen by then, and the rest of the second is there to be used.
    callAfter(this, 0.2s, [] {
        platform().audio->warmUp();
        scenes().readAhead("Main");
    });
}

Routine Loader::loadMain()
{
    co_await wait(1s);
    scenes().loadAsync("Main");
    while (scenes().isLoading()) {
        slider->setValue(std::clamp(scenes().progress() / 0.9, 0.0, 1.0));
        co_await nextFrame();
    }
}
