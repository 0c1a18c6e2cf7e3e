/*
 * Plays the game's sounds through four sources: music, effects, button clicks and coins. `wake`
 * creates them, so it must run before any other method; `start` then applies the stored volumes.
 * One-shot effects leave the effects source's clip alone, while delayed and looping ones share
 * that clip and replace each other. Music changes go through `changeMusic`, which respects a pause
 * asked for by the game.
 */
#include "core/services/sound_manager.h"

#include "core/core_links.h"
#include "platform/assets.h"
#include "platform/preferences.h"

namespace {
constexpr auto menuMusic = "bgmusic";
constexpr auto cityMusicFolder = "bgmusics/";
constexpr auto musicVolumeKey = "bgMusic";
constexpr auto effectsVolumeKey = "soundEffects";

QString fileOf(const QString& sound)
{
    return platform().assets->find("Sounds/" + sound);
}
} // namespace

QString musicOfCity(const QString& city)
{
    static const QHash<QString, QString> borrowed = {
        {"BUDAPEST", "PRAGUE"},
        {"MEXICOCITY", "HAVANA"},
        {"HONOLULU", "BALI"},
        {"PORTO", "BUENOS"},
        {"NEW YORK", "SAN FRANCISCO"},
        {"TORONTO", "SAN FRANCISCO"},
        {"LOS ANGELES", "SAN FRANCISCO"},
        {"MALDIVES", "BANGKOK"},
        {"WASHINGTON", "LONDON"},
        {"DUBAI", "GIZA"},
        {"ISFAHAN", "GIZA"},
        {"SEOUL", "TOKYO"},
        {"TAIPEI", "TOKYO"},
        {"VIENNA", "MUNICH"},
        {"ZURICH", "MUNICH"},
        {"BRUGES", "AMSTERDAM"},
        {"DUBROVNIK", "EDINBURGH"},
    };
    // A city outside the table gives its own name. The lookup is a single step, so a borrowed name
    // is not looked up again.
    return borrowed.value(city, city);
}

void SoundManager::wake()
{
    Audio& audio = *platform().audio;
    bgmusicAudioSource = audio.createSource("music");
    soundEffectsAudioSource = audio.createSource("effects");
    buttonClickAudioSource = audio.createSource("click");
    coinAudioSource = audio.createSource("coin");

    bgclip = menuMusic;
    bgmusicAudioSource->setClip(fileOf(menuMusic));
    buttonClickAudioSource->setClip(fileOf(buttonClickAudioClip));
    coinAudioSource->setClip(fileOf(coinAudioClip));
    Log::info("SoundManager Awake");
}

void SoundManager::onPause(bool paused)
{
    if (!paused) {
        // Music that had ended, or that an advert is holding, stays silent.
        if (m_wasMusicPlayingAtPause)
            bgmusicAudioSource->play();
        return;
    }
    // Has to be read before the pause below, after which the source would no longer count as
    // playing.
    m_wasMusicPlayingAtPause = IsBgMusicPlaying();
    bgmusicAudioSource->pause();
    // The counting sounds are stopped in game time, which now stands still.
    StopIncreasePoint();
    StopIncreaseCoin();
}

void SoundManager::InitSoundAndMusic()
{
    // A missing preference means full volume. The setters below write the clamped values back, so
    // a stored 1.5 becomes 1.
    musicVolumeValue = std::clamp(preferences().getFloat(musicVolumeKey, 1), 0.0, 1.0);
    soundVolumeValue = std::clamp(preferences().getFloat(effectsVolumeKey, 1), 0.0, 1.0);
    setSoundEffectsVolume();
    setBgMusicVolume();
}

void SoundManager::setBgMusicVolume()
{
    bgmusicAudioSource->setVolume(musicVolumeValue);
    preferences().setFloat(musicVolumeKey, musicVolumeValue);
}

void SoundManager::setSoundEffectsVolume()
{
    for (AudioSource* source :
         {soundEffectsAudioSource.get(), buttonClickAudioSource.get(), coinAudioSource.get()})
        source->setVolume(soundVolumeValue);
    preferences().setFloat(effectsVolumeKey, soundVolumeValue);
}

void SoundManager::PlayButtonClick()
{
    buttonClickAudioSource->play();
}

