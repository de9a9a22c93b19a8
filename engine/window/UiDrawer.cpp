/*
 * Draws the UI as an overlay with OpenGL. In each frame draw walks the UI system's draw list and
 * turns images and texts into triangles; addQuad and addFan append to vertices_ and record an
 * element with its bounds and batch key. orderBatches then regroups the elements into fewer draw
 * calls without changing what covers what, and draw uploads and issues them. Texts go from styled
 * lines to rendered pieces, which share the atlas with the sprites. Init has to succeed before
 * anything is drawn, and with a working font it also supplies the layout's text measure.
 */
#include "engine/window/UiDrawer.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;
using ui::FillMethod;
using ui::Rect;

// ---------------------------------------------------------------- geometry helpers

namespace uidraw {

namespace {

constexpr float Pi = 3.14159265358979f;

// Where a ray from `c` at `angle` radians leaves the rect (c inside or on its edge).
Vector2 exitPoint(const Rect& r, Vector2 c, float angle) {
    // The direction has length one, so t is a distance, and the nearest edge that way wins.
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e30f;
    // The threshold matters when c lies on an edge: the sine of the float Pi is about -8.7e-8,
    // which from a point on the bottom edge would count as downwards and give t = 0.
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    if (t > 1e29f) t = 0.f;
    return {c.x + dx * t, c.y + dy * t};
}

// Clockwise angle from `from` to `to`, in [0, 2 pi).
float clockwiseFrom(float from, float to) {
    // fmod keeps the sign of its first argument, so a negative remainder gets a full turn added:
    // from 0 to Pi / 2 gives -Pi / 2, then 3 Pi / 2.
    float d = std::fmod(from - to, 2.f * Pi);
    if (d < 0) d += 2.f * Pi;
    return d;
}

} // namespace

// Returns the filled part of r as a polygon whose first point can be the hub of a triangle fan, or
// nothing when the amount or a side is zero or less. The radial methods start at a pivot, sweep
// clockwise and pick up the rect's corners on the way. Radial360 at 0.5 on a 2 x 2 rect at the
// origin gives (1,1), (1,2), (2,2), (2,0), (1,0).
std::vector<Vector2> FillOutline(const Rect& r, FillMethod method, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.f || r.width <= 0.f || r.height <= 0.f) return {};
    switch (method) {
    case FillMethod::Horizontal: {
        const float x1 = r.x + r.width * amount;
        return {{r.x, r.y}, {r.x, r.yMax()}, {x1, r.yMax()}, {x1, r.y}};
    }
    case FillMethod::Vertical: {
        const float y1 = r.y + r.height * amount;
        return {{r.x, r.y}, {r.x, y1}, {r.xMax(), y1}, {r.xMax(), r.y}};
    }
    default:
        break;
    }
    // Angles grow counter-clockwise from the right, so Pi / 2 is up and Pi is left; a clockwise
    // sweep is therefore subtracted from start.
    Vector2 c;
    float start = 0.f, sweep = 0.f;
    if (method == FillMethod::Radial360) {
        c = r.center();
        start = Pi * 0.5f;
        sweep = 2.f * Pi;
    } else if (method == FillMethod::Radial180) {
        c = {r.center().x, r.y};
        start = Pi;
        sweep = Pi;
    } else {
        c = {r.x, r.y};
        start = Pi * 0.5f;
        sweep = Pi * 0.5f;
    }
    const float turn = sweep * amount;
    std::vector<Vector2> out{c, exitPoint(r, c, start)};
    // Rect corners passed on the way round, in sweep order.
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 k :
         {Vector2{r.x, r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.y}}) {
        Vector2 d = k - c;
        // The pivot can itself be a corner, and a zero vector has no angle.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float off = clockwiseFrom(start, std::atan2(d.y, d.x));
        // Corners right at the start or end of the sweep are left out, since exitPoint already
        // supplies those two points.
        if (off > 1e-5f && off < turn - 1e-5f) corners.emplace_back(off, k);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& k : corners)
        out.push_back(k.second);
    out.push_back(exitPoint(r, c, start - turn));
    return out;
}

