/*
 * Packs UI pictures into shared GL textures and keeps a map from each picture's key to where it
 * landed. Add is the way in: it returns a known entry, or sizes a padded block, asks place for a
 * slot, has upload write the pixels and stores the texture coordinates. Entries and pages both
 * carry the frame they were last used in, which decides what Evict drops and which page place may
 * clear. So callers pass one rising frame number, look pictures up again in each frame that draws
 * them, and keep a GL context current.
 */
#include "engine/window/UiAtlas.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int SpritePad = 1 << UiAtlas::MaxLevel; // also the corner alignment of sprites
constexpr int TextPad = 1;
constexpr int TextAlign = 4;

// Rounds a non-negative v up to a multiple of align: 37 with align 4 gives 40 / 4 * 4 = 40, and 40
// stays 40.
int alignUp(int v, int align) {
    return (v + align - 1) / align * align;
}

// C++ gives % the sign of the dividend, so -3 % 10 is -3; adding n turns it into 7, the pixel a
// repeated picture shows there.
int wrap(int v, int n) {
    const int m = v % n;
    return m < 0 ? m + n : m;
}

void setSampling(GLint minFilter, GLint wrapMode) {
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
}

// Each pixel of the next level is the mean of the 2 x 2 pixels above it (sizes even).
std::vector<uint8_t> halve(const std::vector<uint8_t>& px, int w, int h) {
    const int hw = w / 2, hh = h / 2;
    std::vector<uint8_t> out(static_cast<std::size_t>(hw) * hh * 4);
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x)
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int xx, int yy) {
                    return static_cast<int>(px[(static_cast<std::size_t>(yy) * w + xx) * 4 + c]);
                };
                // Adding 2 before the division rounds to nearest: 255, 255, 255 and 0 sum to 765,
                // and 767 / 4 gives 191.
                const int sum =
                    at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                out[(static_cast<std::size_t>(y) * hw + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return out;
}

} // namespace

UiAtlas::UiAtlas(Limits limits) : limits_(limits) {
    limits_.pageSize = std::max(limits_.pageSize, 2 * SpritePad);
    limits_.maxPages = std::max(limits_.maxPages, 0);
}

UiAtlas::~UiAtlas() {
    gl::DriverAllocationScope driver;
    // An entry on a page holds a copy of the page's texture name, so only entries with page -1
    // delete theirs here; each page's texture then goes once.
    for (auto& [key, e] : entries_)
        if (e.page < 0 && e.texture) gl::DeleteTextures(1, &e.texture);
    for (Page& p : pages_)
        gl::DeleteTextures(1, &p.texture);
}

std::size_t UiAtlas::Count(int a) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [a](const auto& e) { return std::get<0>(e.first) == a; }));
}

const UiAtlas::Entry* UiAtlas::Find(int a, int b, std::string_view name, int64_t frame) {
    auto it = entries_.find(KeyView{a, b, name});
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame;
    if (it->second.page >= 0) pages_[static_cast<std::size_t>(it->second.page)].lastUsed = frame;
    return &it->second;
}

// Removals go through here so that live and ownTextures_ stay right. The iterator returned is the
// one after the removed entry, which lets callers erase while they walk the map.
UiAtlas::Map::iterator UiAtlas::erase(Map::iterator it) {
    Entry& e = it->second;
    if (e.page < 0) {
        if (e.texture) {
            gl::DriverAllocationScope driver;
            gl::DeleteTextures(1, &e.texture);
            --ownTextures_;
        }
    } else if (Page& p = pages_[static_cast<std::size_t>(e.page)]; --p.live == 0) {
        // Space is given back for a whole page at a time, so a page regains room when its last
        // entry goes.
        p.packer.Clear();
    }
    return entries_.erase(it);
}

void UiAtlas::Evict(int64_t frame, int64_t lifetime) {
    // An entry used in frame 10 with a lifetime of 120 survives frame 130 and goes at 131.
    for (auto it = entries_.begin(); it != entries_.end();)
        it = frame - it->second.lastUsed > lifetime ? erase(it) : std::next(it);
}

void UiAtlas::Forget(int a) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = std::get<0>(it->first) == a ? erase(it) : std::next(it);
}

bool UiAtlas::newPage() {
    if (static_cast<int>(pages_.size()) >= limits_.maxPages) return false;
    gl::DriverAllocationScope driver;
    const int size = limits_.pageSize;
    Page p{0, AtlasPacker(size, size), 0, 0};
    gl::GenTextures(1, &p.texture);
    gl::BindTexture(GL_TEXTURE_2D, p.texture);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Clear to start with: the borders of text pieces are read as nothing.
    const std::vector<uint8_t> zeros(static_cast<std::size_t>(size) * size * 4, 0);
    for (int level = 0; level <= MaxLevel; ++level)
        gl::TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(size >> level, 1), std::max(size >> level, 1),
                       0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Levels past MaxLevel are never supplied; without this limit a mipmap filter could find the
    // texture incomplete.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MaxLevel);
    setSampling(GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
    pages_.push_back(std::move(p));
    return true;
}

void UiAtlas::clearPage(int page) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.page == page ? erase(it) : std::next(it);
    pages_[static_cast<std::size_t>(page)].packer.Clear();
}

