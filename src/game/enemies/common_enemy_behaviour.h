#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "game/enemies/enemy_model.h"

namespace engine {
class WorldBar;
}

namespace game {

/// Where a hit landed.
namespace bodyPart {
inline constexpr char head[] = "Head";
inline constexpr char body[] = "body";
inline constexpr char normal[] = "normal";  ///< Not through a part's collider.
}  // namespace bodyPart

/// The damage entry of every scripted enemy. It sits on a root tagged "Enemy", and sends that
/// object "gotHitAtBase" after a hit that it survives and "DiedAtBase" once, at the fatal one.
class CommonEnemyBehaviour : public EnemyModel {
public:
    static constexpr float headShotDamage = 110;
    static constexpr float shotReportDelay = 0.3f;  ///< Seconds, for bullets, bolts and rays.

    engine::Template bullet;
    engine::Ref<engine::Object> muzzleFlash;  ///< May be null.
    engine::Template hitEffect;
    engine::Ref<engine::Object> fireOrigin;
    engine::AudioClip hitSound;
    engine::AudioClip deadSound;  ///< Without it, `deadClips` are not played either.
    engine::AudioClip fireSound;
    std::vector<engine::AudioClip> deadClips;
    engine::Ref<engine::WorldBar> healthSlider;  ///< May be null.
    engine::Ref<engine::Object> marker;  ///< Points it out for as long as it lives. May be null.
    bool isheadShot = false;             ///< Any hit so far was to the head.
    bool canShowSlider = false;
    bool barShowsShare = false;  ///< The bar is full at `startingHealth`, rather than at 100.
    bool canUseForce = false;    ///< The last hit may push the body.
    bool isDead = false;
    float delayDestroy = 0.1f;  ///< Seconds from death to the kill report, by the last hit.

    /// The enemy that `part` belongs to, by its root, or null.
    static CommonEnemyBehaviour* of(engine::Object& part);

    /// A hit to the head deals `headShotDamage`, whatever is passed. The dead take no harm.
    void ApplyDamage(float damageVal, std::string_view part = bodyPart::normal,
                     float delayDestroyRef = shotReportDelay, bool useForce = true);
    /// Shows the health until 1.4 s after the last call.
    void showBar();
    void HideBar();
    void ObjectDead();

    /// Marks it as aimed at, for a second.
    void enemyOnTarget();
    bool isOntarget() const;

protected:
    /// At the enemy's place, if sound is on.
    void playHere(const engine::AudioClip& clip) const;

private:
    float targetTime = -1e9f;
};

}  // namespace game
