/*
 * Switches a star between unlit with its number, lit at once, and lit with a show. In the show,
 * PopulatePhase grows the star and its white flash together, then burst swaps the flash for a
 * yellow star that swells and fades.
 */
#include "progression/daily/stamp_star.h"

#include "core/services/sound_manager.h"
#include "engine/tween.h"

void StampStar::reset(int threshold)
{
    for (Node* node : QList<Node*>{this, whitestar, yellowstar})
        tween::cancel(node);
    // Hidden by hand, so that a flash or burst cut short leaves nothing on screen.
    whitestar->hide();
    yellowstar->hide();
    setLit(false);
    setText(QString::number(threshold));
    setScale(1);
}

void StampStar::SetStarForSavedState()
{
    setLit(true);
    setText({});
    setScale(1.3);
}

void StampStar::PopulatePhase()
{
    constexpr Seconds flash = 0.25s;
    setLit(true);
    setText({});
    whitestar->setScale(0);
    whitestar->show();
    tween::scale(whitestar, 1, flash);
    sound().PlaySoundFx("hintletterappear");
    tween::scale(this, 1.25, flash).onComplete([this] { burst(); });
}

void StampStar::burst()
{
    constexpr Seconds duration = 0.35s;
    whitestar->hide();
    yellowstar->setScale(1);
    yellowstar->setOpacity(1);
    yellowstar->show();
    tween::scale(yellowstar, 4, duration);
    tween::opacity(yellowstar, 0.5, duration).onComplete([this] { yellowstar->hide(); });
}