void SoundManager::PlaySoundFx(const QString& fxname)
{
    soundEffectsAudioSource->playOneShot(fileOf(fxname));
}

void SoundManager::PlaySoundFx(const QString& fxname, Seconds delaytime)
{
    // The clip is swapped at once and only its start waits, so whatever the source was playing
    // ends now.
    replaceEffect(fxname);
    m_delayedEffect = run(playEffectAfter(delaytime));
}

void SoundManager::PlaySoundFx(const QString& fxname, Seconds delaytime, bool)
{
    // The unnamed flag only selects this overload; its value has no effect. `replaceEffect` runs
    // inside the callback, so the current effect plays on until then.
    callAfter(this, delaytime, [this, fxname] {
        replaceEffect(fxname);
        soundEffectsAudioSource->play();
    });
}

void SoundManager::StopSoundFx()
{
    // Also cancels an effect that is still waiting for its delay, which would otherwise sound
    // after the stop.
    m_delayedEffect.stop();
    soundEffectsAudioSource->stop();
}

void SoundManager::replaceEffect(const QString& fxname)
{
    // A waiting effect plays whatever clip is set when its delay ends, so left running it would
    // start the new clip at the old one's time.
    m_delayedEffect.stop();
    soundEffectsAudioSource->setClip(fileOf(fxname));
}

Routine SoundManager::playEffectAfter(Seconds delay)
{
    co_await waitUnscaled(delay);
    soundEffectsAudioSource->play();
}

void SoundManager::PlayIncreasePoint(Seconds duration)
{
    replaceEffect("increasepoint");
    soundEffectsAudioSource->setLoop(true);
    soundEffectsAudioSource->play();
    callAfter(this, duration, [this] { StopIncreasePoint(); });
}

void SoundManager::StopIncreasePoint()
{
    // Looping is a setting of the shared effects source. Left on, it would make the next delayed
    // effect repeat.
    soundEffectsAudioSource->setLoop(false);
    StopSoundFx();
}

void SoundManager::PlayIncreaseCoin(Seconds duration)
{
    coinAudioSource->play();
    callAfter(this, duration, [this] { StopIncreaseCoin(); });
}

void SoundManager::PlaySplash()
{
    bgmusicAudioSource->playOneShot(fileOf(menuMusic));
}

void SoundManager::PlayBgMusic()
{
    // Cleared even at zero volume, so a later change of music is no longer held back by the pause.
    m_isMusicPaused = false;
    if (musicVolumeValue > 0)
        bgmusicAudioSource->play();
}

void SoundManager::PauseBgMusic()
{
    // `changeMusic` reads this flag: while it is set, a new clip is put in place but not started.
    m_isMusicPaused = true;
    bgmusicAudioSource->pause();
}

void SoundManager::PlayGamePlayBG()
{
    const Puzzle* level = coreLinks().levelOnBoard();
    if (!level)
        return;
    // Stopped before the city's file is looked up, so the menu music ends even if that city has
    // none.
    if (bgclip == menuMusic)
        StopBgMusic();
    bgmusicAudioSource->setLoop(true);
    const QString music = musicOfCity(level->puzzleUpperLevel);
    Log::info(music);
    // Compares the music, not the city: going from SEOUL to TOKYO, which share one piece, lets it
    // play on without a restart.
    if (bgclip != music)
        changeMusic(music, cityMusicFolder);
}

void SoundManager::PlayGameMenuBG()
{
    // An empty name means that the last music chosen had no file; the menu music is not started
    // then either.
    if (bgclip.isEmpty() || bgclip == menuMusic)
        return;
    StopBgMusic();
    bgmusicAudioSource->setLoop(false);
    changeMusic(menuMusic, {});
}

void SoundManager::PlayQuotaPuzzleBGMusic()
{
    bgmusicAudioSource->setLoop(true);
    changeMusic("QuotaPuzzleBGMusic", cityMusicFolder);
}

void SoundManager::changeMusic(const QString& name, const QString& folder)
{
    const QString file = fileOf(folder + name);
    // With the name left empty, the next level's music differs from it, so the file is looked up
    // again.
    bgclip = file.isEmpty() ? QString() : name;
    if (file.isEmpty())
        return;
    bgmusicAudioSource->setClip(file);
    if (!m_isMusicPaused)
        PlayBgMusic();
}
