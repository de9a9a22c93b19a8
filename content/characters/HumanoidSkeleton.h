#pragma once
// The one humanoid skeleton every person of the game stands on: 19 bones named as the outfit
// and look templates expect ("mixamorig:Hips" is the root), in this order, each with its rest
// position under its parent and no rest rotation, so every bone's axes match the figure's
// (x to its right, y up, z forward). Rest pose: standing, arms hanging at the sides; the hips
// 0.95 m above the figure's origin, the soles on it, the head's top at about 1.78 m.
//
// Rotation signs on this rig (left-handed, y up): +x swings a hanging limb backwards (a knee
// bends with +x, a thigh lifts forwards with -x, a forearm bends forwards with -x); -z lifts the
// left arm sideways and +z the right arm.
#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace content::humanoid {

enum Bone : int {
    Hips,
    Spine,
    Chest, // "mixamorig:Spine1"
    Neck,
    Head,
    LeftShoulder,
    LeftArm,
    LeftForeArm,
    LeftHand,
    RightShoulder,
    RightArm,
    RightForeArm,
    RightHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    RightUpLeg,
    RightLeg,
    RightFoot,
    BoneCount
};

struct BoneDef {
    const char* name;
    int parent; // -1 for the root
    engine::Vector3 restPosition;
};

const std::array<BoneDef, BoneCount>& Bones();
const char* BoneName(int bone);
// The bone of a name, or -1.
int BoneIndex(const std::string& name);
// The bone's rest matrix in the figure's space (the hips' parent).
engine::Matrix4x4 RestMatrix(int bone);

// Builds the skeleton under `figure` and returns every bone in the order above.
std::vector<engine::Transform*> BuildSkeleton(engine::Transform* figure);

} // namespace content::humanoid
