/*
 * Moves a task row between playing, a waiting gift and a finished look. showProgress is the way
 * back from the other two, as it stops the swap, cancels the tweens and restores scales, while
 * swapButtons keeps both buttons disabled until the collect button has fully grown in.
 */
#include "progression/daily/daily_task_row.h"

#include "core/services/sound_manager.h"
#include "engine/tween.h"

void DailyTaskRow::showProgress(int count, int target, int gift)
{
    // A swap still in its opening wait would otherwise go on to hide the play button of the fresh
    // row.
    stopRoutines(this);
    for (Node* node : QList<Node*>{Play, Collect, Finish}) {
        tween::cancel(node);
        node->setScale(1);
        node->setVisible(node == Play);
    }
    Play->setEnabled(true);
    Collect->setEnabled(false);
    PS->setVisible(false);

    setTarget(target);
    // The cast keeps the fraction: 3 of 10 gives 0.3, where whole numbers would give 0.
    slider->setValue(double(count) / target);
    SliderText->setText(QString("%1/%2").arg(count).arg(target));
    CoinText->setText(QString("x%1").arg(gift));
    CoinText->show();
    CoinIcon->show();
}

void DailyTaskRow::offerGift()
{
    startRoutine(this, swapButtons());
}

Routine DailyTaskRow::swapButtons()
{
    Play->setEnabled(false);
    Collect->setScale(0);
    Collect->show();
    co_await wait(0.75s);

    tween::scale(Play, 0, 0.5s).ease(Ease::InBack).onComplete([this] {
        Play->hide();
        sound().PlaySoundFx("sparkle2", 0.2s);
        PS->setVisible(true);
        tween::scale(Collect, 1, 0.5s).delay(0.3s).ease(Ease::OutBack).onComplete([this] {
            Collect->setEnabled(true);
        });
    });
}

void DailyTaskRow::showCollected()
{
    for (Node* node : QList<Node*>{Play, Collect, CoinIcon, CoinText})
        node->hide();
    Finish->show();
}

void DailyTaskRow::celebrateCollected()
{
    showCollected();
    Finish->setScale(0);
    sound().PlaySoundFx("hintletterappear");
    tween::scale(Finish, 1, 0.3s).ease(Ease::OutBack);
}

void DailyTaskRow::restPlayButton()
{
    Play->setEnabled(false);
    callAfter(this, 1s, [this] { Play->setEnabled(true); });
}
