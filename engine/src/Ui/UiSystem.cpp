/*
 * Keeps the canvases up to date and turns touches and the wheel into pointer events. Process
 * updates the canvases and passes the touch table to Route, which keeps one PointerEventData per
 * finger in _pointers and takes it through Press, Drag and Release. Raycasts pick the topmost
 * target, and events go to handlers on it or its parents. Handlers may change the scene, so these
 * steps set _stale and the next raycast rebuilds the canvases first. Touches that vanish or are
 * canceled end in Release without a click.
 */
#include "Ui/UiSystem.h"

#include <algorithm>

#include "Core/World.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/Physics2D.h"
#include "Engine/Renderer.h"
#include "Engine/Rendering.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Screen.h"
#include "Engine/Ui/Selectable.h"
#include "Input/InputSystem.h"
#include "Ui/CanvasTree.h"
#include "Ui/EventRegistry.h"

namespace Engine
{
namespace
{
UiSystem*& CurrentUi()
{
    static UiSystem* system = nullptr;
    return system;
}

/// Calls `fn` on every active and enabled component of `object` that implements H.
template <class H, class F> bool Execute(GameObject* object, F&& fn)
{
    if (!object)
        return false;
    // Handlers can add, remove or destroy components, so the targets are collected first as Refs
    // and checked again before each call. The result tells whether any component qualified, even
    // if none ran.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : object->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled())
            targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (Behaviour* b = ref.Get(); b && b->isActiveAndEnabled())
            World::Guard("Pointer event", b, [&] { fn(*dynamic_cast<H*>(b)); });
    return !targets.empty();
}

/// The first object from `object` up (itself included) with an active and enabled H.
template <class H> GameObject* GetEventHandler(GameObject* object)
{
    for (GameObject* o = object; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled())
                return o;
    return nullptr;
}

/// Sibling-index path from the scene root, with the scene's place (active first, then the kept objects).
std::vector<int> HierarchyPath(const GameObject& object)
{
    std::vector<int> path;
    // Indices are gathered from the object up to its root and then reversed: sibling 1 under root
    // 3 in the active scene gives {0, 3, 1}.
    for (const GameObject* o = &object; o; o = o->parent())
        path.push_back(o->GetSiblingIndex());
    Scene* active = Scenes().activeScene();
    path.push_back(object.scene() == active ? 0 : 1);
    std::reverse(path.begin(), path.end());
    return path;
}

/// The sorting a collider takes: the renderer on its object, else on its nearest parent.
SortKey ColliderSorting(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* r = o->GetComponent<Renderer>())
            return r->sortKey();
    return {SortingLayers::ValueOf("Default"), 0};
}

// Sort order that puts the topmost result first. The first differing key decides: higher sorting
// layer, higher order, UI before colliders, smaller z, then later hierarchy rank. Results on
// layers 2 and 1 are settled by layer, whatever their z.
bool Above(const RaycastResult& a, const RaycastResult& b)
{
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    if (a.isUi != b.isUi)
        return a.isUi;
    if (a.z != b.z)
        return a.z < b.z;
    return a.hierarchyIndex > b.hierarchyIndex;
}
} // namespace

UiSystem::UiSystem() { CurrentUi() = this; }
UiSystem::~UiSystem()
{
    // A system clears only its own registration, so a newer one that has taken the slot keeps it.
    if (CurrentUi() == this)
        CurrentUi() = nullptr;
}
UiSystem* UiSystem::Current() { return CurrentUi(); }

void UiSystem::OnInput() { Process(); }

void UiSystem::Process()
{
    // Hit tests read the canvas trees, so these must be current before routing.
    Ui::UpdateAllCanvases();
    _stale = false;
    InputSystem* input = InputSystem::Current();
    if (!input)
        return;
    Route(input->touches(), input->wheel(), input->mousePosition());
}

void UiSystem::OnDraw(IRenderBackend& backend)
{
    (void)backend;
    Ui::UpdateAllCanvases();
}

