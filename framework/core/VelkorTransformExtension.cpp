#include "framework/core/VelkorTransformExtension.h"

#include "engine/core/World.h"
#include "engine/scene/Transform.h"

namespace {
void destroyChild(engine::Transform* parent, int index) {
    if (engine::Transform* child = parent->GetChild(index)) engine::Destroy(child->gameObject());
}
} // namespace

void VelkorTransformExtension::ClearChild(engine::Transform* transform) {
    ClearChild(transform, 0);
}

void VelkorTransformExtension::ClearChild(engine::Transform* transform, int StartIdx) {
    if (!transform) return;
    // The count is read at every step; it only changes if a caller adds children meanwhile.
    for (int i = StartIdx; i < transform->childCount(); ++i)
        destroyChild(transform, i);
}

void VelkorTransformExtension::ClearChild(engine::Transform* transform, int StartIdx, int EndIdx) {
    if (!transform) return;
    for (int i = StartIdx; i < EndIdx; ++i)
        destroyChild(transform, i);
}
