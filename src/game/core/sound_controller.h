#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/persistent_manager.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays interface sounds, voices and music on the `AudioSource` of its own object. Music obeys
/// the music setting, everything else the sound setting; a clip that is not set plays nothing.
class SoundController : public PersistentManager<SoundController> {
public:
    engine::AudioClip buttonClickClip;
    engine::AudioClip mainMenuBg;
    engine::AudioClip IntroBg;
    engine::AudioClip inGameBgMusic;
    engine::AudioClip gameOverClip;
    engine::AudioClip consumeStoreProduct;
    engine::AudioClip claimProduct;
    engine::AudioClip giftPopUp;
    engine::AudioClip gameOverVoice;
    engine::AudioClip collectStar;
    engine::AudioClip alertAnimalClip;
    engine::AudioClip blastClip;
    engine::AudioClip typeWriterTick;
    engine::AudioClip gunCollectSound;
    std::vector<engine::AudioClip> voices;

    SoundController() : PersistentManager(&GameController::soundController) {}

    void PlayButtonClick() { playOnce(buttonClickClip); }
    void PlayGameOver() { playOnce(gameOverClip); }
    void PlayGameOverVoice() { playOnce(gameOverVoice); }
    void PlayStoreProduct() { playOnce(consumeStoreProduct); }
    void PlayClaimSound() { playOnce(claimProduct); }
    void PlayGiftPopUp() { playOnce(giftPopUp); }
    void PlayCollectStar() { playOnce(collectStar); }
    void PlayAnimalAlert() { playOnce(alertAnimalClip, 0.35f); }
    void PlayBlastSound() { playOnce(blastClip); }
    void PlayTypeWriterSound() { playOnce(typeWriterTick); }
    void PlayGunCollectSound() { playOnce(gunCollectSound); }
    /// At a volume drawn from 0.8 to 1.
    void PlayGivenSound(const engine::AudioClip& clip);
    /// On `source`, or a little softer on its own. An id that it does not have plays nothing.
    void playVoice(int id, engine::AudioSource* source = nullptr);

    /// Each starts its track from the beginning.
    void PlayMainMenuMusic() { playMusic(mainMenuBg); }
    void PlayIntroMusic() { playMusic(IntroBg); }
    void PlayInGameMusic() { playMusic(inGameBgMusic); }
    /// Goes back to the menu's track, which is loaded even while music is off.
    void StopIntroMusic();
    void StopMusic();

private:
    void onFirstCreate() override;
    void playOnce(const engine::AudioClip& clip, float volume = 1);
    void playMusic(const engine::AudioClip& track);

    engine::Ref<engine::AudioSource> audio_;
};

/// The sound of a button, if there is a sound controller.
void playClick();

}  // namespace game
