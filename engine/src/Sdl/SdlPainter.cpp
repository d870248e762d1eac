/*
 * Draws sprites, rectangles, lines, strips and text with an SDL renderer, taking coordinates whose
 * y points up and flipping them to SDL's y down. Begin opens a frame: it drops leftover clips,
 * clears the target and trims the caches, so it must run before the draw calls, which also need
 * the height it stores. Shapes become triangles that are sent with the painter's alpha applied,
 * while an ordinary rectangular sprite takes a shorter way as a single copy. Rasterised sprites
 * and rendered text stay cached as textures between frames. The clip stack is shared by all
 * drawing, and an empty clip makes the draw calls stop early.
 */
#include "Sdl/SdlPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "Drawing/Fonts.h"
#include "Drawing/Geometry.h"
#include "Drawing/RichText.h"
#include "Drawing/ScriptFonts.h"
#include "Drawing/SpriteArt.h"
#include "Engine/SpriteCatalogue.h"

namespace Engine
{
namespace
{
// Clamped before the cast, since a value above 1 would wrap around in eight bits. 0.5 becomes
// 127.5 and rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Expects tightly packed rows of four bytes per pixel, hence the pitch of w * 4. The caller owns
// the texture, which is null if SDL could not create it.
SDL_Texture* Upload(SDL_Renderer* renderer, const std::vector<uint8_t>& rgba, int w, int h)
{
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t)
        return nullptr;
    SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

/// Powers of two from 1/8 to 4 times the art's size, by how large it is drawn.
int ScaleBucket(float scale)
{
    // The negated test also catches NaN; such a scale gets the art's natural size.
    if (!(scale > 0.0f))
        return 0;
    // The 0.25 lets art be stretched by up to about 1.19 before the next size is made: scale 1.1
    // gives log2 0.14 and bucket 0, scale 1.5 gives 0.58 and bucket 1, twice the size.
    return std::clamp(static_cast<int>(std::ceil(std::log2(scale) - 0.25f)), -3, 2);
}

// Begin applies both limits: text unused for more than 300 frames goes, and above 4000 entries age
// no longer protects an entry.
constexpr int kTextTextureLimit = 4000;
constexpr int64_t kTextKeepFrames = 300;
} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : _renderer(renderer) {}

// The textures belong to the renderer, so the painter has to be destroyed before it.
SdlPainter::~SdlPainter() { ClearCaches(); }

// A layer the sprite lacks, or one whose upload failed, is a null pointer, hence the test before
// each destroy.
void SdlPainter::ClearCaches()
{
    for (auto& [key, s] : _sprites)
        for (SDL_Texture* t :
             {s.textures.body, s.textures.body2, s.textures.outline, s.textures.inner, s.textures.composite})
            if (t)
                SDL_DestroyTexture(t);
    _sprites.clear();
    for (auto& [key, t] : _texts)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
    _texts.clear();
}

// Counts cache entries: a sprite with several layers is one, and so is a text without a texture.
size_t SdlPainter::CachedTextures() const { return _sprites.size() + _texts.size(); }

void SdlPainter::Begin(int width, int height, Color clear)
{
    _width = width;
    _height = height;
    ++_frame;
    ResetAlpha();
    // A clip left open in the last frame must not cut this one, so the stack, the flag and the
    // renderer's own rectangle are reset together.
    _clips.clear();
    _clipEmpty = false;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderClear(_renderer);
    // Untextured geometry (rectangles, lines, strips) blends by the draw blend mode.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // A new generation means that cached art may no longer match the catalogue, so everything is
    // rasterised again on demand.
    if (SpriteCatalogue::Generation() != _catalogueGeneration)
    {
        ClearCaches();
        _catalogueGeneration = SpriteCatalogue::Generation();
    }
    // The whole cache is walked only every 60th frame, or at once when it is too large.
    if (_frame % 60 == 0 || _texts.size() > kTextTextureLimit)
        for (auto it = _texts.begin(); it != _texts.end();)
        {
            // The size is read again for each entry, so forced removal ends once 4000 are left. It
            // follows the container's order, not age: 4100 fresh entries lose the first 100
            // visited.
            if (_frame - it->second.lastUsed > kTextKeepFrames || _texts.size() > kTextTextureLimit)
            {
                if (it->second.texture)
                    SDL_DestroyTexture(it->second.texture);
                it = _texts.erase(it);
            }
            else
                ++it;
        }
}

// The common exit for meshes of a single colour. Positions are in painter coordinates, uvs may be
// null for untextured shapes, and the indices form triangles.
void SdlPainter::Geometry(SDL_Texture* texture, const Vector2* positions, const Vector2* uvs, int count,
                          const int* indices, int indexCount, Color color)
{
    if (_clipEmpty || count == 0)
        return;
    // The painter's alpha is multiplied in here, so callers pass their colour without it.
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * alpha())};
    if (c.a == 0)
        return;
    std::vector<SDL_Vertex> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        // At height 600, y 100 becomes 500. The texture's v is flipped as well, because uvs count
        // from the bottom while the image's first row is its top.
        v[i].position = {positions[i].x, static_cast<float>(_height) - positions[i].y};
        v[i].color = c;
        v[i].tex_coord = uvs ? SDL_FPoint{uvs[i].x, 1.0f - uvs[i].y} : SDL_FPoint{0, 0};
    }
    SDL_RenderGeometry(_renderer, texture, v.data(), count, indices, indexCount);
}

