#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/clip_mixer.h"
#include "game/player/soldier/weapons.h"

namespace game {

enum class MotionDirection {
    IDLE,
    FWD,
    FWD_LEFT,
    FWD_RIGHT,
    LEFT,
    RIGHT,
    BACK,
    BACK_LEFT,
    BACK_RIGHT
};
enum class MoveState { IDLE, WALK, RUN };

/// The way in which movement input points; any tilt at all counts.
MotionDirection directionOf(float sideways, float forward);

/// One clip of the soldier's legs.
struct MotionData {
    MotionDirection motionDirection;
    MoveState moveState;
    engine::ClipPtr motionClip;
};

/// The clips of the soldier's upper body, by weapon.
struct UpperAnimations {
    enum class BlendAnimStateType { ATTACK, RELOAD };

    /// A loop.
    struct AnimationData_Main {
        engine::ClipPtr motionClip;
        MoveState moveState;
    };
    /// Played once, over the loop.
    struct AnimationData_Blend {
        BlendAnimStateType stateType;
        engine::ClipPtr motionClip;
        engine::ClipBlend blendMode = engine::ClipBlend::mix;
        float weight = 1;
        std::vector<std::string> mixWith;  ///< The bones that it is restricted to.
    };
    template <class Motion>
    struct WeaponClips {
        std::string elementName = "element";  ///< For the designer.
        int weaponID = 0;
        Weapons::wSlotsType weaponSlot = Weapons::wSlotsType::Melee;
        std::vector<Motion> motions;
    };
    using UpperBodyMain = WeaponClips<AnimationData_Main>;
    using UpperBodyBlend = WeaponClips<AnimationData_Blend>;

    std::vector<UpperBodyMain> upperBodyMains;
    std::vector<UpperBodyBlend> upperBodyBlend;
    std::map<std::string, float> blendWeightsThresholds;  ///< By clip name; filled during set-up.
};

/// The layers of the body's clip player.
enum BodyLayer : int { legsLayer = 1, upperBodyLayer, oneShotLayer, crouchLayer };

/// The names under which the clips are played: "RUN_FWD_LEFT", "IDLE_Melee_1", "ATTACK_Gernade_0".
std::string clipName(MoveState state, MotionDirection direction);
std::string clipName(MoveState state, Weapons::wSlotsType type, int id);
std::string clipName(UpperAnimations::BlendAnimStateType action, Weapons::wSlotsType type, int id);

}  // namespace game
