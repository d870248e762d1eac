#pragma once
// Base of everything a canvas draws (images, texts).
#include <optional>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Painter.h"
#include "Engine/Ui/LayoutElement.h"

namespace Engine::Ui
{
class Canvas;
class RectTransform;

/// Where a graphic lands on the screen this frame (given to Draw).
struct GraphicDrawContext
{
    /// The element's rectangle on the screen: bottom-left, bottom-right, top-right, top-left.
    Quad quad{};
    /// The rectangle in the element's own space.
    Rect localRect{};
    /// Screen pixels per canvas unit along the element's x and y.
    Vector2 pixelScale{1.0f, 1.0f};
    /// Screen rotation of the element's x axis, degrees counter-clockwise.
    float rotation = 0.0f;
    /// Canvas groups' alpha and cross-fades combined (the painter's alpha is already set to it).
    float alpha = 1.0f;
};

/// Places a drawable that has its own unit space (particles, a skeleton) in an element's rectangle on the screen:
/// the drawable's origin at `rootPivot` of the rectangle (0..1 on each axis), one of its units = `unitSize` canvas
/// units, following the rectangle's scale and rotation.
class RectPlacement
{
public:
    /// Empty when the rectangle has no area (nothing is drawn then).
    static std::optional<RectPlacement> Of(const GraphicDrawContext& context, Vector2 rootPivot, float unitSize);

    /// The screen pixel of a point in the drawable's own space.
    Vector2 operator()(Vector2 model) const;
    /// Screen pixels per drawable unit (along the rectangle's x).
    float pixelsPerUnit() const { return _pixelsPerUnit; }

private:
    Vector2 _origin, _alongX, _alongY, _root;
    float _unit = 1.0f;
    float _pixelsPerUnit = 1.0f;
};

/// Colour, raycast target and the draw hook. An active and enabled graphic under a canvas is drawn in hierarchy
/// order (later siblings on top) and, when `raycastTarget`, can take touches.
class Graphic : public Behaviour, public ILayoutElement
{
public:
    Color color() const { return _color; }
    void SetColor(Color value) { _color = value; }
    float alpha() const { return _color.a; }
    void SetAlpha(float value) { _color.a = value; }
    /// Whether touches hit it (and stop there). Default true.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    /// Multiplies the colour while drawing; selectables' colour transitions write it. Default white.
    Color transitionTint() const { return _tint; }
    void SetTransitionTint(Color value) { _tint = value; }
    /// An extra alpha factor (toggles fade their check mark with it). Default 1.
    float crossFadeAlpha() const { return _crossFadeAlpha; }
    void SetCrossFadeAlpha(float value) { _crossFadeAlpha = value; }
    /// The colour drawn: colour x transition tint, with the cross-fade alpha.
    Color drawColor() const;

    /// The RectTransform on the same object (null when it has none, and then the graphic is not drawn).
    RectTransform* rectTransform() const;
    /// The nearest Canvas above (itself included).
    Canvas* canvas() const;

    /// Draws in screen pixels.
    virtual void Draw(Painter& painter, const GraphicDrawContext& context) = 0;
    /// Whether a touch at `localPoint` (inside `rect`, the element's own rectangle) hits. Default: always.
    virtual bool IsRaycastLocationValid(Vector2 localPoint, const Rect& rect) const;

protected:
    Graphic() = default;
    explicit Graphic(Color color, bool raycastTarget) : _color(color), _raycastTarget(raycastTarget) {}

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    Color _tint = Color::white();
    float _crossFadeAlpha = 1.0f;
};
} // namespace Engine::Ui
