#pragma once
// Drawing primitives in screen pixels, used by everything that draws (sprites, lines, particles, UI canvases).
//
// Screen coordinates are the ones input and Camera use: pixels, origin at the bottom-left corner of the
// window or surface, x to the right, y up. Rotations are in degrees, counter-clockwise. Colours are RGBA in
// [0, 1] and are multiplied by the painter's global alpha.
#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Math.h"

namespace Engine
{
/// A possibly rotated (or sheared) rectangle in screen pixels: the corners of the drawn image in the order
/// bottom-left, bottom-right, top-right, top-left of the image itself (before any flip).
struct Quad
{
    std::array<Vector2, 4> corners{};

    /// An axis-aligned rectangle.
    static Quad FromRect(const Rect& rect);
    /// `size` around `position`, where `pivot` (0..1 in the rectangle) sits at `position`, rotated by
    /// `rotationDegrees` counter-clockwise around it.
    static Quad FromCenter(Vector2 position, Vector2 size, float rotationDegrees = 0.0f, Vector2 pivot = {0.5f, 0.5f});
    /// The point at (u, v) in 0..1 of the rectangle (bilinear).
    Vector2 At(float u, float v) const;
    /// The axis-aligned bounds of the corners.
    Rect Bounds() const;
};

/// Values that change how a sprite's art is drawn (the material properties the backend understands).
struct SpriteMaterial
{
    /// "_ColorMultiplier": what the art adds to the picture; 1 draws the art as it is, below 1 fades it towards
    /// transparent (0 draws nothing), above 1 brighter.
    float brightness = 1.0f;
    /// "_OutlineAlpha": opacity of the art's outer outlines.
    float outlineAlpha = 1.0f;
    /// "_InnerOutlineAlpha": opacity of the art's inner outlines.
    float innerOutlineAlpha = 1.0f;
    /// "_GradBlend": 0 draws the shapes' first colours, 1 their second colours, in between a blend.
    float gradientBlend = 0.0f;
};

/// How an image is cut by its fill amount.
enum class FillMethod
{
    Horizontal,
    Vertical,
    Radial90,
    Radial180,
    Radial360,
};

/// Fill origins. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner the sweep turns
/// around, 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180: the edge whose middle it turns
/// around, 0 bottom, 1 left, 2 top, 3 right. Radial360: where the sweep starts, 0 bottom, 1 right, 2 top,
/// 3 left.
struct ImageFill
{
    FillMethod method = FillMethod::Horizontal;
    /// 0..1; values outside are clamped.
    float amount = 1.0f;
    int origin = 0;
    /// Radial methods: the sweep direction.
    bool clockwise = true;
};

/// One sprite draw.
struct SpriteDraw
{
    /// Catalogue name; a missing name draws a magenta placeholder and warns once per name.
    std::string_view sprite;
    Quad quad;
    /// Multiplies the art ("_Color" and "_TintColor" of a renderer are folded in by the caller).
    Color tint = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteMaterial material;
    /// Draw only part of the image; `amount` 1 with any method draws all of it.
    bool filled = false;
    ImageFill fill;
    /// Nine-slice the art by the border the catalogue gives it (corners keep their size in pixels of the
    /// catalogue, scaled by `sliceScale`); without a border it is drawn stretched.
    bool sliced = false;
    float sliceScale = 1.0f;
};

/// Where text sits in its rectangle.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle
{
    /// Pixel height of the font (the size <size=N> overrides).
    float fontSize = 28.0f;
    Color color = Color::white();
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines at spaces (or inside a word that is wider than the rectangle) to fit the width.
    bool wrap = true;
    /// Rich text tags: <color=#RRGGBB> or <color=#RRGGBBAA> (until </color> or the end), <size=N> (pixels;
    /// N% is relative to the size in force), <b>; tags that cannot be read are drawn as text.
    bool richText = true;
    /// Multiplies the line height (1.0 = the font's line skip).
    float lineSpacing = 1.0f;
    /// An outline of this colour and width in pixels around each glyph; width 0 draws none.
    Color outlineColor = Color::black();
    float outlineWidth = 0.0f;
    /// The font family (Engine/FontFamilies.h); empty: the default font.
    std::string font = {};
};

/// The size (pixels) the text takes with this style; `wrapWidth` <= 0 or infinity means no wrapping.
/// Works without a display (the fonts are loaded on first use; without any font an estimate is returned).
Vector2 MeasureText(std::string_view text, const TextStyle& style,
                    float wrapWidth = std::numeric_limits<float>::infinity());
/// The text without its rich-text tags.
std::string StripRichText(std::string_view text);

/// A point of a strip (lines and trails): position, full width in pixels and colour.
struct StripPoint
{
    Vector2 position;
    float width = 1.0f;
    Color color = Color::white();
};

/// The drawing surface of one frame. Made by the backend; valid only during the drawing pass.
class Painter
{
public:
    virtual ~Painter() = default;

    /// Surface size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void FillRect(const Quad& quad, Color color) = 0;
    void FillRect(const Rect& rect, Color color) { FillRect(Quad::FromRect(rect), color); }
    /// Connected segments of `width` pixels with mitred joints (a closed line joins the last point to the
    /// first).
    virtual void DrawPolyline(std::span<const Vector2> points, float width, Color color, bool closed = false) = 0;
    /// A strip through the points whose width and colour vary along it (trails, gradients along lines).
    virtual void DrawStrip(std::span<const StripPoint> points) = 0;
    /// Text laid out in `rect` by the style's alignment and wrapping; `rotationDegrees` turns the result
    /// around the rectangle's centre.
    virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& rect,
                          float rotationDegrees = 0.0f) = 0;
    Vector2 MeasureText(std::string_view text, const TextStyle& style,
                        float wrapWidth = std::numeric_limits<float>::infinity()) const
    {
        return Engine::MeasureText(text, style, wrapWidth);
    }

    /// Clips everything drawn until the matching PopClip to `rect`, intersected with the clip in force.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    /// Clips pushed and not yet popped (the drawing pass pops what a drawable left behind).
    virtual int clipDepth() const { return 0; }
    /// Multiplies the alpha of everything drawn until the matching PopAlpha (nests multiplicatively).
    void PushAlpha(float alpha)
    {
        _alphaStack[_alphaDepth < kMaxAlphaDepth ? _alphaDepth : kMaxAlphaDepth - 1] = _alpha;
        ++_alphaDepth;
        _alpha *= Mathf::Clamp01(alpha);
    }
    void PopAlpha()
    {
        if (_alphaDepth == 0)
            return;
        --_alphaDepth;
        _alpha = _alphaStack[_alphaDepth < kMaxAlphaDepth ? _alphaDepth : kMaxAlphaDepth - 1];
    }
    /// The global alpha multiplier in force.
    float alpha() const { return _alpha; }
    /// Sets the global alpha outright (the drawing pass resets it to 1 before each drawable).
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

private:
    static constexpr int kMaxAlphaDepth = 32;
    float _alpha = 1.0f;
    int _alphaDepth = 0;
    std::array<float, kMaxAlphaDepth> _alphaStack{};

protected:
    /// Restores the alpha stack (start of a frame).
    void ResetAlpha()
    {
        _alpha = 1.0f;
        _alphaDepth = 0;
    }
};
} // namespace Engine
