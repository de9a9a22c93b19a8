#pragma once
// Places rectangles in a fixed-size picture (an atlas page) in rows ("shelves"): each shelf is
// as tall as the first block put in it and takes later blocks of about its height left to
// right. Blocks are never freed one by one; a page whose blocks are all unused is cleared
// whole. Corners can be held to multiples of a power of two, so that a block's smaller copies
// (mipmap levels) never share a pixel with a neighbour's.
#include <optional>
#include <vector>

namespace engine {

struct AtlasSlot {
    int x = 0, y = 0, width = 0, height = 0;
};

class AtlasPacker {
public:
    AtlasPacker(int width, int height);

    // A free place for a `width` x `height` block whose corner lies on multiples of `align` (a
    // power of two), or nothing when the page has no room (or the block is empty or larger than
    // the page).
    std::optional<AtlasSlot> Insert(int width, int height, int align = 1);
    // Forgets every block: the whole page is free again.
    void Clear();

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return shelves_.empty(); }
    // Rows of the page that shelves hold (what is left grows new shelves).
    int usedHeight() const { return top_; }

private:
    struct Shelf {
        int y, height, cursor;
    };
    std::optional<AtlasSlot> place(Shelf& shelf, int width, int height, int align);

    int width_, height_;
    int top_ = 0;
    std::vector<Shelf> shelves_;
};

} // namespace engine
