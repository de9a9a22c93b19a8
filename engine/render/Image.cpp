/*
 * Stores pictures as packed rows of four bytes per pixel, converts colours between bytes and
 * floats, and paints a checkered placeholder from a texture's name. Named images live in one
 * process-wide map, created on first use. Both calls that change the map also raise a revision
 * counter, by which a reader can tell that what it took earlier may be out of date.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

Image::Image(int w, int h, Rgba8 fill) : width(w), height(h) {
    // Negative sizes count as zero, and widening before the multiplication keeps large pictures
    // from overflowing int.
    rgba.resize(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // In a picture 10 wide, (3, 2) is pixel 23 and starts at byte 92.
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::FlipVertically() {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Stops halfway, or the rows would be swapped back; of 5 rows the middle one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
}

Rgba8 ToRgba8(Color c) {
    // Clamped first because a value above 255 would wrap in the byte; 0.5 becomes 127.5 and rounds
    // to 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color ToColor(Rgba8 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

Image MakePlaceholderTexture(std::string_view name, int size) {
    // Every byte of the name feeds the hash, so one name gives the same tint and cell count each
    // time.
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 0x100000001b3ull;
    }
    // A light tint so the material colour still reads through the multiply.
    // 140 plus at most 115 stays within a byte.
    Rgba8 tint{static_cast<uint8_t>(140 + (h & 0xff) % 116),
               static_cast<uint8_t>(140 + ((h >> 8) & 0xff) % 116),
               static_cast<uint8_t>(140 + ((h >> 16) & 0xff) % 116), 255};
    Rgba8 light{245, 245, 245, 255};
    const int cells = 8 + static_cast<int>((h >> 24) % 3) * 4; // 8, 12 or 16 cells across
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With size 64 and 8 cells, x = 9 falls in cell 72 / 64 = 1.
            bool odd = ((x * cells / size) + (y * cells / size)) % 2 != 0;
            img.Set(x, y, odd ? tint : light);
        }
    return img;
}

std::map<std::string, Image, std::less<>>& TextureLibrary::images() {
    static std::map<std::string, Image, std::less<>> all;
    return all;
}

void TextureLibrary::Register(std::string name, Image image) {
    images()[std::move(name)] = std::move(image);
    ++revisionRef();
}

const Image* TextureLibrary::Find(std::string_view name) {
    auto& all = images();
    auto it = all.find(name);
    // Map entries stay in place when others are added, so the pointer lasts until Clear;
    // registering the same name again changes the image behind it.
    return it == all.end() ? nullptr : &it->second;
}

void TextureLibrary::Clear() {
    images().clear();
    ++revisionRef();
}

} // namespace engine
