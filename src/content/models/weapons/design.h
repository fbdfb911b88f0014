#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/models/weapons/hands.h"
#include "content/models/weapons/weapon_names.h"
#include "engine/anim/clip.h"

// How a weapon is described. Every length is in millimetres, from the middle of the right fist,
// with the barrel along z. A phase is the share of a clip that has been played.
namespace content::weapons {

inline constexpr float millimetre = 0.001f;
inline constexpr float usualDepth = 400;

/// The part that is the weapon itself, and the space round it, which no motion moves.
inline constexpr auto frame = "Frame";
inline constexpr auto view = "View";

/// Something that moves or hides by itself, modelled in place. Without a shape it is an anchor.
struct Part {
    std::string name;
    engine::Shape shape;
    engine::Vec3 pivot;
    std::string parent = frame;  ///< Comes earlier in the list.
    bool hidden = false;         ///< Seen only while a motion shows it.
    /// If set, corners further than this from the pivot stay with the parent, as a string's ends
    /// do.
    std::optional<float> stretch;
};

/// A hand on a part, as that part was modelled. It goes wherever the part does.
struct Hold {
    engine::Vec3 at;
    engine::Vec3 turn;  ///< Euler angles of the hand.
    Grasp grasp;
    std::string part = frame;

    Hold moved(engine::Vec3 offset) const { return {at + offset, turn, grasp, part}; }
};

/// How far a part is from rest.
struct Key {
    float phase;
    engine::Vec3 move;
    engine::Vec3 turn;  ///< Euler angles, about its pivot.
    engine::Ease ease = engine::Ease::inOutSine;
};

/// Begins and ends at rest, unless it has keys of its own at 0 or 1.
struct Path {
    std::string part;
    std::vector<Key> keys;
};

struct Reach {
    float phase;
    Hold hold;
};

/// The phases between which a part is seen; outside them it is not.
struct Showing {
    std::string part;
    float from, to;
};

/// A clip, told as what leaves its rest.
struct Motion {
    std::string name;
    float seconds;
    std::vector<Path> paths;
    std::vector<Reach> left, right;  ///< Like paths, they begin and end on the usual hold.
    std::vector<Showing> showings;
    engine::Wrap wrap = engine::Wrap::once;
    bool leavesLeftArm = false;  ///< The arm, and the parts in `view`, stay as they stand.
};

struct Design {
    engine::Shape body;
    engine::Shape glow;  ///< Lamps and dots on the body, which need no light.
    std::vector<Part> parts;
    /// Where the chain of a saw runs, as a closed side view.
    std::vector<engine::Vec2> chain;
    engine::Vec3 muzzle;
    engine::Vec3 sight;

    Hold right{{}, {16, 0, 0}, {Fingers::onTrigger}};
    std::optional<Hold> left;
    /// What the forearms point at.
    engine::Vec3 rightElbow{260, -420, -700};
    engine::Vec3 leftElbow{-420, -560, -330};

    engine::Vec3 hip{190, -208, 760};  ///< From the eye.
    engine::Vec3 cant{-2, -9, 0};      ///< Euler angles at the hip, which show off its side.
    engine::Vec3 carry;                ///< Euler angles of the frame at rest.
    /// From the eye to the rear sight when aimed; unset if it is never raised to the eye.
    std::optional<float> eyeRelief = 450;
    float depth = usualDepth;  ///< How far it must sink from the hip to leave the picture.
    bool scoped = false;       ///< When aimed, only the view through the scope is seen.
    /// Brings what the left hand carries by itself up to the rest, when shown without hands.
    engine::Vec3 displayShift;

    std::vector<Motion> motions;
};

}  // namespace content::weapons
