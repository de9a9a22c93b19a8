#include "engine/ui/ShrinkToFit.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float ShrinkToFit::FitScale() const {
    RectTransform* box = content.Get();
    RectTransform* self = rectTransform();
    if (!box || !self) return 1.f;
    const Rect area = self->rect();
    const Rect own = box->rect();
    // Where the content's pivot sits in this node (its scale does not move it), and the
    // content's unscaled extent around it.
    const Rect placed = box->rectInParent();
    const float w = own.width, h = own.height;
    const float cx = placed.x + placed.width * box->pivot().x;
    const float cy = placed.y + placed.height * box->pivot().y;
    const float left = cx - w * box->pivot().x, right = left + w;
    const float bottom = cy - h * box->pivot().y, top = bottom + h;
    // Scaling happens about this node's pivot.
    const float px = area.x + area.width * self->pivot().x;
    const float py = area.y + area.height * self->pivot().y;
    float fit = 1.f;
    auto limit = [&](float extent, float room) {
        if (extent > 1e-3f && room > 0) fit = std::min(fit, room / extent);
    };
    limit(px - left, px - area.x - margin);
    limit(right - px, area.x + area.width - px - margin);
    limit(py - bottom, py - area.y - margin);
    limit(top - py, area.y + area.height - py - margin);
    return std::max(fit, 0.05f);
}

void ShrinkToFit::Apply() {
    const float s = FitScale();
    if (std::abs(transform()->localScale().x - s) > 1e-5f) transform()->SetLocalScale({s, s, 1});
}

} // namespace engine::ui