// Maps wrapped lines back onto the styled runs they were cut from. The result has one entry per
// line, even for an empty one, so its indices match those of lines.
std::vector<std::vector<Piece>> StyleLines(const std::vector<std::string>& lines,
                                           const std::vector<ui::TextRun>& runs) {
    // The plain text again, with the run each byte came from.
    std::string plain;
    std::vector<std::size_t> runOf;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        plain += runs[i].text;
        runOf.insert(runOf.end(), runs[i].text.size(), i);
    }
    const ui::TextRun fallback{};
    std::vector<std::vector<Piece>> out;
    std::size_t cursor = 0;
    for (const std::string& line : lines) {
        std::vector<Piece>& pieces = out.emplace_back();
        // The wrap dropped the spaces and line breaks between lines.
        std::size_t pos = cursor;
        // For "hello world" wrapped after hello, cursor is 5; the space there does not match, so
        // pos moves on to 6, where world begins.
        while (pos < plain.size() && plain.compare(pos, line.size(), line) != 0 &&
               (plain[pos] == ' ' || plain[pos] == '\n'))
            ++pos;
        // An empty line matches at once, so it neither skips text nor moves the cursor.
        if (line.empty()) continue;
        if (plain.compare(pos, line.size(), line) != 0) {
            // A line not found at this place is kept whole in the first run's style, and cursor
            // stays put for the next line.
            const ui::TextRun& r = runs.empty() ? fallback : runs.front();
            pieces.push_back({line, r.color, r.bold, r.italic});
            continue;
        }
        for (std::size_t b = pos, end = pos + line.size(); b < end;) {
            std::size_t e = b;
            // A piece ends where the run changes: runs "ab" and "cd" under the line "abcd" give
            // two pieces.
            while (e < end && runOf[e] == runOf[b])
                ++e;
            const ui::TextRun& r = runs[runOf[b]];
            pieces.push_back({plain.substr(b, e - b), r.color, r.bold, r.italic});
            b = e;
        }
        cursor = pos + line.size();
    }
    return out;
}

} // namespace uidraw

// ---------------------------------------------------------------- drawer

namespace {

// Positions are target pixels from the bottom-left: at a width of 1280, x = 640 becomes 640 / 1280
// * 2 - 1 = 0, the middle. The textured flag is the same at all corners of a triangle, so it is
// passed on flat.
const char* UiVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTextured;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
flat out float vTextured;
void main() {
    vUV = aUV;
    vColor = aColor;
    vTextured = aTextured;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* UiFragmentShader = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
flat in float vTextured;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    // Plain rectangles ride along in any picture's batch: the picture is left out exactly.
    fragColor = vColor * mix(vec4(1.0), texture(uTex, vUV), vTextured);
}
)";

// Plain rectangles, the bulk of a UI's pixels, skip the texture fetch: a software renderer's
// main cost per pixel.
const char* UiPlainFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

constexpr int GridCell = 64;           // pixels a side of the cells that find overlapping elements
constexpr int64_t PieceLifetime = 120; // frames a rendered piece is kept unused
constexpr int MaxFontPixels = 400;

bool isFile(const fs::path& p) {
    // The error_code overload makes a missing or unreadable path answer false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string fromFontconfig() {
    FILE* pipe = ::popen("fc-match -f '%{file}' 'DejaVu Sans:style=Book' 2>/dev/null", "r");
    if (!pipe) return {};
    std::string out;
    char buf[512];
    // The format asks for no line break, so the joined chunks are the bare path. Without fc-match
    // the output is empty and fails the name test below.
    while (std::fgets(buf, sizeof buf, pipe))
        out += buf;
    ::pclose(pipe);
    // fontconfig answers with its nearest font whatever is asked: keep only DejaVu Sans itself.
    return fs::path(out).filename() == "DejaVuSans.ttf" && isFile(out) ? out : std::string();
}

// The drawer whose font measures the layout's texts.
const UiDrawer* measuringDrawer = nullptr;

int styleBits(bool bold, bool italic) {
    return (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
}

} // namespace

