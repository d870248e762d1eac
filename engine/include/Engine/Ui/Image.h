#pragma once
// A sprite (or a plain coloured rectangle) on a canvas.
#include <string>

#include "Engine/Ui/Graphic.h"

namespace Engine::Ui
{
enum class ImageType
{
    /// Stretched over the rectangle.
    Simple,
    /// Nine-sliced by the sprite's border.
    Sliced,
    /// Tiled art is drawn stretched, like Simple.
    Tiled,
    /// Cut by the fill amount.
    Filled,
};

struct ImageDef
{
    /// Sprite catalogue name; empty draws a plain rectangle of the colour.
    std::string sprite = {};
    Color color = Color::white();
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = true;
    /// Touches on parts of the art whose alpha is below this do not hit (0: the whole rectangle hits).
    float alphaHitTestMinimumThreshold = 0.0f;
};

class Image final : public Graphic
{
public:
    explicit Image(const ImageDef& def = {});

    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    /// Whether a catalogue sprite is set (an empty name draws a plain rectangle).
    bool hasSprite() const { return !_sprite.empty(); }
    ImageType type() const { return _type; }
    void SetType(ImageType value) { _type = value; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    FillMethod fillMethod() const { return _fill.method; }
    void SetFillMethod(FillMethod value) { _fill.method = value; }
    /// 0..1 (clamped).
    float fillAmount() const { return _fill.amount; }
    void SetFillAmount(float value);
    /// See ImageFill for the origins of each method.
    int fillOrigin() const { return _fill.origin; }
    void SetFillOrigin(int value) { _fill.origin = value; }
    bool fillClockwise() const { return _fill.clockwise; }
    void SetFillClockwise(bool value) { _fill.clockwise = value; }
    float alphaHitTestMinimumThreshold() const { return _alphaThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { _alphaThreshold = value; }

    /// The sprite's size in pixels, or 0 x 0 without a sprite (or with one missing from the catalogue).
    Vector2 nativeSize() const;
    /// Sets the rectangle's size to the sprite's native size.
    void SetNativeSize();

    float preferredWidth() const override { return nativeSize().x; }
    float preferredHeight() const override { return nativeSize().y; }
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    void Draw(Painter& painter, const GraphicDrawContext& context) override;
    bool IsRaycastLocationValid(Vector2 localPoint, const Rect& rect) const override;

private:
    std::string _sprite;
    ImageType _type;
    bool _preserveAspect;
    ImageFill _fill;
    float _alphaThreshold;
};
} // namespace Engine::Ui