void UiSystem::OnSceneUnloading(Scene& scene)
{
    (void)scene;
    // The scene is not consulted: presses on objects of other scenes end too.
    ReleaseAll();
}

void UiSystem::OnShutdown() { _pointers.clear(); }

void UiSystem::SetGlobalEnabled(bool value)
{
    if (_globalEnabled && !value)
        ReleaseAll();
    _globalEnabled = value;
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screen)
{
    // A handler may have moved or removed things since the last build, so the trees are rebuilt
    // before they are read.
    if (_stale)
    {
        Ui::UpdateAllCanvases();
        _stale = false;
    }
    std::vector<RaycastResult> results;
    std::vector<std::vector<int>> paths;

    // The UI of every root canvas, through its enabled graphic raycasters.
    for (Ui::Canvas* canvas : Ui::Canvas::allCanvases())
    {
        if (!canvas->isRootCanvas() || !canvas->tree())
            continue;
        Vector2 canvasPoint;
        if (!canvas->ScreenToCanvasPoint(screen, canvasPoint))
            continue;
        for (const Ui::UiNode& node : canvas->tree()->nodes)
        {
            Ui::Graphic* g = node.graphic;
            if (!g || !node.raycastable || !node.blocksRaycasts || !g->raycastTarget() || !g->isActiveAndEnabled())
                continue;
            if (node.object->layer() == Layers::IgnoreRaycast)
                continue;
            // The clip is tested with the screen point, whereas the rect test below works in the
            // node's local space.
            if (node.hasClip && !node.clip.Contains(screen))
                continue;
            auto inverse = node.toCanvas.Inverse();
            if (!inverse)
                continue; // scaled to nothing
            // Taking the point back through the node's transform lets a rotated or scaled node be
            // tested as a plain rect.
            Vector2 local = inverse->Apply(canvasPoint);
            if (!node.localRect.Contains(local) || node.localRect.width <= 0.0f || node.localRect.height <= 0.0f)
                continue;
            if (!g->IsRaycastLocationValid(local, node.localRect))
                continue;
            RaycastResult r;
            r.gameObject = node.object;
            r.graphic = g;
            // Nodes with a sortingCanvas sort by it, the others by the root canvas.
            SortKey key = node.sortingCanvas ? node.sortingCanvas->sortKey() : canvas->sortKey();
            r.sortingLayer = key.layer;
            r.sortingOrder = key.order;
            r.isUi = true;
            r.z = node.worldZ;
            r.screenPosition = screen;
            r.worldPosition = node.object->transform().TransformPoint({local.x, local.y, 0.0f});
            results.push_back(r);
        }
    }

    // 2D colliders through the scene's enabled raycasters; only those with a pointer handler above them.
    std::vector<Collider2D*> seen;
    for (Physics2DRaycaster* caster : EventRegistry::Physics2DRaycasters())
    {
        Camera* cam = caster->eventCamera();
        Vector3 world =
            cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f})
                : Camera::DefaultScreenToWorld({screen.x, screen.y, 0.0f}, Ui::Screen::width(), Ui::Screen::height());
        uint32_t mask = caster->eventMask() & Physics2D::DefaultRaycastLayers;
        for (Collider2D* col : Physics2D::OverlapPointAll({world.x, world.y}, mask))
        {
            // Several raycasters can hit the same collider. It is marked before the filters below,
            // so it is examined once and listed at most once.
            if (std::find(seen.begin(), seen.end(), col) != seen.end())
                continue;
            seen.push_back(col);
            GameObject& object = col->gameObject();
            if (object.layer() == Layers::IgnoreRaycast || !GetEventHandler<IPointerHandler>(&object))
                continue;
            RaycastResult r;
            r.gameObject = &object;
            r.collider = col;
            SortKey key = ColliderSorting(object);
            r.sortingLayer = key.layer;
            r.sortingOrder = key.order;
            r.isUi = false;
            r.z = object.transform().position().z;
            r.screenPosition = screen;
            r.worldPosition = {world.x, world.y, r.z};
            results.push_back(r);
        }
    }

    // Hierarchy order only among what was hit: rank the paths.
    if (results.size() > 1)
    {
        paths.reserve(results.size());
        for (auto& r : results)
            paths.push_back(HierarchyPath(*r.gameObject));
        std::vector<size_t> order(results.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Paths compare element by element, so a child {0, 3, 1} ranks after its parent {0, 3},
        // and a later sibling after an earlier one. The higher rank wins when all other keys tie.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return paths[a] < paths[b]; });
        for (size_t rank = 0; rank < order.size(); ++rank)
            results[order[rank]].hierarchyIndex = static_cast<int64_t>(rank);
    }
    std::stable_sort(results.begin(), results.end(), Above);
    return results;
}