// Goes from cheap to slow: the environment variable, known paths, fontconfig, then a walk of the
// font folders. A variable that names no regular file is passed over. An empty result means no
// font was found.
std::string UiDrawer::FindFont() {
    if (const char* env = std::getenv("LUMBO_FONT"); env && *env && isFile(env)) return env;
    static const char* const known[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", // Debian, Ubuntu
        "/usr/share/fonts/TTF/DejaVuSans.ttf",             // Arch
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",          // Fedora (older), Alpine
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    for (const char* k : known)
        if (isFile(k)) return k;
    if (std::string fc = fromFontconfig(); !fc.empty()) return fc;
    std::error_code ec;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // increment(ec) reports a failure through ec, which ends the walk of this root but not of
        // the next.
        for (auto it =
                 fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
        ec.clear();
    }
    return {};
}

UiDrawer::UiDrawer(World& world, GlRenderer& renderer, std::string fontPath, UiAtlas::Limits atlas)
    : world_(world), renderer_(renderer), fontPath_(std::move(fontPath)), atlas_(atlas) {
    // NoFont asks for boxes on purpose; fontsOff_ keeps that apart from an empty path, so Init
    // logs a note and not a warning.
    if (fontPath_ == NoFont) {
        fontPath_.clear();
        fontsOff_ = true;
    }
    // The callback holds this, so it is valid only until the destructor, which removes it from the
    // renderer.
    drawerId_ = renderer_.AddDrawer(RenderStage::Overlay, [this](const FrameInfo& info) { draw(info); });
}

UiDrawer::~UiDrawer() {
    // A drawer whose Init ran later may have taken over the measure, so only its current owner
    // takes it away. The function captures this and must not outlive it.
    if (measuringDrawer == this) {
        ui::TextMetrics::SetMeasure(nullptr);
        measuringDrawer = nullptr;
    }
    renderer_.RemoveDrawer(drawerId_);
    gl::DriverAllocationScope driver;
    // SDL_ttf needs its fonts closed before TTF_Quit.
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
    if (ready_) {
        gl::DeleteBuffers(1, &vbo_);
        gl::DeleteVertexArrays(1, &vao_);
        gl::DeleteProgram(program_);
        gl::DeleteProgram(plainProgram_);
    }
}

// Returns false only when the GL setup fails. Font problems still end in true, and addText then
// draws boxes. A call after a successful one does nothing.
bool UiDrawer::Init(std::string& error) {
    if (ready_) return true;
    {
        gl::DriverAllocationScope driver;
        program_ = gl::BuildProgram(UiVertexShader, UiFragmentShader, error);
        if (!program_) return false;
        uScreen_ = gl::GetUniformLocation(program_, "uScreen");
        uTex_ = gl::GetUniformLocation(program_, "uTex");
        plainProgram_ = gl::BuildProgram(UiVertexShader, UiPlainFragmentShader, error);
        if (!plainProgram_) {
            gl::DeleteProgram(program_);
            return false;
        }
        uPlainScreen_ = gl::GetUniformLocation(plainProgram_, "uScreen");
        gl::GenVertexArrays(1, &vao_);
        gl::GenBuffers(1, &vbo_);
        gl::BindVertexArray(vao_);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
        // The offsets of 0, 2, 4 and 8 floats must follow Vertex: position, texture coordinates,
        // colour, textured flag. Both programs use the same vertex shader, so one vertex array
        // serves them.
        const GLsizei stride = sizeof(Vertex);
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
        gl::EnableVertexAttribArray(2);
        gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
        gl::EnableVertexAttribArray(3);
        gl::VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
        gl::BindVertexArray(0);
        if (gl::GetError() != GL_NO_ERROR) {
            error = "OpenGL reported an error while setting up the UI drawer";
            return false;
        }
    }
    ready_ = true;

    if (fontPath_.empty() && fontsOff_) {
        Log::Info("UI: fonts are off; texts are drawn as boxes");
        return true;
    }
    if (fontPath_.empty()) {
        Log::Warning("UI: no DejaVu Sans font found (install fonts-dejavu-core or set LUMBO_FONT); texts "
                     "are drawn as boxes");
        return true;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("UI: SDL_ttf does not start (") + TTF_GetError() +
                     "); texts are drawn as boxes");
        return true;
    }
    ttfStarted_ = true;
    fontOk_ = font(16, 0) != nullptr;
    if (!fontOk_) {
        Log::Warning("UI: cannot open the font '" + fontPath_ + "' (" + TTF_GetError() +
                     "); texts are drawn as boxes");
        return true;
    }
    // Layout wraps by what this font draws, so no line runs out of its rect.
    ui::TextMetrics::SetMeasure([this](std::string_view line, float fontSize, bool bold, bool italic) {
        return measure(line, fontSize, bold, italic);
    });
    measuringDrawer = this;
    return true;
}

