/*
 * Lights hidden child nodes at random, with short pauses inside a burst and a longer one after it.
 * A node leaves `glows` while it is lit and comes back when its scale tween completes, so it
 * cannot be picked again meanwhile.
 */
#include "ui/effects/parilti_controller.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tween.h"

void PariltiController::onEnable()
{
    // Rebuilt from the children, so a node that was lit when the component last stopped is not
    // lost.
    glows.clear();
    for (QQuickItem* child : m_container->childItems()) {
        if (auto* glow = qobject_cast<Node*>(child)) {
            tween::cancel(glow);
            glow->setScale(0);
            glow->hide();
            glows.append(glow);
        }
    }
    run(sparkle());
}

Routine PariltiController::sparkle()
{
    constexpr int burstLength = 7;
    for (;;) {
        if (glows.isEmpty()) {
            Log::info("glows is emptiy bekle");
            co_await wait(Seconds(Random::real(1, 3)));
            continue;
        }
        light(glows.takeAt(Random::indexIn(glows)));
        // The seventh light brings `k` back to 0, which chooses the long pause.
        k = (k + 1) % burstLength;
        const Seconds pause(k == 0 ? Random::real(4.5, 5) : Random::real(0.5, 1));
        co_await wait(pause);
    }
}

void PariltiController::light(Node* glow)
{
    glow->setScale(0);
    glow->show();
    tween::scale(glow, 3.5, 1s).pingPong().onComplete([this, glow] {
        glow->hide();
        glows.append(glow);
    });
    tween::rotate(glow, Random::range(30, 60), 1s).ease(Ease::OutBack);
}