RaycastResult UiSystem::Topmost(Vector2 screen)
{
    auto all = RaycastAll(screen);
    return all.empty() ? RaycastResult{} : all.front();
}

PointerEventData& UiSystem::Data(int pointerId)
{
    auto& d = _pointers[pointerId];
    d.pointerId = pointerId;
    return d;
}

void UiSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter)
{
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter)
        return;
    // Exit the objects the pointer left (up to the common ancestor), enter the new ones.
    GameObject* common = nullptr;
    // With A holding B and D, and B holding C, a move from C to D gives common = A: C and B get
    // exits, D gets the enter. Without a shared ancestor both chains run up to their roots.
    if (old && newEnter)
        for (GameObject* a = old; a && !common; a = a->parent())
            if (newEnter == a || newEnter->IsChildOf(*a))
                common = a;
    for (GameObject* o = old; o && o != common; o = o->parent())
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = newEnter;
    std::vector<GameObject*> entered;
    for (GameObject* o = newEnter; o && o != common; o = o->parent())
        entered.push_back(o);
    for (GameObject* o : entered)
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    _stale = true;
}

void UiSystem::Press(PointerEventData& data)
{
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // This must be set before OnInitializePotentialDrag runs below, since a handler may clear it
    // there.
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* over = data.pointerCurrentRaycast.gameObject;

    HandleEnterExit(data, over);

    // Selection follows the press: the pressed selectable, or nothing.
    if (EventSystem* es = EventSystem::current())
    {
        GameObject* selectable = GetEventHandler<Ui::Selectable>(over);
        if (es->currentSelectedGameObject() != selectable)
            es->SetSelectedGameObject(selectable);
    }

    // The nearest pointer-down handler takes the press. Without one the nearest click handler
    // does, so an object that only takes clicks can still be clicked on release.
    GameObject* pressed = GetEventHandler<IPointerDownHandler>(over);
    if (pressed)
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    else
        pressed = GetEventHandler<IPointerClickHandler>(over);

    double now = Time::unscaledTime();
    if (pressed && pressed == data.pointerPress.Get() && now - data.clickTime < 0.3)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // The drag target is looked up separately and may be a parent of the pressed object, as with a
    // button inside a scrolling list.
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    _stale = true;
}

