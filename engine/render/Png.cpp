/*
 * Turns RGBA images into PNG bytes and back, with zlib doing the compression and the checksums.
 * Encoding lays the signature, header, one block of Up-filtered compressed rows and the end marker
 * into a growing byte vector. Decoding walks the chunks, collects the compressed data, unpacks it,
 * undoes the row filters and widens the pixels to RGBA. The file functions wrap these two, and
 * failures come back as false with an optional reason.
 */
#include "engine/render/Png.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace engine {

namespace {

constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// PNG integers are big-endian. The casts come before the shifts because a byte promotes to a
// signed int, and a first byte of 0x80 or more would reach the sign bit.
uint32_t get32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Appends length, type, data and CRC. With size 0 the data pointer is never touched, so IEND can
// pass null and comes out as 12 bytes.
void chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, std::size_t size) {
    put32(out, static_cast<uint32_t>(size));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    // The CRC covers the type and the data, not the length.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Picks whichever of left, above and above-left lies nearest to a + b - c. Ties must go to a, then
// b, then c, as in the encoder that wrote the row. For a=10, b=20, c=15 the estimate is 15, so c
// is chosen.
uint8_t paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

} // namespace

// Expects tightly packed rows, top row first, four bytes per pixel.
std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> out(Signature, Signature + 8);
    uint8_t ihdr[13];
    auto be = [](uint8_t* p, uint32_t v) {
        p[0] = uint8_t(v >> 24);
        p[1] = uint8_t(v >> 16);
        p[2] = uint8_t(v >> 8);
        p[3] = uint8_t(v);
    };
    be(ihdr, static_cast<uint32_t>(image.width));
    be(ihdr + 4, static_cast<uint32_t>(image.height));
    ihdr[8] = 8;  // bits per sample
    ihdr[9] = 6;  // RGBA
    ihdr[10] = 0; // deflate
    ihdr[11] = 0; // adaptive filtering
    ihdr[12] = 0; // not interlaced
    chunk(out, "IHDR", ihdr, sizeof ihdr);

    // Each row: the "Up" filter, which suits large flat areas like a cleared sky.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* cur = image.rgba.data() + y * row;
        const uint8_t* prev = y > 0 ? cur - row : nullptr;
        // Each row starts with its filter number. The differences after it wrap modulo 256: 5
        // under 250 is stored as 11, and 11 + 250 wraps back to 5.
        raw.push_back(2);
        for (std::size_t i = 0; i < row; ++i)
            raw.push_back(static_cast<uint8_t>(cur[i] - (prev ? prev[i] : 0)));
    }
    // The buffer starts at zlib's worst case. compress2 then lowers packedSize to the bytes really
    // written, so the chunk takes packedSize, not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    chunk(out, "IDAT", packed.data(), packedSize);
    chunk(out, "IEND", nullptr, 0);
    return out;
}

bool DecodePng(const std::vector<uint8_t>& bytes, Image& out, std::string* error) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), Signature, 8) != 0)
        return fail(error, "not a PNG file");
    std::size_t at = 8;
    uint32_t width = 0, height = 0;
    int colourType = -1, channels = 0;
    // One zlib stream may be split over several IDAT chunks at any byte, so the pieces are joined
    // here and unpacked after the loop.
    std::vector<uint8_t> packed;
    bool ended = false;
    while (!ended) {
        // 12 bytes are the least a chunk takes: length, type and CRC. Passing this test also keeps
        // the subtraction in the next check from wrapping below zero.
        if (at + 12 > bytes.size()) return fail(error, "PNG file is cut short");
        uint32_t size = get32(&bytes[at]);
        if (size > bytes.size() - at - 12) return fail(error, "PNG chunk runs past the end of the file");
        const uint8_t* type = &bytes[at + 4];
        const uint8_t* data = type + 4;
        uLong crc = crc32(crc32(0L, Z_NULL, 0), type, size + 4);
        if (crc != get32(data + size)) return fail(error, "PNG chunk has a bad CRC");
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (size != 13) return fail(error, "PNG header has the wrong size");
            width = get32(data);
            height = get32(data + 4);
            colourType = data[9];
            if (data[8] != 8) return fail(error, "only 8-bit PNG files are read");
            if (data[12] != 0) return fail(error, "interlaced PNG files are not read");
            channels = colourType == 0   ? 1
                       : colourType == 2 ? 3
                       : colourType == 4 ? 2
                       : colourType == 6 ? 4
                                         : 0;
            if (!channels) return fail(error, "PNG colour type is not read (palette?)");
            // Checked before anything is sized from these numbers; at the limit an RGBA image
            // unpacks to about 1 GiB.
            if (width == 0 || height == 0 || width > 16384 || height > 16384)
                return fail(error, "PNG size is out of range");
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.insert(packed.end(), data, data + size);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        // Chunks of other types are skipped once their CRC has matched.
        at += 12 + size;
    }
    if (!channels) return fail(error, "PNG file has no header");
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    // One filter byte plus the samples per row: a 2 x 2 RGBA image needs exactly 18 bytes, and a
    // stream giving more or fewer is refused.
    std::vector<uint8_t> raw((row + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return fail(error, "PNG pixel data does not unpack to the image size");

    std::vector<uint8_t> pix(row * height);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t filter = raw[y * (row + 1)];
        const uint8_t* src = &raw[y * (row + 1) + 1];
        uint8_t* cur = &pix[y * row];
        const uint8_t* prev = y ? cur - row : nullptr;
        for (std::size_t i = 0; i < row; ++i) {
            // a, b and c are the already restored bytes to the left, above and above-left, taken
            // as 0 outside the picture. Left means the same channel one pixel back, so in RGB byte
            // 5 looks at byte 2.
            int a = i >= std::size_t(channels) ? cur[i - channels] : 0;
            int b = prev ? prev[i] : 0;
            int c = prev && i >= std::size_t(channels) ? prev[i - channels] : 0;
            int v = src[i];
            switch (filter) {
            case 0:
                break;
            case 1:
                v += a;
                break;
            case 2:
                v += b;
                break;
            case 3:
                // Summed as int, so 200 and 100 average to 150 without wrapping first.
                v += (a + b) / 2;
                break;
            case 4:
                v += paeth(a, b, c);
                break;
            default:
                return fail(error, "PNG row has an unknown filter");
            }
            cur[i] = static_cast<uint8_t>(v);
        }
    }
    // The caller's image is first written here, so a file refused above leaves it unchanged.
    out = Image(static_cast<int>(width), static_cast<int>(height));
    for (std::size_t p = 0; p < std::size_t(width) * height; ++p) {
        const uint8_t* s = &pix[p * channels];
        uint8_t* d = &out.rgba[p * 4];
        switch (channels) {
        case 1:
            d[0] = d[1] = d[2] = s[0];
            break;
        case 2:
            d[0] = d[1] = d[2] = s[0], d[3] = s[1];
            break;
        case 3:
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
            break;
        default:
            std::memcpy(d, s, 4);
            break;
        }
    }
    return true;
}

bool WritePngFile(const std::string& path, const Image& image, std::string* error) {
    std::vector<uint8_t> bytes = EncodePng(image);
    // Written beside the target and renamed, so a reader never sees half a file.
    std::string temp = path + ".part";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) return fail(error, "cannot open the file for writing");
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) return fail(error, "cannot write the file");
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return fail(error, "cannot move the file into place");
    }
    return true;
}

bool ReadPngFile(const std::string& path, Image& out, std::string* error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return fail(error, "cannot open the file");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, out, error);
}

} // namespace engine
