#pragma once
// A label on a canvas: plain or rich text, aligned in its rectangle, optionally sized to fit.
#include <string>

#include "Engine/Ui/Graphic.h"

namespace Engine::Ui
{
enum class HorizontalWrapMode
{
    Wrap,
    Overflow,
};
enum class VerticalWrapMode
{
    Truncate,
    Overflow,
};

struct TextDef
{
    std::string text = {};
    /// Canvas units (pixels at the reference resolution).
    float fontSize = 28.0f;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    /// <color=#RRGGBB> (closed or not), <size=N> and <size=N%>, <b>, line breaks.
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    /// Shrinks (or grows) the font between the minimum and maximum so the text fits the rectangle.
    bool autoSize = false;
    float fontSizeMin = 10.0f;
    float fontSizeMax = 72.0f;
    Color outlineColor = Color::black();
    /// Outline width in canvas units; 0: none.
    float outlineWidth = 0.0f;
    /// Labels usually let touches through.
    bool raycastTarget = false;
    /// The font family (Engine/FontFamilies.h); empty: the default font.
    std::string font = {};
};

/// The one label component: canvas text, rich-text label and rich-text canvas label alike.
class Text final : public Graphic
{
public:
    explicit Text(const TextDef& def = {});

    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float value) { _fontSize = value; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor value) { _alignment = value; }
    bool bold() const { return _bold; }
    void SetBold(bool value) { _bold = value; }
    bool richText() const { return _richText; }
    void SetRichText(bool value) { _richText = value; }
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { _horizontalOverflow = value; }
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value) { _verticalOverflow = value; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { _lineSpacing = value; }
    bool autoSize() const { return _autoSize; }
    void SetAutoSize(bool value) { _autoSize = value; }
    float fontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(float value) { _fontSizeMin = value; }
    float fontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(float value) { _fontSizeMax = value; }
    Color outlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color value) { _outlineColor = value; }
    float outlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float value) { _outlineWidth = value; }
    const std::string& font() const { return _font; }
    void SetFont(std::string value) { _font = std::move(value); }

    /// The font size used to draw: fontSize, or with autoSize the largest size in [min, max] that fits the
    /// rectangle (the minimum when nothing fits).
    float resolvedFontSize() const;
    /// Size of the whole text in canvas units, unwrapped (width) and wrapped to the rectangle (height).
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    /// The text without rich-text tags.
    std::string plainText() const;

    void Draw(Painter& painter, const GraphicDrawContext& context) override;

private:
    TextStyle StyleAt(float size) const;
    std::string _text;
    float _fontSize;
    TextAnchor _alignment;
    bool _bold;
    bool _richText;
    HorizontalWrapMode _horizontalOverflow;
    VerticalWrapMode _verticalOverflow;
    float _lineSpacing;
    bool _autoSize;
    float _fontSizeMin;
    float _fontSizeMax;
    Color _outlineColor;
    float _outlineWidth;
    std::string _font;
};
} // namespace Engine::Ui
