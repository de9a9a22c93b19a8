#pragma once
// PNG files of 8-bit RGBA pictures: screenshots out, small pictures in. Reading accepts the
// non-interlaced 8-bit greyscale, RGB and RGBA files that common tools write.
#include "engine/render/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::vector<uint8_t> EncodePng(const Image& image);
bool DecodePng(const std::vector<uint8_t>& bytes, Image& out, std::string* error = nullptr);

bool WritePngFile(const std::string& path, const Image& image, std::string* error = nullptr);
bool ReadPngFile(const std::string& path, Image& out, std::string* error = nullptr);

} // namespace engine
