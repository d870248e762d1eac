#pragma once
// Pointer routing: which object takes a touch, and the pointer events it then receives.
//
// Each frame, after the touch table is built, every touch of the table is routed (also at time scale 0):
// - Began: the single topmost target under the touch, across the UI and 2D colliders together, is the press
//   target. Order: sorting layer, then order in layer (a collider takes the sorting of the renderer on its
//   object, else of its nearest parent's), then UI before colliders, then nearer z (smaller world z), then later
//   in hierarchy. A UI graphic is a target when it is a raycast target under an enabled GraphicRaycaster of its
//   canvas and no CanvasGroup above it stops raycasts; a collider is a target only when its object or a parent
//   has a pointer handler, and only through an enabled Physics2DRaycaster. Objects on the layer "Ignore Raycast"
//   are never hit. The hit object's first ancestor (itself included) with a pointer-down handler receives
//   OnPointerDown (else the first with a click handler becomes the press object); the first with a drag handler
//   is the drag object.
// - Moved: once the touch moved past the drag threshold, the drag object gets OnBeginDrag, then OnDrag for each
//   move. When the drag object differs from the press object, the press object gets OnPointerUp at that moment
//   and no click follows.
// - Ended or Canceled: OnPointerUp to the press object; OnPointerClick when the touch ends over it (same handler
//   found from the object under the touch) and no drag took it; OnEndDrag to the drag object.
// Enter and exit follow the topmost hit object while a touch is down. Nothing is routed while the global switch
// is off, while the scene has no enabled EventSystem, or for a touch already taken by another press.
#include <cstdint>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class Camera;
class Collider2D;

namespace Ui
{
class Graphic;
}

/// One object under a pointer.
struct RaycastResult
{
    GameObject* gameObject = nullptr;
    /// The graphic hit (UI) or null.
    Ui::Graphic* graphic = nullptr;
    /// The collider hit (world) or null.
    Collider2D* collider = nullptr;
    /// Sorting: layer value, order in layer, then UI before colliders, nearer z, later in hierarchy.
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool isUi = false;
    float z = 0.0f;
    /// Depth-first position in the hierarchy (larger = later).
    int64_t hierarchyIndex = 0;
    /// The screen point and the hit point in world space.
    Vector2 screenPosition{};
    Vector3 worldPosition{};

    bool isValid() const { return gameObject != nullptr; }
};

/// What a pointer handler is told. One per touch; kept from press to release.
struct PointerEventData
{
    /// The touch's finger id (the mouse's left button is 0).
    int pointerId = 0;
    /// Screen pixels, bottom-left origin.
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    /// The topmost hit now and at the press.
    RaycastResult pointerCurrentRaycast{};
    RaycastResult pointerPressRaycast{};
    /// The object that took the press (its pointer-down or click handler), the object under the press, the drag
    /// object; handles read as null once the object is gone.
    Ref<GameObject> pointerPress{};
    Ref<GameObject> rawPointerPress{};
    Ref<GameObject> pointerDrag{};
    Ref<GameObject> pointerEnter{};
    bool eligibleForClick = false;
    bool dragging = false;
    /// A drag handler may clear it in OnInitializePotentialDrag so the drag starts at the first move (sliders).
    bool useDragThreshold = true;
    /// Consecutive clicks within 0.3 s of each other.
    int clickCount = 0;
    double clickTime = 0.0;
    /// Wheel movement of scroll events: notches x 30 canvas units, y positive away from the user.
    Vector2 scrollDelta{};
    /// A handler may set it to stop the event from bubbling further (only bubbling events look at it).
    bool used = false;

    GameObject* pressObject() const { return pointerPress.Get(); }
    /// World point of the current hit (or of the press, when nothing is under the pointer now).
    Vector3 worldPosition() const
    {
        return pointerCurrentRaycast.isValid() ? pointerCurrentRaycast.worldPosition
                                               : pointerPressRaycast.worldPosition;
    }
};

// Pointer handler interfaces: a component derives from the ones it needs. Every active and enabled component on
// the receiving object that implements the interface is called, in component order.
class IPointerHandler
{
public:
    virtual ~IPointerHandler() = default;
};
class IPointerDownHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IPointerHandler
{
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
/// Called at the press on the drag object, before any drag begins (scroll views stop their inertia here).
class IInitializePotentialDragHandler : public virtual IPointerHandler
{
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IPointerHandler
{
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IPointerHandler
{
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IPointerHandler
{
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
/// Mouse wheel over the object (bubbles up to the first handler).
class IScrollHandler : public virtual IPointerHandler
{
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

/// Per scene: while no enabled EventSystem is in the active scene (or kept across loads), nothing is routed.
/// Disabling it (or the global switch) ends every press in progress with pointer up, without clicks.
class EventSystem final : public Behaviour
{
public:
    /// The enabled event system routing this frame, or null.
    static EventSystem* current();

    /// Screen pixels a touch must move before a drag begins. Default 10.
    int pixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int value) { _pixelDragThreshold = value; }

    /// The object selected by the last press (input fields take typed text while selected), or null.
    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* object);

    /// True when a press of pointer `pointerId` (-1: any) is held on a UI element or a collider target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Every target under the screen point, topmost first, in the routing order.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    /// The global input switch: off, no touch reaches any target (presses in progress end without clicks).
    static void SetGlobalInputEnabled(bool enabled);
    static bool globalInputEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _pixelDragThreshold = 10;
    Ref<GameObject> _selected;
};

/// Lets a scene's canvas be hit (on the canvas's object). Without one, or disabled, the canvas's graphics are
/// never targets.
class GraphicRaycaster final : public Behaviour
{
};

/// Lets the scene's 2D colliders be hit through the camera on its object (else the main camera). Without an
/// enabled one in the scene, colliders are never targets.
class Physics2DRaycaster final : public Behaviour
{
public:
    /// Layers hit (bit per layer); "Ignore Raycast" is never hit whatever the mask. Default: all.
    uint32_t eventMask() const { return _eventMask; }
    void SetEventMask(uint32_t mask) { _eventMask = mask; }
    /// The camera used to turn screen points into world points.
    Camera* eventCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t _eventMask = 0xFFFFFFFFu;
};
} // namespace Engine
