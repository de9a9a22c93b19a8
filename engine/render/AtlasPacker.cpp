#include "engine/render/AtlasPacker.h"

namespace engine {

namespace {

int alignUp(int v, int align) {
    return (v + align - 1) / align * align;
}

} // namespace

AtlasPacker::AtlasPacker(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

void AtlasPacker::Clear() {
    shelves_.clear();
    top_ = 0;
}

std::optional<AtlasSlot> AtlasPacker::place(Shelf& shelf, int width, int height, int align) {
    if (shelf.y % align != 0 || shelf.height < height) return std::nullopt;
    const int x = alignUp(shelf.cursor, align);
    if (x + width > width_) return std::nullopt;
    shelf.cursor = x + width;
    return AtlasSlot{x, shelf.y, width, height};
}

std::optional<AtlasSlot> AtlasPacker::Insert(int width, int height, int align) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    if (align < 1) align = 1;
    // The snuggest shelf that is not much taller than the block, so short blocks do not fill
    // the tall rows.
    Shelf* best = nullptr;
    for (Shelf& s : shelves_)
        if (s.height >= height && s.height <= height + height / 2 + align && s.y % align == 0 &&
            alignUp(s.cursor, align) + width <= width_ && (!best || s.height < best->height))
            best = &s;
    if (best) return place(*best, width, height, align);
    const int y = alignUp(top_, align);
    if (y + height <= height_) {
        shelves_.push_back({y, height, 0});
        top_ = y + height;
        return place(shelves_.back(), width, height, align);
    }
    // The page is nearly full: any shelf tall enough will do.
    for (Shelf& s : shelves_)
        if (auto slot = place(s, width, height, align)) return slot;
    return std::nullopt;
}

} // namespace engine
