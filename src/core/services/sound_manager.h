#pragma once

#include "core/services/singletons.h"
#include "platform/audio.h"

/// The music that a city plays: its own, unless it shares another city's.
QString musicOfCity(const QString& city);

/// The game's one audio player. A "replacing" sound stops the one that was set before it.
class SoundManager : public GameComponent, public SingletonBehaviour<SoundManager> {
    Q_OBJECT
    QML_ELEMENT

    // The clips, by their names under Sounds/.
    SCENE_VALUE(QString, collectLetter, collectLetter, "collectLetter")
    SCENE_VALUE(QString, releaseLetter, releaseLetter, "releaseLetter")
    SCENE_VALUE(QString, correctWord, correctWord, "correctWord")
    SCENE_VALUE(QString, correctWordButFound, correctWordButFound, "correctWordButFound")
    SCENE_VALUE(QString, wrongWord, wrongWord, "wrongWord")
    SCENE_VALUE(QString, wordsGotoPuzzle, wordsGotoPuzzle, "wordsGotoPuzzle")
    SCENE_VALUE(QString, buttonClickAudioClip, buttonClickAudioClip, "buttonClick")
    SCENE_VALUE(QString, coinAudioClip, coinAudioClip, "coinCount")

public:
    Q_INVOKABLE void PlayButtonClick();
    void PlaySoundFx(const QString& fxname);
    /// Replacing, and heard after the delay.
    void PlaySoundFx(const QString& fxname, Seconds delaytime);
    /// Replaces nothing until the delay has passed in game time.
    void PlaySoundFx(const QString& fxname, Seconds delaytime, bool inGameTime);
    void StopSoundFx();

    void PicupLetter() { PlaySoundFx(collectLetter); }
    void ReleaseLetter() { PlaySoundFx(releaseLetter); }
    void CorrectWord() { PlaySoundFx(correctWord); }
    void CorrectWordButFound() { PlaySoundFx(correctWordButFound, 0.25s); }
    void WrongWord() { PlaySoundFx(wrongWord); }
    void PlayWordsGoToPuzzle() { PlaySoundFx(wordsGotoPuzzle, 0.25s); }
    void PlayWordsGoToPuzzleQuota() { PlaySoundFx(wordsGotoPuzzle, 0.4s); }
    void PlayMove() { PlaySoundFx("moveword"); }
    void PlayIncreasePoint(Seconds duration);
    void PlayIncreaseCoin(Seconds duration);

    void PlaySplash();
    void PlayBgMusic();
    /// Until `PlayBgMusic`, even if the game moves on to a screen with other music.
    void PauseBgMusic();
    void StopBgMusic() { bgmusicAudioSource->stop(); }
    bool IsBgMusicPlaying() const { return bgmusicAudioSource->isPlaying(); }
    /// The music of the level on the board, looped.
    void PlayGamePlayBG();
    /// The menu music, once, unless it is the music that is set.
    void PlayGameMenuBG();
    void PlayQuotaPuzzleBGMusic();

    /// Each applies its volume below, and stores it.
    void setBgMusicVolume();
    void setSoundEffectsVolume();

    double musicVolumeValue = 1;
    double soundVolumeValue = 1;

protected:
    void wake() override;
    void start() override { InitSoundAndMusic(); }
    void onPause(bool paused) override;

private:
    void InitSoundAndMusic();
    void StopIncreasePoint();
    void StopIncreaseCoin() { coinAudioSource->stop(); }
    void replaceEffect(const QString& fxname);
    Routine playEffectAfter(Seconds delay);
    void changeMusic(const QString& name, const QString& folder);

    std::unique_ptr<AudioSource> bgmusicAudioSource;
    std::unique_ptr<AudioSource> soundEffectsAudioSource;
    std::unique_ptr<AudioSource> buttonClickAudioSource;
    std::unique_ptr<AudioSource> coinAudioSource;
    /// The name of the music last chosen; empty when that music is missing.
    QString bgclip;
    bool m_isMusicPaused = false;
    RoutineHandle m_delayedEffect;
    bool m_wasMusicPlayingAtPause = false;
};

inline SoundManager& sound()
{
    return *SoundManager::instance;
}
