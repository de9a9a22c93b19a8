#pragma once
// The UI's pictures (rendered text pieces and sprites) packed into a few large textures
// ("pages"), so that a canvas draws in one or a few calls instead of one per picture: a
// software renderer pays for every change of texture between draws.
//
// - Each page is PageSize square with mipmap levels 0 to MaxLevel. Sprites sit on corners
//   that are multiples of 2^MaxLevel, padded on every side with their own opposite edges, so
//   they filter and shrink as a repeating texture of their own would. Text pieces get a clear
//   border and are meant to be drawn at their own size (level 0).
// - When every page is full, a page none of whose pictures the current frame has used is
//   cleared for the new one (the least recently used such page). When all pages hold pictures
//   of the current frame, or a picture is larger than a page, the picture gets a texture of its
//   own: slower to draw, never missing.
// - Entries unused for a while are forgotten (Evict); a page left with none is free again.
#include "engine/render/AtlasPacker.h"
#include "engine/render/Image.h"
#include "engine/window/GlApi.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class UiAtlas {
public:
    struct Limits {
        int pageSize = 1024;
        int maxPages = 4;
    };
    static constexpr int MaxLevel = 4;

    struct Entry {
        GLuint texture = 0;                   // the page's texture, or the picture's own
        int page = -1;                        // -1: a texture of its own
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1; // the picture's corners in the texture (v down)
        int width = 0, height = 0;            // the picture's pixels
        int64_t lastUsed = 0;
    };
    // Pictures are named by two numbers and a text (a text piece: pixel size, style, string).
    using Key = std::tuple<int, int, std::string>;

    UiAtlas() : UiAtlas(Limits{}) {}
    explicit UiAtlas(Limits limits);
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    // The entry of a picture already in, marked used in `frame`; null when it is not in.
    const Entry* Find(int a, int b, std::string_view name, int64_t frame);
    // Puts a picture in (rows from the top) and marks it used in `frame`. `repeat`: pads it as
    // a repeating texture (sprites), else with clear pixels (text). An empty picture gets an
    // entry without a texture. Needs a current GL context.
    Entry* Add(int a, int b, std::string_view name, const Image& picture, bool repeat, int64_t frame);
    // Forgets what was not used in the last `lifetime` frames before `frame`.
    void Evict(int64_t frame, int64_t lifetime);
    // Forgets every entry whose first number is `a` (all sprites, when the pictures changed).
    void Forget(int a);

    std::size_t size() const { return entries_.size(); }
    std::size_t Count(int a) const;
    int pages() const { return static_cast<int>(pages_.size()); }
    int ownTextures() const { return ownTextures_; }
    const Limits& limits() const { return limits_; }

private:
    struct Page {
        GLuint texture = 0;
        AtlasPacker packer;
        int live = 0;         // entries on it
        int64_t lastUsed = 0; // the latest frame one of them was used in
    };
    // Finds a key from a viewed name without making a string. The members are compared one by
    // one: comparing a tuple of views with a tuple of strings is not portable across libraries.
    using KeyView = std::tuple<int, int, std::string_view>;
    struct KeyLess {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
        static const KeyView& view(const KeyView& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    using Map = std::map<Key, Entry, KeyLess>;

    Map::iterator erase(Map::iterator it);
    bool newPage();
    void clearPage(int page);
    // A place on some page for a block, clearing a page unused this frame when all are full;
    // page -1 when there is none.
    std::pair<int, AtlasSlot> place(int width, int height, int align, int64_t frame);
    void upload(int page, const AtlasSlot& slot, const Image& picture, int pad, bool repeat);

    Limits limits_;
    std::vector<Page> pages_;
    Map entries_;
    int ownTextures_ = 0;
};

} // namespace engine