std::pair<int, AtlasSlot> UiAtlas::place(int width, int height, int align, int64_t frame) {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (auto slot = pages_[i].packer.Insert(width, height, align)) return {static_cast<int>(i), *slot};
    if (newPage())
        if (auto slot = pages_.back().packer.Insert(width, height, align))
            return {static_cast<int>(pages_.size()) - 1, *slot};
    // All full: take back the page whose pictures were used longest ago, unless the frame being
    // drawn uses pictures on every page.
    int oldest = -1;
    // lastUsed < frame leaves out pages the current frame has used, whose coordinates may already
    // sit in vertices waiting to be drawn.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].lastUsed < frame && (oldest < 0 || pages_[i].lastUsed < pages_[oldest].lastUsed))
            oldest = static_cast<int>(i);
    if (oldest >= 0) {
        clearPage(oldest);
        if (auto slot = pages_[static_cast<std::size_t>(oldest)].packer.Insert(width, height, align))
            return {oldest, *slot};
    }
    return {-1, {}};
}

void UiAtlas::upload(int page, const AtlasSlot& slot, const Image& picture, int pad, bool repeat) {
    // The whole block, border included: a cleared page may still hold an older picture there.
    const int bw = slot.width, bh = slot.height;
    std::vector<uint8_t> px(static_cast<std::size_t>(bw) * bh * 4, 0);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            int sx = x - pad, sy = y - pad;
            if (repeat) {
                // Wrapping fills the pad from the opposite edge: with pad 16 and a picture 10
                // wide, block column 0 gives sx = -16, which wraps to 4.
                sx = wrap(sx, picture.width);
                sy = wrap(sy, picture.height);
            } else if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) {
                continue;
            }
            const uint8_t* from = &picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4];
            std::copy(from, from + 4, &px[(static_cast<std::size_t>(y) * bw + x) * 4]);
        }
    gl::DriverAllocationScope driver;
    gl::BindTexture(GL_TEXTURE_2D, pages_[static_cast<std::size_t>(page)].texture);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    if (!repeat) return; // text is drawn at its own size
    int w = bw, h = bh;
    // Sprite blocks have sides and corners that are multiples of 16, so four halvings stay whole
    // and the shifts lose nothing: a side of 96 ends as 6.
    for (int level = 1; level <= MaxLevel; ++level) {
        px = halve(px, w, h);
        w /= 2;
        h /= 2;
        gl::TexSubImage2D(GL_TEXTURE_2D, level, slot.x >> level, slot.y >> level, w, h, GL_RGBA,
                          GL_UNSIGNED_BYTE, px.data());
    }
}

UiAtlas::Entry* UiAtlas::Add(int a, int b, std::string_view name, const Image& picture, bool repeat,
                             int64_t frame) {
    if (auto it = entries_.find(KeyView{a, b, name}); it != entries_.end()) {
        Find(a, b, name, frame);
        return &it->second;
    }
    // An empty picture leaves page at -1 and texture at 0, which later tells erase that there is
    // nothing to delete.
    Entry e;
    e.lastUsed = frame;
    e.width = picture.width;
    e.height = picture.height;
    if (!picture.empty()) {
        const int pad = repeat ? SpritePad : TextPad;
        const int align = repeat ? SpritePad : TextAlign;
        // A 50 x 20 sprite needs 82 x 52 with its pad, rounded up to 96 x 64; as text it needs 52
        // x 22, rounded up to 52 x 24.
        const int bw = alignUp(picture.width + 2 * pad, align), bh = alignUp(picture.height + 2 * pad, align);
        const int size = limits_.pageSize;
        auto [page, slot] =
            bw <= size && bh <= size ? place(bw, bh, align, frame) : std::pair{-1, AtlasSlot{}};
        if (page >= 0) {
            upload(page, slot, picture, pad, repeat);
            Page& p = pages_[static_cast<std::size_t>(page)];
            ++p.live;
            p.lastUsed = frame;
            e.page = page;
            e.texture = p.texture;
            const float s = static_cast<float>(size);
            // The coordinates leave the pad out: a slot at x 32 with pad 16 on a 1024 page starts
            // at 48 / 1024.
            e.u0 = static_cast<float>(slot.x + pad) / s;
            e.v0 = static_cast<float>(slot.y + pad) / s;
            e.u1 = static_cast<float>(slot.x + pad + picture.width) / s;
            e.v1 = static_cast<float>(slot.y + pad + picture.height) / s;
        } else {
            // No room this frame (or too big for a page): a texture of its own, as a lone
            // picture would have.
            gl::DriverAllocationScope driver;
            gl::GenTextures(1, &e.texture);
            gl::BindTexture(GL_TEXTURE_2D, e.texture);
            gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
            gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, picture.rgba.data());
            if (repeat) {
                gl::GenerateMipmap(GL_TEXTURE_2D);
                setSampling(GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
            } else {
                setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
            }
            ++ownTextures_;
        }
    }
    // std::map keeps its nodes in place, so the returned pointer holds until this entry is erased,
    // whatever is added after it.
    return &entries_.emplace(Key{a, b, std::string(name)}, e).first->second;
}

} // namespace engine
