#pragma once
// The root of a UI tree: where it is drawn (over a camera or in the world) and where it sorts.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Camera.h"
#include "Engine/Object.h"
#include "Engine/Rendering.h"

namespace Engine::Ui
{
class RectTransform;
struct CanvasTree;

enum class RenderMode
{
    /// Covers the screen; drawn with the main camera in the sorting space like ScreenSpaceCamera.
    ScreenSpaceOverlay,
    /// Covers the screen in front of its camera, at planeDistance; its rectangle is the screen divided by the
    /// scale factor.
    ScreenSpaceCamera,
    /// A rectangle in the world, placed by its own RectTransform and Transform; seen by every camera.
    WorldSpace,
};

struct CanvasDef
{
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// Nested canvases: use their own sorting instead of their parent's.
    bool overrideSorting = false;
    /// World units in front of the camera (screen space with a camera).
    float planeDistance = 10.0f;
};

/// A canvas draws the active graphics below it in hierarchy order, as one entry of the sorting space. A nested
/// canvas belongs to its parent's tree; with overrideSorting it becomes its own entry (its subtree is then drawn
/// with its sorting and skipped by the parent). The object needs a RectTransform (added at creation if missing);
/// a root canvas in screen space sets that rectangle to the screen each update.
class Canvas final : public Behaviour, public IDrawable
{
public:
    explicit Canvas(const CanvasDef& def = {});
    ~Canvas() override;

    RenderMode renderMode() const { return _def.renderMode; }
    void SetRenderMode(RenderMode value) { _def.renderMode = value; }
    /// The camera of a screen-space canvas; null: the main camera.
    Camera* worldCamera() const { return _camera.Get(); }
    void SetWorldCamera(Camera* camera) { _camera = camera; }
    float planeDistance() const { return _def.planeDistance; }
    void SetPlaneDistance(float value) { _def.planeDistance = value; }
    const std::string& sortingLayerName() const { return _def.sortingLayerName; }
    void SetSortingLayerName(std::string name) { _def.sortingLayerName = std::move(name); }
    int sortingOrder() const { return _def.sortingOrder; }
    void SetSortingOrder(int value) { _def.sortingOrder = value; }
    bool overrideSorting() const { return _def.overrideSorting; }
    void SetOverrideSorting(bool value) { _def.overrideSorting = value; }

    /// No Canvas above it (active or not).
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    /// The canvas whose sorting this one uses: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    /// Canvas units to screen pixels (from a CanvasScaler on the root canvas; 1 without one).
    float scaleFactor() const;
    /// The camera that shows this canvas (its own, else the main camera), or null.
    Camera* eventCamera() const;

    /// The canvas-local point (origin at the root canvas's pivot) of a screen pixel; false when it cannot be
    /// mapped (a world-space canvas without a camera).
    bool ScreenToCanvasPoint(Vector2 screen, Vector2& canvasPoint) const;
    Vector2 CanvasPointToScreen(Vector2 canvasPoint) const;

    /// Sorting space entry.
    SortKey sortKey() const override;
    void Draw(Painter& painter, const Camera& camera) override;
    bool DrawsWith(const Camera& camera) const override;

    /// Runs the canvas update now: scalers, screen rectangles, layout, placement (every canvas).
    static void ForceUpdateCanvases();
    /// Enabled canvases on active objects, in enabling order.
    static std::vector<Canvas*> allCanvases();

    /// What the last update built (root canvases; null otherwise). Internal to the UI module.
    const CanvasTree* tree() const { return _tree.get(); }
    CanvasTree& EnsureTree();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasDef _def;
    Ref<Camera> _camera;
    std::unique_ptr<CanvasTree> _tree;
};
} // namespace Engine::Ui
