#pragma once
// Text placed in the world (labels over objects), sorted with the sprites.
#include <string>

#include "Engine/Renderer.h"

namespace Engine
{
class WorldText : public Renderer
{
public:
    /// Rich text as the UI's texts read it.
    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    Color color() const { return _style.color; }
    void SetColor(Color value) { _style.color = value; }
    /// Height of the font in world units; default 0.3. With auto-size it is the largest height drawn.
    float fontSize() const { return _fontSize; }
    void SetFontSize(float value) { _fontSize = value; }
    /// With auto-size a text too long for its layout box is drawn smaller, down to fontSizeMin (world units),
    /// so that it stays inside the box; a text that fits keeps fontSize.
    bool autoSize() const { return _autoSize; }
    void SetAutoSize(bool value) { _autoSize = value; }
    float fontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(float value) { _fontSizeMin = value; }
    /// Layout box in world units around the object's position (centred); default 3 x 1.
    Vector2 size() const { return _size; }
    void SetSize(Vector2 value) { _size = value; }
    TextAnchor alignment() const { return _style.alignment; }
    void SetAlignment(TextAnchor value) { _style.alignment = value; }
    bool bold() const { return _style.bold; }
    void SetBold(bool value) { _style.bold = value; }
    bool wrap() const { return _style.wrap; }
    void SetWrap(bool value) { _style.wrap = value; }
    /// Outline in world units (0: none).
    void SetOutline(Color color, float width)
    {
        _style.outlineColor = color;
        _outlineWidth = width;
    }

    Rect bounds() const override;
    void Draw(Painter& painter, const Camera& camera) override;

private:
    /// The largest pixel size, from style.fontSize down to `smallest`, at which the text fits width x height.
    float FittingPixelSize(const TextStyle& style, float width, float height, float smallest) const;

    std::string _text;
    TextStyle _style{.fontSize = 28.0f, .color = Color::white(), .bold = false, .alignment = TextAnchor::MiddleCenter};
    float _fontSize = 0.3f;
    bool _autoSize = false;
    float _fontSizeMin = 0.1f;
    float _outlineWidth = 0.0f;
    Vector2 _size{3.0f, 1.0f};
};
} // namespace Engine