void UiSystem::Drag(PointerEventData& data)
{
    GameObject* drag = data.pointerDrag.Get();
    if (!drag)
        return;
    EventSystem* es = EventSystem::current();
    float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    if (!data.dragging)
    {
        // The distance is taken from the press position, not from the last move, and compared
        // squared: at threshold 10 an offset of (6, 8) gives 36 + 64 = 100, which starts the drag.
        bool past =
            !data.useDragThreshold || (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (!past)
            return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag taken by another object than the press ends the press without a click.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag)
    {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // The reference is read again because the handlers above may have destroyed the object.
    if (GameObject* d = data.pointerDrag.Get())
        Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
    _stale = true;
}

void UiSystem::Release(PointerEventData& data, bool canceled)
{
    GameObject* over = data.pointerCurrentRaycast.gameObject;
    if (GameObject* press = data.pointerPress.Get())
    {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // A click needs the nearest click handler under the pointer at release to be the pressed
        // object itself. A canceled release leaves this null, which can never match. pointerPress
        // is read again below because OnPointerUp may have destroyed the object.
        GameObject* clickHandler = canceled ? nullptr : GetEventHandler<IPointerClickHandler>(over);
        if (press == clickHandler && data.eligibleForClick && data.pointerPress.Get() == press)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    // Touches leave the objects they were over once lifted.
    HandleEnterExit(data, nullptr);
    _stale = true;
}

void UiSystem::ReleaseAll()
{
    // The table is emptied before any handler runs, so a handler that calls back into ReleaseAll
    // finds nothing left and no press ends twice.
    auto pointers = std::move(_pointers);
    _pointers.clear();
    for (auto& [id, data] : pointers)
    {
        // With no current target, the handlers see a pointer that is over nothing.
        data.pointerCurrentRaycast = {};
        Release(data, true);
    }
}

bool UiSystem::IsPointerOverGameObject(int pointerId) const
{
    // A negative id asks about any pointer. Only touches in progress are tracked, so the answer is
    // false when nothing is pressed.
    for (auto& [id, data] : _pointers)
        if ((pointerId < 0 || id == pointerId) && data.pointerCurrentRaycast.isValid())
            return true;
    return false;
}

void UiSystem::Route(const std::vector<Touch>& touches, Vector2 wheel, Vector2 mousePosition)
{
    if (!_globalEnabled || !EventSystem::current())
    {
        if (!_pointers.empty())
            ReleaseAll();
        return;
    }
    // Presses whose touch vanished from the table end as canceled.
    for (auto it = _pointers.begin(); it != _pointers.end();)
    {
        bool present =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
        if (!present)
        {
            // Erasing destroys the entry, so Release works on a copy.
            PointerEventData data = it->second;
            it = _pointers.erase(it);
            data.pointerCurrentRaycast = {};
            Release(data, true);
        }
        else
            ++it;
    }

    for (const Touch& touch : touches)
    {
        // This is checked for each touch because a handler of an earlier one may have switched
        // routing off.
        if (!_globalEnabled || !EventSystem::current())
            break;
        if (touch.phase != TouchPhase::Began && !_pointers.contains(touch.fingerId))
            continue; // began while routing was off
        PointerEventData& data = Data(touch.fingerId);
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        switch (touch.phase)
        {
        case TouchPhase::Began:
            data.pointerCurrentRaycast = Topmost(touch.position);
            Press(data);
            break;
        case TouchPhase::Moved:
            data.pointerCurrentRaycast = Topmost(touch.position);
            HandleEnterExit(data, data.pointerCurrentRaycast.gameObject);
            Drag(data);
            break;
        // A still finger keeps its last raycast, so objects moving beneath it cause no enter or
        // exit until it moves or lifts.
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
        {
            data.pointerCurrentRaycast = Topmost(touch.position);
            // The entry leaves the table before the handlers run. During the click,
            // IsPointerOverGameObject no longer counts this finger, and ReleaseAll cannot release
            // it a second time.
            PointerEventData copy = data;
            _pointers.erase(touch.fingerId);
            Release(copy, touch.phase == TouchPhase::Canceled);
            break;
        }
        }
    }

    if (wheel != Vector2{} && _globalEnabled && EventSystem::current())
    {
        // The wheel uses a temporary pointer with id -1 that is not stored in _pointers. A wheel
        // of {0, 1} becomes a scrollDelta of {0, 30}.
        PointerEventData data;
        data.pointerId = -1;
        data.position = mousePosition;
        data.scrollDelta = wheel * 30.0f;
        data.pointerCurrentRaycast = Topmost(mousePosition);
        if (GameObject* target = GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject))
            Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
        _stale = true;
    }
}
} // namespace Engine
