/*
 * Draws a string in a style built from its fields and measures it for layout. Measuring and
 * drawing both go through StyleAt, and with auto size on they also share the size that
 * resolvedFontSize searches for on each call. Draw then scales that style to pixels.
 */
#include "Engine/Ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
Text::Text(const TextDef& def)
    : Graphic(def.color, def.raycastTarget), _text(def.text), _fontSize(def.fontSize), _alignment(def.alignment),
      _bold(def.bold), _richText(def.richText), _horizontalOverflow(def.horizontalOverflow),
      _verticalOverflow(def.verticalOverflow), _lineSpacing(def.lineSpacing), _autoSize(def.autoSize),
      _fontSizeMin(def.fontSizeMin), _fontSizeMax(def.fontSizeMax), _outlineColor(def.outlineColor),
      _outlineWidth(def.outlineWidth), _font(def.font)
{
}

TextStyle Text::StyleAt(float size) const
{
    TextStyle style;
    style.fontSize = size;
    style.color = drawColor();
    style.bold = _bold;
    style.alignment = _alignment;
    style.wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    style.richText = _richText;
    style.lineSpacing = _lineSpacing;
    style.outlineColor = _outlineColor;
    // The outline fades with the letters.
    style.outlineColor.a *= style.color.a;
    style.outlineWidth = _outlineWidth;
    style.font = _font;
    return style;
}

float Text::resolvedFontSize() const
{
    if (!_autoSize)
        return _fontSize;
    auto* rt = rectTransform();
    // Without a rect there is nothing to fit into, so the fixed size is used.
    if (!rt)
        return _fontSize;
    Rect r = rt->rect();
    float lo = std::min(_fontSizeMin, _fontSizeMax);
    float hi = std::max(_fontSizeMin, _fontSizeMax);
    bool wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    auto fits = [&](float size) {
        // Unwrapped text is measured on an endless line, so its full width limits the size. The
        // 0.01 slack absorbs float rounding.
        Vector2 m = MeasureText(_text, StyleAt(size), wrap ? r.width : std::numeric_limits<float>::infinity());
        return m.x <= r.width + 0.01f && m.y <= r.height + 0.01f;
    };
    // Whole sizes, largest that fits.
    int a = static_cast<int>(std::ceil(lo));
    int b = static_cast<int>(std::floor(hi));
    // Either the range holds no whole size (10.2 to 10.8 gives a = 11, b = 10) or even the
    // smallest one is too big.
    if (b < a || !fits(static_cast<float>(a)))
        return lo;
    while (a < b)
    {
        // Rounding mid up keeps the loop moving when b = a + 1. From 10 to 14, where 12 fits and
        // 13 does not, mid 12 sets a = 12, then mid 13 sets b = 12.
        int mid = (a + b + 1) / 2;
        if (fits(static_cast<float>(mid)))
            a = mid;
        else
            b = mid - 1;
    }
    return static_cast<float>(a);
}

float Text::preferredWidth() const { return MeasureText(_text, StyleAt(_autoSize ? resolvedFontSize() : _fontSize)).x; }

float Text::preferredHeight() const
{
    auto* rt = rectTransform();
    float wrapWidth = std::numeric_limits<float>::infinity();
    if (rt && _horizontalOverflow == HorizontalWrapMode::Wrap)
        wrapWidth = rt->rect().width;
    return MeasureText(_text, StyleAt(_autoSize ? resolvedFontSize() : _fontSize), wrapWidth).y;
}

std::string Text::plainText() const { return _richText ? StripRichText(_text) : _text; }

void Text::Draw(Painter& painter, const GraphicDrawContext& context)
{
    if (_text.empty())
        return;
    TextStyle style = StyleAt(resolvedFontSize() * context.pixelScale.y);
    // StyleAt copies the outline width unscaled, so it gets the same pixel scale as the font here.
    style.outlineWidth = _outlineWidth * context.pixelScale.y;
    Vector2 centre = context.quad.At(0.5f, 0.5f);
    Vector2 size{context.localRect.width * context.pixelScale.x, context.localRect.height * context.pixelScale.y};
    // The rect is built upright around the quad's centre, because the rotation is passed
    // separately.
    Rect rect{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    painter.DrawText(_text, style, rect, context.rotation);
}
} // namespace Engine::Ui