// Returns false only if the quad is not an upright-wound rectangle, and the caller then has to
// draw triangles. True also covers the cases where there was nothing to draw.
bool SdlPainter::Blit(SDL_Texture* texture, const Quad& quad, bool flipX, bool flipY, Color color)
{
    const auto& c = quad.corners;
    Vector2 e0 = c[1] - c[0], e1 = c[3] - c[0];
    float w = e0.Magnitude(), h = e1.Magnitude();
    if (w < 1e-3f || h < 1e-3f)
        return true; // nothing to see
    float cross = e0.x * e1.y - e0.y * e1.x;
    // Three ways to fail: the corners run clockwise, the cosine between the edges exceeds 0.001,
    // or the third corner lies more than 0.1 from where a parallelogram would have it. An SDL copy
    // cannot show any of these shapes.
    if (cross <= 0.0f || std::fabs(Vector2::Dot(e0, e1)) > 1e-3f * w * h || (c[2] - (c[1] + e1)).SqrMagnitude() > 0.01f)
        return false;
    uint8_t a = Byte(color.a * alpha());
    if (a == 0)
        return true;
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, a);
    Vector2 center = (c[0] + c[2]) * 0.5f;
    // This is the rectangle before rotation, placed around the quad's centre; with a null pivot
    // SDL turns it about that same point.
    SDL_FRect dst{center.x - w * 0.5f, static_cast<float>(_height) - center.y - h * 0.5f, w, h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL counts angles clockwise, the quad's edge is measured counter-clockwise, so a quad turned
    // by 30 degrees needs -30.
    double angle = -std::atan2(e0.y, e0.x) * Rad2Deg;
    if (std::fabs(angle) < 1e-3)
        SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The cached texture is shared by later draws, so it is left with neutral modulation.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// Pairs uv0 with the first corner and uv1 with the third, and splits the quad along the diagonal
// between them. Swapping components of uv0 and uv1 mirrors the image.
void SdlPainter::TexturedQuad(SDL_Texture* texture, const Quad& quad, Vector2 uv0, Vector2 uv1, Color color)
{
    Vector2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    Geometry(texture, quad.corners.data(), uvs, 4, indices, 6, color);
}

// Finds or makes the textures of one sprite at one size step. Null means that the catalogue has no
// such name; a non-null result can still have a null body if the upload failed, so the caller
// checks both.
const SdlPainter::SpriteTextures* SdlPainter::Textures(std::string_view name, float scale, bool& hasBody2,
                                                       bool& hasOutline, bool& hasInner)
{
    const SpriteInfo* info = SpriteCatalogue::Instance().Lookup(name);
    if (!info)
        return nullptr;
    int bucket = ScaleBucket(scale);
    auto key = std::make_pair(std::string(name), bucket);
    auto it = _sprites.find(key);
    if (it == _sprites.end())
    {
        // ldexp turns the step into a factor: -1 gives 0.5, 2 gives 4. All scales in one step
        // share the textures.
        auto layers = SpriteArt::Rasterise(*info, std::ldexp(1.0f, bucket));
        CachedSprite cached;
        cached.textures.body = Upload(_renderer, layers.body, layers.width, layers.height);
        // Without an outline or inner layer the body alone is enough, and DrawSprite falls back to
        // it when composite is null.
        if (layers.hasOutline || layers.hasInner)
            cached.textures.composite = Upload(_renderer, layers.composite, layers.width, layers.height);
        if (layers.hasBody2)
            cached.textures.body2 = Upload(_renderer, layers.body2, layers.width, layers.height);
        if (layers.hasOutline)
            cached.textures.outline = Upload(_renderer, layers.outline, layers.width, layers.height);
        if (layers.hasInner)
            cached.textures.inner = Upload(_renderer, layers.inner, layers.width, layers.height);
        cached.hasBody2 = layers.hasBody2;
        cached.hasOutline = layers.hasOutline;
        cached.hasInner = layers.hasInner;
        // Stored even if an upload failed, so a failing sprite is not rasterised again in every
        // frame.
        it = _sprites.emplace(std::move(key), cached).first;
    }
    hasBody2 = it->second.hasBody2;
    hasOutline = it->second.hasOutline;
    hasInner = it->second.hasInner;
    return &it->second.textures;
}

// Draws the same mesh once per layer, from the body up to the inner outline. The order is visible,
// since each layer blends over those before it.
void SdlPainter::SpriteLayers(const SpriteTextures& tex, const std::vector<Vector2>& positions,
                              const std::vector<Vector2>& uvs, const std::vector<int>& indices, const SpriteDraw& draw,
                              bool hasBody2, bool hasOutline, bool hasInner)
{
    const SpriteMaterial& m = draw.material;
    float bright = std::max(0.0f, m.brightness);
    // Below 1 the multiplier takes away what the sprite adds to the picture: it fades towards transparent,
    // never towards an opaque black.
    Color base{draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a * std::min(bright, 1.0f)};
    int n = static_cast<int>(positions.size()), ni = static_cast<int>(indices.size());
    float blend = Mathf::Clamp01(m.gradientBlend);
    Geometry(tex.body, positions.data(), uvs.data(), n, indices.data(), ni, base);
    if (hasBody2 && blend > 0.0f && tex.body2)
        Geometry(tex.body2, positions.data(), uvs.data(), n, indices.data(), ni, base.WithAlpha(base.a * blend));
    if (bright > 1.0f)
    {
        // Brighter than the art: add the art once more, scaled by the excess.
        float extra = std::min(bright - 1.0f, 1.0f);
        SDL_SetTextureBlendMode(tex.body, SDL_BLENDMODE_ADD);
        Geometry(tex.body, positions.data(), uvs.data(), n, indices.data(), ni,
                 Color{draw.tint.r * extra, draw.tint.g * extra, draw.tint.b * extra, draw.tint.a});
        // The texture stays in the cache, so leaving it additive would brighten every later draw
        // of this sprite.
        SDL_SetTextureBlendMode(tex.body, SDL_BLENDMODE_BLEND);
    }
    if (hasOutline && tex.outline && m.outlineAlpha > 0.0f)
        Geometry(tex.outline, positions.data(), uvs.data(), n, indices.data(), ni,
                 base.WithAlpha(base.a * Mathf::Clamp01(m.outlineAlpha)));
    if (hasInner && tex.inner && m.innerOutlineAlpha > 0.0f)
        Geometry(tex.inner, positions.data(), uvs.data(), n, indices.data(), ni,
                 base.WithAlpha(base.a * Mathf::Clamp01(m.innerOutlineAlpha)));
}

void SdlPainter::DrawSprite(const SpriteDraw& draw)
{
    if (_clipEmpty || draw.tint.a * alpha() <= 0.0f)
        return;
    const Quad& q = draw.quad;
    Rect bounds = q.Bounds();
    // Skips sprites wholly outside the target before any texture is looked up or rasterised.
    if (bounds.xMax() < 0 || bounds.yMax() < 0 || bounds.x > _width || bounds.y > _height)
        return;
    float quadW = Vector2::Distance(q.corners[0], q.corners[1]);
    float quadH = Vector2::Distance(q.corners[0], q.corners[3]);
    const SpriteInfo* info = SpriteCatalogue::Instance().Find(draw.sprite);
    // The larger of the two ratios decides, so neither axis lacks detail: a quad of 100 x 50 for
    // art of 50 x 50 gives 2.
    float scale = info ? std::max(quadW / info->size.x, quadH / info->size.y) : 1.0f;
    // The size of a sliced quad says little about its art, as the middle is merely stretched. The
    // scale is held to 1 unless the slices themselves are drawn larger: 4 with sliceScale 1.5
    // becomes 1.5.
    if (draw.sliced && info && info->hasBorder())
        scale = std::max(scale > 1.0f ? 1.0f : scale, draw.sliceScale);
    bool hasBody2 = false, hasOutline = false, hasInner = false;
    const SpriteTextures* tex = Textures(draw.sprite, scale, hasBody2, hasOutline, hasInner);
    // A missing sprite shows as a magenta quad instead of vanishing.
    if (!tex || !tex->body)
    {
        FillRect(q, Color::magenta().WithAlpha(draw.tint.a));
        return;
    }
    // Flipping mirrors only where the texture is sampled, so the direction of a fill and the
    // layout of the slices stay as they are.
    auto uvOf = [&](Vector2 p) { return Vector2{draw.flipX ? 1.0f - p.x : p.x, draw.flipY ? 1.0f - p.y : p.y}; };
    std::vector<Vector2> positions, uvs;
    std::vector<int> indices;
    if (draw.filled)
    {
        // In front of :: only namespaces, types and templates are looked up, so this does not name
        // the painter's own Geometry method.
        auto mesh = Geometry::Fill(draw.fill);
        for (Vector2 p : mesh.points)
        {
            positions.push_back(q.At(p.x, p.y));
            uvs.push_back(uvOf(p));
        }
        indices = std::move(mesh.indices);
    }
    else if (draw.sliced && info->hasBorder())
    {
        for (auto& cell : Geometry::Slices(info->border, info->size, {quadW, quadH}, draw.sliceScale))
        {
            // Index of the cell's first vertex: the second cell starts at 4 and adds the triangles
            // 4, 5, 6 and 4, 6, 7.
            int b = static_cast<int>(positions.size());
            Vector2 c[4] = {{cell.quad.xMin(), cell.quad.yMin()},
                            {cell.quad.xMax(), cell.quad.yMin()},
                            {cell.quad.xMax(), cell.quad.yMax()},
                            {cell.quad.xMin(), cell.quad.yMax()}};
            Vector2 u[4] = {{cell.uv.xMin(), cell.uv.yMin()},
                            {cell.uv.xMax(), cell.uv.yMin()},
                            {cell.uv.xMax(), cell.uv.yMax()},
                            {cell.uv.xMin(), cell.uv.yMax()}};
            for (int i = 0; i < 4; ++i)
            {
                // The cell's corners are fractions of the quad, and At maps them to its real
                // corners, so rotated sprites are sliced correctly too.
                positions.push_back(q.At(c[i].x, c[i].y));
                uvs.push_back(uvOf(u[i]));
            }
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
    }
    else
    {
        const SpriteMaterial& m = draw.material;
        // True when no layer needs a strength of its own: no added brightness, no visible second
        // body, and outlines that are absent or practically opaque. Only then can one prepared
        // texture replace the separate layers.
        bool plain = m.brightness <= 1.0f && (m.gradientBlend <= 0.0f || !hasBody2) &&
                     (!hasOutline || m.outlineAlpha >= 0.999f) && (!hasInner || m.innerOutlineAlpha >= 0.999f);
        if (plain)
        {
            // Default material values: one layer, one blit when the quad is a rectangle.
            float b = std::max(0.0f, m.brightness);
            Color tint{draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a * b};
            SDL_Texture* one = tex->composite ? tex->composite : tex->body;
            // Blit refuses a skewed or mirrored quad, which then goes out as two triangles with
            // the flips expressed through the uvs.
            if (Blit(one, q, draw.flipX, draw.flipY, tint))
                return;
            TexturedQuad(one, q, {draw.flipX ? 1.0f : 0.0f, draw.flipY ? 1.0f : 0.0f},
                         {draw.flipX ? 0.0f : 1.0f, draw.flipY ? 0.0f : 1.0f}, tint);
            return;
        }
        positions.assign(q.corners.begin(), q.corners.end());
        uvs = {uvOf({0, 0}), uvOf({1, 0}), uvOf({1, 1}), uvOf({0, 1})};
        indices = {0, 1, 2, 0, 2, 3};
    }
    // A fill can produce a mesh without triangles, and then no layer is drawn.
    if (indices.empty())
        return;
    SpriteLayers(*tex, positions, uvs, indices, draw, hasBody2, hasOutline, hasInner);
}

void SdlPainter::FillRect(const Quad& quad, Color color)
{
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    // With no texture SDL uses the vertex colours alone and the draw blend mode that Begin has
    // set.
    Geometry(nullptr, quad.corners.data(), nullptr, 4, indices, 6, color);
}

void SdlPainter::DrawPolyline(std::span<const Vector2> points, float width, Color color, bool closed)
{
    std::vector<StripPoint> strip;
    strip.reserve(points.size());
    for (Vector2 p : points)
        strip.push_back({p, width, color});
    auto mesh = Geometry::Strip(strip, closed);
    // The points may yield no strip at all, in which case there is nothing to submit.
    if (mesh.indices.empty())
        return;
    // One colour: a single call.
    Geometry(nullptr, mesh.points.data(), nullptr, static_cast<int>(mesh.points.size()), mesh.indices.data(),
             static_cast<int>(mesh.indices.size()), color);
}

// Each point can have its own colour, which the Geometry method cannot carry, so the flip of y and
// the painter's alpha are applied here again.
void SdlPainter::DrawStrip(std::span<const StripPoint> points)
{
    auto mesh = Geometry::Strip(points, false);
    if (mesh.indices.empty() || _clipEmpty)
        return;
    std::vector<SDL_Vertex> v(mesh.points.size());
    for (size_t i = 0; i < v.size(); ++i)
    {
        const Color& c = mesh.colors[i];
        v[i].position = {mesh.points[i].x, static_cast<float>(_height) - mesh.points[i].y};
        v[i].color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha())};
        v[i].tex_coord = {0, 0};
    }
    SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

// Finds or renders one piece of text. It is rendered in white and coloured when drawn, so one
// texture serves every colour, outlines included.
SdlPainter::TextTexture* SdlPainter::Text(const std::string& text, float size, bool bold, const std::string& font)
{
    // Sizes 23.6 and 24.2 share the entry for 24; DrawText scales the difference away.
    std::string key = std::to_string(std::lround(size)) + (bold ? "b|" : "r|") + font + "|" + text;
    auto it = _texts.find(key);
    if (it == _texts.end())
    {
        TextTexture t;
        if (TTF_Font* face = Fonts::GetFor(text, size, bold, font))
        {
            SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (s)
            {
                t.texture = SDL_CreateTextureFromSurface(_renderer, s);
                t.width = s->w;
                t.height = s->h;
                // The texture has its own copy of the pixels, so the surface can go at once.
                SDL_FreeSurface(s);
                if (t.texture)
                {
                    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
                }
            }
        }
        // An entry without a texture is kept as well, which spares a new attempt on each draw;
        // DrawText checks for it.
        it = _texts.emplace(std::move(key), t).first;
    }
    // Renews the entry's age, by which Begin decides what to drop.
    it->second.lastUsed = _frame;
    return &it->second;
}

void SdlPainter::DrawText(std::string_view text, const TextStyle& style, const Rect& rect, float rotationDegrees)
{
    if (text.empty() || _clipEmpty || style.color.a * alpha() <= 0.0f)
        return;
    auto runs = RichText::Parse(text, style);
    auto layout = RichText::LayoutRuns(runs, style, style.wrap ? rect.width : 0.0f, Fonts::Metrics(style.font));
    // Reads the alignment as a 3 x 3 table in rows: value 5 is column 2 and row 1, so
    // right-aligned and vertically centred.
    int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    float top = rect.yMax();
    // y points up, so text starts at yMax and runs downwards. A layout of 40 in a rect of 100
    // starts 30 below the top edge.
    if (row == 1)
        top = rect.yMax() - (rect.height - layout.height) * 0.5f;
    else if (row == 2)
        top = rect.yMin() + layout.height;
    Vector2 center = rect.center();
    float c = std::cos(rotationDegrees * Deg2Rad), s = std::sin(rotationDegrees * Deg2Rad);
    // Turns a point counter-clockwise about the rect's centre, so the whole block rotates as one.
    auto turn = [&](Vector2 p) {
        if (rotationDegrees == 0.0f)
            return p;
        Vector2 d = p - center;
        return Vector2{center.x + d.x * c - d.y * s, center.y + d.x * s + d.y * c};
    };
    const auto& metrics = Fonts::Metrics(style.font);
    // Draws the full text once. The offset is added before the turn, so an outline rotates with
    // its text, and a given override replaces the colours of all runs.
    auto drawPass = [&](Vector2 offset, const Color* override) {
        float lineTop = top;
        for (const auto& line : layout.lines)
        {
            float left = rect.xMin();
            if (column == 1)
                left = rect.xMin() + (rect.width - line.width) * 0.5f;
            else if (column == 2)
                left = rect.xMax() - line.width;
            for (const auto& run : line.runs)
            {
                // Each script piece in its own font, placed where the measurement put it.
                float pieceX = run.x;
                const auto pieces = ScriptFonts::Split(run.text);
                for (const auto& piece : pieces)
                {
                    const float pieceWidth =
                        pieces.size() == 1 ? run.width : metrics.width(piece.text, run.size, run.bold);
                    TextTexture* t = Text(std::string(piece.text), run.size, run.bold, style.font);
                    if (!t->texture)
                    {
                        // No font: a faint bar where the text would be.
                        Rect bar{left + pieceX, lineTop - line.height * 0.8f, pieceWidth, line.height * 0.6f};
                        FillRect(bar, run.color.WithAlpha(run.color.a * 0.3f));
                        pieceX += pieceWidth;
                        continue;
                    }
                    // Undoes the rounding in the cache key: size 23.6 drawn from the texture for
                    // 24 is scaled by 0.983. The lower limit avoids a division by zero for sizes
                    // under 0.5.
                    float k = run.size / std::max(1.0f, std::round(run.size));
                    // Puts runs of different size on one baseline: in a line with ascent 20, a run
                    // with ascent 12 starts 8 lower.
                    float runTop = lineTop - (line.ascent - metrics.ascent(run.size, run.bold));
                    float x = left + pieceX + offset.x, y = runTop + offset.y;
                    Quad q{{turn({x, y - t->height * k}), turn({x + t->width * k, y - t->height * k}),
                            turn({x + t->width * k, y}), turn({x, y})}};
                    TexturedQuad(t->texture, q, {0, 0}, {1, 1}, override ? *override : run.color);
                    pieceX += pieceWidth;
                }
            }
            lineTop -= line.height;
        }
    };
    if (style.outlineWidth > 0.0f)
    {
        float w = style.outlineWidth;
        // Eight shifted copies lie under the real text. The factor 0.7 keeps the diagonal ones at
        // about the same distance: for width 2 they move by 1.4 on each axis, 1.98 in all.
        for (Vector2 o : {Vector2{-w, 0}, Vector2{w, 0}, Vector2{0, -w}, Vector2{0, w}, Vector2{-w, -w} * 0.7f,
                          Vector2{w, w} * 0.7f, Vector2{-w, w} * 0.7f, Vector2{w, -w} * 0.7f})
            drawPass(o, &style.outlineColor);
    }
    drawPass({0, 0}, nullptr);
}

void SdlPainter::PushClip(const Rect& rect)
{
    Rect r = rect;
    if (!_clips.empty())
    {
        const Rect& o = _clips.back();
        float x0 = std::max(r.xMin(), o.xMin()), y0 = std::max(r.yMin(), o.yMin());
        float x1 = std::min(r.xMax(), o.xMax()), y1 = std::min(r.yMax(), o.yMax());
        // A nested clip can only shrink: 80..150 inside 0..100 leaves 80..100. Rects that do not
        // meet give a size of zero, not a negative one.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _clips.push_back(r);
    ApplyClip();
}

void SdlPainter::PopClip()
{
    // A pop without a matching push changes nothing; otherwise the enclosing clip applies again.
    if (!_clips.empty())
        _clips.pop_back();
    ApplyClip();
}

void SdlPainter::ApplyClip()
{
    if (_clips.empty())
    {
        _clipEmpty = false;
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Rect& r = _clips.back();
    // Rounds outwards so that partly covered pixels stay visible: 10.3..20.2 becomes 10..21.
    int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
    // The flip swaps the edges: at height 600, y 100..200 becomes rows 400..500.
    int y0 = static_cast<int>(std::floor(_height - r.yMax())), y1 = static_cast<int>(std::ceil(_height - r.yMin()));
    // An empty clip is remembered in the flag and not passed to SDL. The renderer keeps its old
    // rectangle meanwhile, so each drawing path has to test the flag.
    _clipEmpty = x1 <= x0 || y1 <= y0;
    if (_clipEmpty)
        return;
    SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(_renderer, &clip);
}
} // namespace Engine
