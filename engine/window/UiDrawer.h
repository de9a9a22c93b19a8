#pragma once
// Draws the UI system's draw list over the frame (the renderer's Overlay stage), in the list's
// order: root canvases by sort order, each tree parent first, siblings in order.
//
// - Images are rectangles of their colour, times their sprite's picture when they name one
//   (the texture library's picture, else the renderer's placeholder for the name). Sliced and
//   tiled images draw as simple ones (sprites carry no borders). preserveAspect fits the
//   picture's aspect inside the rect.
// - Filled images: Horizontal grows from the left, Vertical from the bottom; Radial360 sweeps
//   clockwise from the top about the centre, Radial180 clockwise from the left about the
//   middle of the bottom edge, Radial90 clockwise from the top about the bottom-left corner.
// - Texts use the UI's own line breaks (Text::Lines) and line height (1.2 x font size x line
//   spacing), so what is drawn is what the layout measured; glyphs come from DejaVu Sans
//   through SDL2_ttf, placed by the font's real advances and aligned in the rect. Rich-text
//   colour, bold and italic tags apply; <size> does not (the layout ignores it too). Lines
//   that do not fit a Truncate text's height are left out, except the first. Without a font
//   every character is a box of the layout's character size.
// - Masks clip with the scissor; canvas-group alpha comes multiplied into the list's colours.
// Screen units are pixels of the drawing target (the canvas scale factor has already turned
// canvas units into them); sizes of text follow the node's screen scale.
//
// Rendered line pieces (white, tinted when drawn) and sprite pictures are kept in the UI atlas
// (UiAtlas) until unused for a while, so colour tweens cost nothing and changing texts only
// cost the new strings. The list's quads are then grouped into as few calls as keep every
// overlapping pair in the list's order (what does not overlap may be drawn in either order):
// usually one call of plain rectangles, drawn without a texture fetch, and one of pictures.
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/UiAtlas.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

namespace uidraw {

// The outline to fill for a filled image: a fan around its first point (the rect corners for
// Horizontal and Vertical; the centre of the sweep for the radial methods). Empty when nothing
// shows.
std::vector<Vector2> FillOutline(const ui::Rect& rect, ui::FillMethod method, float amount);

struct Piece {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
};
// The coloured pieces of each drawn line: `lines` are the plain lines as the UI wrapped them,
// `runs` the styled runs of the same text (RichText::Parse).
std::vector<std::vector<Piece>> StyleLines(const std::vector<std::string>& lines,
                                           const std::vector<ui::TextRun>& runs);

} // namespace uidraw

class UiDrawer {
public:
    struct Stats {
        int items = 0;     // draw-list entries drawn
        int drawCalls = 0; // GL draw calls
        int linePieces = 0;
        int piecesRendered = 0; // pieces that had to be rendered this frame (not cached)
        int atlasPages = 0;     // atlas textures in use
        int ownTextures = 0;    // pictures that did not find room in the atlas
    };

    // Registers with the renderer; `fontPath` empty finds DejaVu Sans (FindFont). The world and
    // the renderer must outlive the drawer.
    UiDrawer(World& world, GlRenderer& renderer, std::string fontPath = FindFont(),
             UiAtlas::Limits atlas = {});
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    // Builds the shader and opens the font; without a font it logs one line and draws boxes.
    // False only when GL fails.
    bool Init(std::string& error);
    bool hasFont() const { return fontOk_; }
    const std::string& fontPath() const { return fontPath_; }
    const Stats& stats() const { return stats_; }
    std::size_t cachedPieces() const { return atlas_.size() - atlas_.Count(SpriteKind); }

    // DejaVu Sans: $LUMBO_FONT, then the usual Debian and other distribution folders, then
    // fontconfig, then a search of /usr/share/fonts; empty when none is found.
    static std::string FindFont();
    // The value given to disable fonts (tests of the fallback).
    static constexpr const char* NoFont = "-";

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
        float textured; // 0: plain colour, the bound picture left out
    };
    // What one draw call shares: the picture (0: plain colour, drawn without a texture fetch)
    // and the scissor.
    struct BatchKey {
        GLuint texture = 0;
        bool clipped = false;
        int sx = 0, sy = 0, sw = 0, sh = 0;
        bool operator==(const BatchKey& o) const {
            return texture == o.texture && clipped == o.clipped &&
                   (!clipped || (sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh));
        }
    };
    // A quad or fan as the list adds it; `depth` is its place in the reordered drawing.
    struct Element {
        BatchKey key;
        uint32_t first, count; // its vertices in vertices_
        float x0, y0, x1, y1;  // its bounds on the target
        int depth;
    };
    struct Batch {
        BatchKey key;
        GLsizei first, count;
    };
    // Atlas names: text pieces by (pixel size, style, text), sprites by (SpriteKind, 0, name).
    static constexpr int SpriteKind = -1;
    struct Uv {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    void draw(const FrameInfo& info);
    void addQuad(GLuint texture, const ui::Rect& r, float u0, float v0, float u1, float v1, Color c);
    void addFan(GLuint texture, const std::vector<Vector2>& outline, const ui::Rect& uvRect, Uv uv, Color c);
    void addImage(const ui::UiDrawItem& item, const ui::Rect& r, Color c);
    void addText(const ui::UiDrawItem& item, const ui::Rect& r, float scale);
    void addElement(GLuint texture, std::size_t firstVertex);
    // Groups the elements into as few batches as keeps every overlap in the list's order.
    void orderBatches(int width, int height);
    TTF_Font* font(int pixels, int style);
    // Width of a line of text as drawn at 1:1; negative when the font cannot tell.
    float measure(std::string_view line, float fontSize, bool bold, bool italic);
    const UiAtlas::Entry* piece(int pixels, int style, const std::string& text);
    const UiAtlas::Entry* sprite(std::string_view name);
    void evict();

    World& world_;
    GlRenderer& renderer_;
    int drawerId_ = 0;
    std::string fontPath_;
    bool ttfStarted_ = false;
    bool fontsOff_ = false;
    bool fontOk_ = false;
    bool ready_ = false;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLsizeiptr vboBytes_ = 0;
    GLint uScreen_ = -1, uTex_ = -1;
    GLuint plainProgram_ = 0;
    GLint uPlainScreen_ = -1;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    UiAtlas atlas_;
    uint64_t spriteRevision_ = 0; // the texture library's, when the sprites were taken
    // Each text's styled lines, kept while its string, colour, group alpha and lines stay.
    struct Styled {
        std::string text;
        Color color;
        float alpha = 1.f;
        bool rich = true;
        std::vector<std::string> lines;
        std::vector<std::vector<uidraw::Piece>> pieces;
        int64_t lastUsed = 0;
    };
    const std::vector<std::vector<uidraw::Piece>>&
    styledLines(const ui::Text& text, const std::vector<std::string>& lines, float alpha);
    std::unordered_map<uint64_t, Styled> styled_;
    std::vector<Vertex> vertices_;
    std::vector<Element> elements_;
    std::vector<uint32_t> order_;
    std::vector<std::vector<uint32_t>> cells_; // elements by the grid cells they cover
    std::vector<Vertex> ordered_;
    std::vector<Batch> batches_;
    // The clip of the item being added.
    bool clipped_ = false;
    int clip_[4] = {0, 0, 0, 0};
    int64_t frame_ = 0;
    Stats stats_;
};

} // namespace engine
