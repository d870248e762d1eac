#pragma once
// What a canvas update builds: every element of a root canvas's tree with its placement, alpha and clip, in
// drawing order. Rebuilt by each update; used by drawing and pointer routing in the same frame.
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Painter.h"

namespace Engine
{
class GameObject;
}

namespace Engine::Ui
{
class Canvas;
class Graphic;
class RectTransform;

/// p' = (a x + c y + tx, b x + d y + ty).
struct Affine2D
{
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// this * other (other applied first).
    Affine2D operator*(const Affine2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    /// Empty when the mapping collapses (a scale of 0).
    std::optional<Affine2D> Inverse() const;
    /// Translation, rotation (degrees), scale.
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
};

struct UiNode
{
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    /// The graphic drawn and hit, or null (plain containers).
    Graphic* graphic = nullptr;
    /// Element space to the root canvas's space.
    Affine2D toCanvas;
    Rect localRect;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    /// A GraphicRaycaster of its canvas (or the nearest canvas above with one) is enabled.
    bool raycastable = false;
    /// Draw its graphic (a Mask may hide it).
    bool drawGraphic = true;
    /// Screen-pixel clip from the masks above.
    bool hasClip = false;
    Rect clip;
    const Canvas* sortingCanvas = nullptr;
    float worldZ = 0.0f;
};

struct CanvasTree
{
    std::vector<UiNode> nodes;
    float scaleFactor = 1.0f;
    int screenWidth = 0;
    int screenHeight = 0;
    int64_t builtFrame = -1;
    /// What the last layout pass left (see UpdateAllCanvases); the next update lays out again only when what
    /// the pass reads differs from it.
    uint64_t layoutSignature = 0;
    /// Lay out at the next update whatever the signature says (new trees, passes that have not settled).
    bool layoutDirty = true;
    /// Layout passes run so far (for tests).
    int64_t layoutPasses = 0;
};

/// Runs every canvas update (root canvases: screen rectangles, layout, placement, trees). A root canvas runs its
/// layout pass only when something the pass reads has changed since its last pass: the active elements and their
/// order, and, where a layout group or fitter is involved, their rectangles, scales, texts, sprites, layout sizes
/// and settings; or while its last pass still moved something.
void UpdateAllCanvases();
/// Layout of a subtree now (groups and fitters), then places it.
void RebuildLayout(RectTransform& root);
/// The screen quad of an element's rectangle under its canvas.
Quad ScreenQuad(const Canvas& root, const Affine2D& toCanvas, const Rect& localRect);
} // namespace Engine::Ui