float UiDrawer::measure(std::string_view line, float fontSize, bool bold, bool italic) {
    const int pixels = std::clamp(static_cast<int>(std::lround(fontSize)), 1, MaxFontPixels);
    TTF_Font* f = font(pixels, styleBits(bold, italic));
    int w = 0, h = 0;
    // SDL_ttf reads up to a zero byte, which a string_view need not have.
    const std::string text(line);
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return -1.f; // the cell stands in
    return static_cast<float>(w);
}

// The style is part of the key because TTF_SetFontStyle changes the font object itself. A failed
// open is not cached, so the next request tries again.
TTF_Font* UiDrawer::font(int pixels, int style) {
    auto key = std::make_pair(pixels, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixels);
    if (!f) return nullptr;
    TTF_SetFontStyle(f, style);
    TTF_SetFontKerning(f, 1);
    fonts_.emplace(key, f);
    return f;
}

// Returns the atlas entry for a stretch of text in one style, rendering it on a miss. Colour is
// not in the key: the pixels are white, so one piece serves every colour. Null means that the font
// could not be opened.
const UiAtlas::Entry* UiDrawer::piece(int pixels, int style, const std::string& text) {
    if (const UiAtlas::Entry* known = atlas_.Find(pixels, style, text, frame_)) return known;
    TTF_Font* f = font(pixels, style);
    if (!f) return nullptr;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    Image picture;
    SDL_Surface* s = w > 0 ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (s) {
        // White with the glyph coverage as alpha: the vertex colour tints it.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (rgba) {
            picture = Image(rgba->w, rgba->h, Rgba8{255, 255, 255, 0});
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                // Rows are stepped by pitch, as a surface may pad them, and RGBA32 keeps alpha in
                // byte 3 on either byte order.
                const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x)
                    picture.rgba[(static_cast<std::size_t>(y) * rgba->w + x) * 4 + 3] = row[x * 4 + 3];
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
    }
    ++stats_.piecesRendered;
    UiAtlas::Entry* e = atlas_.Add(pixels, style, text, picture, false, frame_);
    // Add has stored the empty picture's zero size. The measured width replaces it and is found
    // again on later lookups.
    if (picture.empty()) {
        // Nothing to draw, but it still takes its room on the line.
        e->width = w;
        e->height = TTF_FontHeight(f);
    }
    return e;
}

// A name that is unregistered, or registered with an empty picture, gets a placeholder that is
// cached like a real sprite. The revision is compared before the lookup, so pictures from an
// earlier revision are not returned.
const UiAtlas::Entry* UiDrawer::sprite(std::string_view name) {
    if (spriteRevision_ != TextureLibrary::revision()) {
        atlas_.Forget(SpriteKind);
        spriteRevision_ = TextureLibrary::revision();
    }
    if (const UiAtlas::Entry* known = atlas_.Find(SpriteKind, 0, name, frame_)) return known;
    const engine::Image* registered = TextureLibrary::Find(name);
    return atlas_.Add(SpriteKind, 0, name,
                      registered && !registered->empty() ? *registered : MakePlaceholderTexture(name), true,
                      frame_);
}

