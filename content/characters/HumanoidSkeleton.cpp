/*
 * Holds the bone table and derives names, indexes, rest matrices and the object tree from it. The
 * Bone enum values are the table's row numbers, so the two must change together. Rest positions
 * are offsets from the parent and nothing is rotated at rest, which is why RestMatrix() can simply
 * add them up.
 */
#include "content/characters/HumanoidSkeleton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::humanoid {

using engine::Vector3;

// A parent's row must come before its children's, because BuildSkeleton() looks parents up among
// the bones it has already made.
const std::array<BoneDef, BoneCount>& Bones() {
    static const std::array<BoneDef, BoneCount> bones = {{
        {"mixamorig:Hips", -1, {0.f, 0.95f, 0.f}},
        {"mixamorig:Spine", Hips, {0.f, 0.10f, 0.f}},
        {"mixamorig:Spine1", Spine, {0.f, 0.20f, 0.f}},
        {"mixamorig:Neck", Chest, {0.f, 0.22f, 0.f}},
        {"mixamorig:Head", Neck, {0.f, 0.08f, 0.f}},
        {"mixamorig:LeftShoulder", Chest, {-0.08f, 0.17f, 0.f}},
        {"mixamorig:LeftArm", LeftShoulder, {-0.11f, 0.f, 0.f}},
        {"mixamorig:LeftForeArm", LeftArm, {0.f, -0.28f, 0.f}},
        {"mixamorig:LeftHand", LeftForeArm, {0.f, -0.25f, 0.f}},
        {"mixamorig:RightShoulder", Chest, {0.08f, 0.17f, 0.f}},
        {"mixamorig:RightArm", RightShoulder, {0.11f, 0.f, 0.f}},
        {"mixamorig:RightForeArm", RightArm, {0.f, -0.28f, 0.f}},
        {"mixamorig:RightHand", RightForeArm, {0.f, -0.25f, 0.f}},
        {"mixamorig:LeftUpLeg", Hips, {-0.10f, -0.05f, 0.f}},
        {"mixamorig:LeftLeg", LeftUpLeg, {0.f, -0.42f, 0.f}},
        {"mixamorig:LeftFoot", LeftLeg, {0.f, -0.40f, 0.f}},
        {"mixamorig:RightUpLeg", Hips, {0.10f, -0.05f, 0.f}},
        {"mixamorig:RightLeg", RightUpLeg, {0.f, -0.42f, 0.f}},
        {"mixamorig:RightFoot", RightLeg, {0.f, -0.40f, 0.f}},
    }};
    return bones;
}

const char* BoneName(int bone) {
    return bone >= 0 && bone < BoneCount ? Bones()[static_cast<std::size_t>(bone)].name : "";
}

int BoneIndex(const std::string& name) {
    // The whole name has to match, prefix included.
    for (int i = 0; i < BoneCount; ++i)
        if (name == Bones()[static_cast<std::size_t>(i)].name) return i;
    return -1;
}

engine::Matrix4x4 RestMatrix(int bone) {
    Vector3 p;
    // Climbs to the root, whose parent -1 ends the loop. For LeftHand, x is -0.08 - 0.11 = -0.19
    // and y is 0.95 + 0.10 + 0.20 + 0.17 - 0.28 - 0.25 = 0.89.
    for (int b = bone; b >= 0; b = Bones()[static_cast<std::size_t>(b)].parent)
        p = p + Bones()[static_cast<std::size_t>(b)].restPosition;
    return engine::Matrix4x4::Translate(p);
}

std::vector<engine::Transform*> BuildSkeleton(engine::Transform* figure) {
    std::vector<engine::Transform*> out;
    for (const BoneDef& b : Bones()) {
        engine::Transform* parent = b.parent < 0 ? figure : out[static_cast<std::size_t>(b.parent)];
        auto* t = engine::GameObject::Create(b.name, parent)->transform();
        t->SetLocalPosition(b.restPosition);
        out.push_back(t);
    }
    return out;
}

} // namespace content::humanoid
