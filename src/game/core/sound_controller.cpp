/*
 * Sends sounds and tracks to the controller's own source through two gates: `playOnce` tests the
 * sound setting and `playMusic` the music setting. A voice given a source of its own bypasses the
 * first gate and so makes the same test itself. `onFirstCreate` has to run first, since it obtains
 * the source that the rest use.
 */
#include "game/core/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/chance.h"
#include "game/core/constants.h"

namespace game {

using namespace engine;

void SoundController::onFirstCreate() {
    audio_ = object().require<AudioSource>();
    audio_->holdsWhileTimeStands = false;  // The pause screen has music and clicks.
}

void SoundController::PlayGivenSound(const AudioClip& clip) {
    playOnce(clip, cosmeticChance().range(0.8f, 1.0f));
}

void SoundController::playVoice(int id, AudioSource* source) {
    // With 3 voices, ids 0 to 2 pass, while -1 and 3 return before the list is indexed.
    if (id < 0 || id >= std::ssize(voices)) return;
    if (!source) return playOnce(voices[id], 0.9f);
    if (Constants::isSoundOn()) source->playOneShot(voices[id]);
}

void SoundController::StopIntroMusic() {
    audio_->clip = mainMenuBg;
    PlayMainMenuMusic();
}

void SoundController::StopMusic() {
    audio_->stop();
}

void SoundController::playOnce(const AudioClip& clip, float volume) {
    if (Constants::isSoundOn()) audio_->playOneShot(clip, volume);
}

void SoundController::playMusic(const AudioClip& track) {
    if (Constants::isMusicOn()) audio_->play(track);
}

void playClick() {
    if (hub().soundController) hub().soundController->PlayButtonClick();
}

}  // namespace game