void UiDrawer::evict() {
    // With a call every 60th frame, an entry goes 121 to 180 frames after its last use: one used
    // in frame 1 is 119 old at frame 120 and leaves at 180.
    atlas_.Evict(frame_, PieceLifetime);
    for (auto it = styled_.begin(); it != styled_.end();) {
        if (frame_ - it->second.lastUsed > PieceLifetime)
            it = styled_.erase(it);
        else
            ++it;
    }
    // Sizes no piece uses any more (a text that was scaling) close their fonts.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        const int px = it->first.first;
        // Eight fonts stay open even when idle: with ten open and three of them idle, two are
        // closed.
        if (atlas_.Count(px) == 0 && fonts_.size() > 8) {
            TTF_CloseFont(it->second);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Must follow directly on the vertices it describes, since the element takes everything from
// firstVertex to the end. The key also takes the clip that draw has set for the current item.
void UiDrawer::addElement(GLuint texture, std::size_t firstVertex) {
    Element e{{texture, clipped_, clip_[0], clip_[1], clip_[2], clip_[3]},
              static_cast<uint32_t>(firstVertex),
              static_cast<uint32_t>(vertices_.size() - firstVertex),
              1e30f,
              1e30f,
              -1e30f,
              -1e30f,
              0};
    for (std::size_t i = firstVertex; i < vertices_.size(); ++i) {
        e.x0 = std::min(e.x0, vertices_[i].x);
        e.y0 = std::min(e.y0, vertices_[i].y);
        e.x1 = std::max(e.x1, vertices_[i].x);
        e.y1 = std::max(e.y1, vertices_[i].y);
    }
    elements_.push_back(e);
}

void UiDrawer::orderBatches(int width, int height) {
    // An element's depth: over every earlier element it overlaps, that one's depth, plus one
    // when the two cannot share a call. Drawn by rising depth, each depth grouped by batch, every
    // overlapping pair keeps its order and the rest, which touch no common pixel, may move.
    const int cols = std::max(1, (width + GridCell - 1) / GridCell);
    const int rows = std::max(1, (height + GridCell - 1) / GridCell);
    cells_.resize(static_cast<std::size_t>(cols) * rows);
    for (auto& c : cells_)
        c.clear();
    // Off the target (or not a number) counts as its edge cells.
    auto cellOf = [](float v, int n) {
        if (!(v > 0.f)) return 0;
        // The comparison is made in float before the cast, because a huge value would not fit an
        // int. With three columns, 200 / 64 is above 2 and lands in cell 2.
        const float cell = v / static_cast<float>(GridCell);
        return cell >= static_cast<float>(n - 1) ? n - 1 : static_cast<int>(cell);
    };
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        Element& e = elements_[i];
        const int cx0 = cellOf(e.x0, cols), cx1 = cellOf(e.x1, cols);
        const int cy0 = cellOf(e.y0, rows), cy1 = cellOf(e.y1, rows);
        // For example, a text has depth 0, a plain box over it 1, and a text from the first one's
        // texture over that box 2. A plain box that touches none of them stays at 0.
        int depth = 0;
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                for (uint32_t j : cells_[static_cast<std::size_t>(cy) * cols + cx]) {
                    const Element& o = elements_[j];
                    // The comparisons are strict, so boxes that only share an edge do not overlap.
                    // A pair that shares several cells is met more than once, which max absorbs.
                    // The bounds ignore the clip, which can only add depth.
                    if (o.x0 < e.x1 && e.x0 < o.x1 && o.y0 < e.y1 && e.y0 < o.y1)
                        depth = std::max(depth, o.depth + (o.key == e.key ? 0 : 1));
                }
        e.depth = depth;
        // The element enters the cells after its own search, so a search meets only earlier
        // elements.
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                cells_[static_cast<std::size_t>(cy) * cols + cx].push_back(static_cast<uint32_t>(i));
    }
    order_.resize(elements_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        order_[i] = static_cast<uint32_t>(i);
    auto rank = [](const Element& e) {
        const BatchKey& k = e.key;
        return std::make_tuple(e.depth, k.texture, k.clipped, k.sx, k.sy, k.sw, k.sh);
    };
    // Overlapping elements with the same key can have equal rank, so the sort must be stable to
    // keep the later one on top.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](uint32_t a, uint32_t b) { return rank(elements_[a]) < rank(elements_[b]); });
    ordered_.clear();
    batches_.clear();
    for (uint32_t i : order_) {
        const Element& e = elements_[i];
        // Depth is not compared, so a batch can run on from one depth into the next when the key
        // is the same.
        if (batches_.empty() || !(batches_.back().key == e.key))
            batches_.push_back({e.key, static_cast<GLsizei>(ordered_.size()), 0});
        ordered_.insert(ordered_.end(), vertices_.begin() + e.first, vertices_.begin() + e.first + e.count);
        batches_.back().count += static_cast<GLsizei>(e.count);
    }
}

// Texture 0 makes a plain rectangle, for which the texture coordinates have no effect.
void UiDrawer::addQuad(GLuint texture, const Rect& r, float u0, float v0, float u1, float v1, Color c) {
    const std::size_t first = vertices_.size();
    const float t = texture ? 1.f : 0.f;
    // v runs down the picture (rows from the top); y runs up the screen.
    const Vertex a{r.x, r.y, u0, v1, c.r, c.g, c.b, c.a, t};
    const Vertex b{r.x, r.yMax(), u0, v0, c.r, c.g, c.b, c.a, t};
    const Vertex d{r.xMax(), r.yMax(), u1, v0, c.r, c.g, c.b, c.a, t};
    const Vertex e{r.xMax(), r.y, u1, v1, c.r, c.g, c.b, c.a, t};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    addElement(texture, first);
}

// uvRect is the whole picture's rect, not the outline's, so a partly filled image shows part of
// the picture instead of squeezing all of it in: a point 50 into a width of 200 lies a quarter of
// the way from u0 to u1. Five outline points give three triangles.
void UiDrawer::addFan(GLuint texture, const std::vector<Vector2>& outline, const Rect& uvRect, Uv uv,
                      Color c) {
    if (outline.size() < 3) return;
    const std::size_t first = vertices_.size();
    const float t = texture ? 1.f : 0.f;
    auto vertex = [&](Vector2 p) {
        float u = uvRect.width > 0 ? (p.x - uvRect.x) / uvRect.width : 0.f;
        float v = uvRect.height > 0 ? 1.f - (p.y - uvRect.y) / uvRect.height : 0.f;
        return Vertex{p.x, p.y, uv.u0 + (uv.u1 - uv.u0) * u, uv.v0 + (uv.v1 - uv.v0) * v, c.r, c.g, c.b,
                      c.a, t};
    };
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        vertices_.insert(vertices_.end(), {vertex(outline[0]), vertex(outline[i]), vertex(outline[i + 1])});
    }
    addElement(texture, first);
}

void UiDrawer::addImage(const ui::UiDrawItem& item, const Rect& rect, Color c) {
    Rect r = rect;
    GameObject* node = item.node.Get();
    const auto* image = node ? node->GetComponent<ui::Image>() : nullptr;
    if (image && image->preserveAspect && !item.sprite.empty()) {
        const engine::Image* pic = TextureLibrary::Find(item.sprite);
        const float aspect = pic && !pic->empty() ? static_cast<float>(pic->width) / pic->height : 1.f;
        // A 200 x 100 rect for a square picture has ratio 2 > 1, so the width becomes 100 and x
        // moves in by 50; a 100 x 200 rect loses height the same way. A picture that is missing or
        // empty counts as square.
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    const UiAtlas::Entry* pic = item.sprite.empty() ? nullptr : sprite(item.sprite);
    const GLuint tex = pic ? pic->texture : 0;
    const Uv uv = pic ? Uv{pic->u0, pic->v0, pic->u1, pic->v1} : Uv{};
    if (item.imageType == ui::ImageType::Filled)
        addFan(tex, uidraw::FillOutline(r, item.fillMethod, item.fillAmount), r, uv, c);
    else
        addQuad(tex, r, uv.u0, uv.v0, uv.u1, uv.v1, c);
}

const std::vector<std::vector<uidraw::Piece>>&
UiDrawer::styledLines(const ui::Text& text, const std::vector<std::string>& lines, float alpha) {
    const ObjectId id = text.Id();
    // The generation fills the high half and the index the low: 1 and 5 give 4294967301. An object
    // with a used index but another generation thus gets its own entry.
    Styled& s = styled_[(static_cast<uint64_t>(id.generation) << 32) | id.index];
    s.lastUsed = frame_;
    // A new entry has no pieces and falls through. alpha is part of the test because it is
    // multiplied into the stored colours.
    if (!s.pieces.empty() && s.text == text.text && s.color == text.color && s.alpha == alpha &&
        s.rich == text.richText && s.lines == lines)
        return s.pieces;
    // Tag colours keep their own alpha, under the canvas groups' alpha like the base colour.
    std::vector<ui::TextRun> runs = text.Runs();
    for (auto& run : runs)
        run.color.a *= alpha;
    s.pieces = uidraw::StyleLines(lines, runs);
    s.text = text.text;
    s.color = text.color;
    s.alpha = alpha;
    s.rich = text.richText;
    s.lines = lines;
    return s.pieces;
}

void UiDrawer::addText(const ui::UiDrawItem& item, const Rect& r, float scale) {
    GameObject* node = item.node.Get();
    const auto* text = node ? node->GetComponent<ui::Text>() : nullptr;
    if (!text || !item.lines || item.lines->empty()) return;

    const auto& styled = styledLines(*text, *item.lines, ui::GroupStateOf(node).alpha);

    const float fontSize = static_cast<float>(item.fontSize);
    const float lineH = ui::TextMetrics::LineHeight(fontSize, text->lineSpacing) * scale;
    std::size_t count = styled.size();
    if (text->verticalOverflow == ui::VerticalWrapMode::Truncate && lineH > 0.f)
        count =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::floor(r.height / lineH + 0.25f)), 1, count);
    const float alignX = ui::AlignmentOnAxis(item.alignment, 0);
    const float alignY = ui::AlignmentOnAxis(item.alignment, 1);
    // 0 puts the block at the top and 1 at the bottom: a height of 100 with two lines of 20 leaves
    // 60, so 0.5 starts 30 below the top.
    const float top = r.yMax() - (r.height - lineH * static_cast<float>(count)) * alignY;
    const int pixels = std::clamp(static_cast<int>(std::lround(fontSize * scale)), 1, MaxFontPixels);
    const bool textBold = text->bold();
    const bool textItalic = text->italic();

    for (std::size_t i = 0; i < count; ++i) {
        const float lineBottom = top - lineH * static_cast<float>(i + 1);
        if (fontOk_) {
            // Alignment needs the full width before the first quad, hence two passes. The entry
            // pointers last that long because each was marked used in this frame, so place does
            // not clear its page.
            std::vector<std::pair<const UiAtlas::Entry*, const uidraw::Piece*>> parts;
            float width = 0.f;
            for (const auto& p : styled[i]) {
                const UiAtlas::Entry* t =
                    piece(pixels, styleBits(p.bold || textBold, p.italic || textItalic), p.text);
                if (!t) continue;
                parts.emplace_back(t, &p);
                width += static_cast<float>(t->width);
            }
            // Starting on a whole pixel lines the piece's texels up with the target's pixels,
            // which keeps the linear filter from blurring the text.
            float x = std::round(r.x + (r.width - width) * alignX);
            for (auto& [t, p] : parts) {
                ++stats_.linePieces;
                if (t->texture) {
                    const float y = std::round(lineBottom + (lineH - static_cast<float>(t->height)) * 0.5f);
                    addQuad(t->texture, {x, y, static_cast<float>(t->width), static_cast<float>(t->height)},
                            t->u0, t->v0, t->u1, t->v1, p->color);
                }
                x += static_cast<float>(t->width);
            }
        } else {
            // No font: a box per character, in the layout's own character cell.
            const float cell = ui::TextMetrics::CharWidth(fontSize) * scale;
            std::size_t chars = 0;
            for (const auto& p : styled[i])
                chars += ui::TextMetrics::CodePoints(p.text);
            float x = r.x + (r.width - cell * static_cast<float>(chars)) * alignX;
            const GLuint white = 0; // plain
            for (const auto& p : styled[i]) {
                for (std::size_t k = 0; k < p.text.size(); ++k) {
                    const unsigned char ch = static_cast<unsigned char>(p.text[k]);
                    // UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte letter gives
                    // one box and one step.
                    if ((ch & 0xC0) == 0x80) continue; // inside a code point
                    if (ch != ' ')
                        addQuad(white,
                                {x + cell * 0.1f, lineBottom + lineH * 0.2f, cell * 0.8f, lineH * 0.6f}, 0, 0,
                                1, 1, p.color);
                    x += cell;
                }
            }
        }
    }
}

