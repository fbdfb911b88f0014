#pragma once

#include <string_view>

#include "content/models/weapons/design.h"

namespace content::weapons {

/// Works out where a design's parts, hands and forearms are at any phase of a motion.
class Puppet {
public:
    /// A part of the design, or of an arm.
    struct Piece {
        Part part;
        int parent;
        bool animated = false;  ///< Some motion moves or hides it.
        bool onLeftArm = false;
    };

    /// The design must outlive it.
    explicit Puppet(const Design& design);

    /// Parents come first, beginning with `view`.
    const std::vector<Piece>& pieces() const { return pieces_; }
    /// The local pose of each piece. One that is not seen is scaled to next to nothing.
    std::vector<engine::Pose> pose(const Motion& motion, float phase) const;

private:
    /// Fingers have no joints: the forearm is followed by a hand for each way of grasping.
    struct Arm {
        Side side;
        Hold usual;
        engine::Vec3 elbow;
        std::vector<Reach> Motion::*reaches;
        int forearm = 0;
        std::vector<Grasp> grasps;
    };

    void add(Part part);
    void addArm(Arm arm);
    int indexOf(std::string_view name) const;
    engine::Pose posePart(const Piece& piece, const Motion& motion, float phase) const;
    engine::Pose inView(const Hold& hold, const std::vector<engine::Pose>& poses) const;
    void poseArm(const Arm& arm, const Motion& motion, float phase,
                 std::vector<engine::Pose>& poses) const;

    const Design* design_;
    std::vector<Piece> pieces_;
    std::vector<Arm> arms_;
};

}  // namespace content::weapons