void UiDrawer::draw(const FrameInfo& info) {
    if (!ready_) return;
    // Marks what this draw uses. It has to rise each time, or used pages could never be cleared
    // and nothing would age.
    ++frame_;
    stats_ = {};
    auto* ui = world_.FindSystem<ui::UiSystem>();
    if (!ui) return;
    const std::vector<ui::UiDrawItem> list = ui->CollectDrawList();
    vertices_.clear();
    elements_.clear();
    // The layout is in screen units; the target may be another size (a resize not yet laid out).
    const float sx = static_cast<float>(info.width) / static_cast<float>(Screen::width());
    const float sy = static_cast<float>(info.height) / static_cast<float>(Screen::height());
    for (const ui::UiDrawItem& item : list) {
        // Only images are dropped by this alpha, as a text's tags can bring colours of their own.
        if (item.color.a <= 0.f && item.kind == ui::UiDrawItem::Kind::Image) continue;
        const Rect r{item.screenRect.x * sx, item.screenRect.y * sy, item.screenRect.width * sx,
                     item.screenRect.height * sy};
        // addElement copies the clip members into the key, so they are set before the item's
        // geometry is added.
        clipped_ = item.clipped;
        if (clipped_) {
            // Rounded outwards so that no partly covered pixel is lost: 10.4 to 20.2 becomes 10 to
            // 21, 11 wide. The scissor box also counts from the bottom-left, so y is not flipped.
            const int x0 = static_cast<int>(std::floor(item.clip.x * sx));
            const int y0 = static_cast<int>(std::floor(item.clip.y * sy));
            const int x1 = static_cast<int>(std::ceil(item.clip.xMax() * sx));
            const int y1 = static_cast<int>(std::ceil(item.clip.yMax() * sy));
            if (x1 <= x0 || y1 <= y0) continue;
            clip_[0] = x0;
            clip_[1] = y0;
            clip_[2] = x1 - x0;
            clip_[3] = y1 - y0;
        }
        ++stats_.items;
        if (item.kind == ui::UiDrawItem::Kind::Image) {
            addImage(item, r, item.color);
        } else {
            GameObject* node = item.node.Get();
            const ui::RectTransform* rt = node ? ui::RectTransform::Of(node) : nullptr;
            // A mirrored element has a negative scale, while a font size needs the magnitude.
            const float scale = rt ? std::fabs(rt->screenScale().y) * sy : sy;
            addText(item, r, scale);
        }
    }
    // Runs once the list is walked, so the pictures that the new vertices refer to carry this
    // frame's number and are kept.
    if (frame_ % 60 == 0) evict();
    stats_.atlasPages = atlas_.pages();
    stats_.ownTextures = atlas_.ownTextures();
    if (vertices_.empty()) return;
    orderBatches(info.width, info.height);

    gl::DriverAllocationScope driver;
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // The separate alpha factors keep an opaque target opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so both get the target size here and the loop can switch
    // freely. program_ comes last because the loop starts from it.
    gl::UseProgram(plainProgram_);
    gl::Uniform2f(uPlainScreen_, static_cast<float>(info.width), static_cast<float>(info.height));
    gl::UseProgram(program_);
    gl::Uniform2f(uScreen_, static_cast<float>(info.width), static_cast<float>(info.height));
    gl::Uniform1i(uTex_, 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::StreamBuffer(GL_ARRAY_BUFFER, vboBytes_, ordered_.data(),
                     static_cast<GLsizeiptr>(ordered_.size() * sizeof(Vertex)));
    // These track the GL state so that a batch changes only what differs. bound starts at 0
    // because uploads may have moved the binding, so the first batch with a picture binds its
    // texture.
    GLuint bound = 0, program = program_;
    bool scissor = false;
    for (const Batch& batch : batches_) {
        const BatchKey& b = batch.key;
        if (b.clipped != scissor) {
            b.clipped ? gl::Enable(GL_SCISSOR_TEST) : gl::Disable(GL_SCISSOR_TEST);
            scissor = b.clipped;
        }
        if (b.clipped) gl::Scissor(b.sx, b.sy, b.sw, b.sh);
        if (const GLuint want = b.texture ? program_ : plainProgram_; want != program) {
            gl::UseProgram(want);
            program = want;
        }
        if (b.texture && b.texture != bound) {
            gl::BindTexture(GL_TEXTURE_2D, b.texture);
            bound = b.texture;
        }
        gl::DrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++stats_.drawCalls;
    }
    // The scissor test also limits glClear, so leaving it on would cut later drawing and clearing
    // to the last clip.
    gl::Disable(GL_SCISSOR_TEST);
    gl::BindVertexArray(0);
}

} // namespace engine
