/*
 * Lays out and draws the UI below each root canvas. UpdateAllCanvases takes in Transform changes,
 * runs the layout again when a hash of its inputs differs, and flattens each root's object tree
 * into a list of nodes in drawing order. Draw walks the root's list and paints the nodes sorted by
 * this canvas, after an update if the list is from another frame. Conversions between canvas and
 * screen points go through the root canvas, whose screen-space origin is the middle of the screen.
 */
#include "Engine/Ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "Engine/Application.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/ContentSizeFitter.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/GridLayoutGroup.h"
#include "Engine/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/RectMask2D.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Screen.h"
#include "Engine/Ui/Text.h"
#include "Ui/CanvasTree.h"
#include "Ui/ComponentCache.h"

namespace Engine::Ui
{
namespace
{
// Filled by OnEnable and emptied by OnDisable, so it runs in the order of enabling. An entry may
// have gone empty, so readers check it.
std::vector<Ref<Canvas>>& Registry()
{
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
} // namespace

// ---- Affine2D

std::optional<Affine2D> Affine2D::Inverse() const
{
    float det = Determinant();
    // A scale of zero flattens the plane, and such a transform cannot be undone.
    if (std::fabs(det) < 1e-12f)
        return std::nullopt;
    float inv = 1.0f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the inverted matrix from the lines above, so it has to come after them. Scale 2 with
    // offset 10 inverts to scale 0.5 with offset -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1), the point (1, 0) lands
// on (0, 2) before the move.
Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s)
{
    float rad = degrees * Deg2Rad;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    if (degrees == 0.0f)
    {
        cs = 1.0f;
        sn = 0.0f;
    }
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// ---- Canvas

Canvas::Canvas(const CanvasDef& def) : _def(def) {}
Canvas::~Canvas() = default;

// The tree is made by the first update of a root canvas. Until then it is null, which scaleFactor
// and Draw test for.
CanvasTree& Canvas::EnsureTree()
{
    if (!_tree)
        _tree = std::make_unique<CanvasTree>();
    return *_tree;
}

void Canvas::OnCreate()
{
    if (!GetComponent<RectTransform>())
        gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    auto& reg = Registry();
    // Removes this canvas first, so enabling it again does not list it twice, and clears empty
    // entries on the way.
    std::erase_if(reg, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    reg.emplace_back(this);
    Drawables::Register(*this, *this);
}

void Canvas::OnDisable()
{
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    Drawables::Unregister(*this);
}

// Returns a copy, so the registry may change while a caller loops over the result.
std::vector<Canvas*> Canvas::allCanvases()
{
    std::vector<Canvas*> out;
    for (auto& ref : Registry())
        if (Canvas* c = ref.Get(); c && c->isActiveAndEnabled())
            out.push_back(c);
    return out;
}

bool Canvas::isRootCanvas() const
{
    GameObject* p = gameObject().parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

// Walks all the way up and keeps the last canvas found, which is the topmost; without one above,
// that is this canvas.
Canvas* Canvas::rootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>())
            root = c;
    return root;
}

// Finds the nearest canvas, from this one upwards, that overrides sorting or is the root. Its
// layer and order apply to this canvas.
const Canvas* Canvas::sortingCanvas() const
{
    const Canvas* c = this;
    while (!c->isRootCanvas() && !c->overrideSorting())
    {
        const Canvas* up = c->gameObject().parent()->GetComponentInParent<Canvas>();
        if (!up)
            break;
        c = up;
    }
    return c;
}

float Canvas::scaleFactor() const
{
    const Canvas* root = rootCanvas();
    // The factor of the last update comes first, so conversions agree with the nodes built from
    // it. The scaler is asked only before the first update.
    if (root->_tree)
        return root->_tree->scaleFactor;
    if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return 1.0f;
}

// Falls back to the main camera when the root has no usable camera of its own. Callers must expect
// null.
Camera* Canvas::eventCamera() const
{
    const Canvas* root = rootCanvas();
    if (Camera* c = root->_camera.Get(); c && c->isActiveAndEnabled())
        return c;
    return Camera::main();
}

bool Canvas::ScreenToCanvasPoint(Vector2 screen, Vector2& canvasPoint) const
{
    const Canvas* root = rootCanvas();
    if (root != this)
        return root->ScreenToCanvasPoint(screen, canvasPoint);
    if (_def.renderMode != RenderMode::WorldSpace)
    {
        float sf = scaleFactor();
        if (sf <= 0.0f)
            return false;
        // On a 1920 by 1080 screen with factor 2, the pixel (1160, 540) becomes (100, 0).
        canvasPoint = {(screen.x - Screen::width() * 0.5f) / sf, (screen.y - Screen::height() * 0.5f) / sf};
        return true;
    }
    Camera* cam = eventCamera();
    if (!cam)
        return false;
    Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // The depth is replaced by that of the canvas, so the point is taken at the canvas's own z.
    Vector3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
    canvasPoint = {local.x, local.y};
    return true;
}

// The reverse of ScreenToCanvasPoint: (100, 0) at factor 2 on a 1920 by 1080 screen gives (1160,
// 540). A world-space canvas without a camera gives plain world coordinates.
Vector2 Canvas::CanvasPointToScreen(Vector2 p) const
{
    const Canvas* root = rootCanvas();
    if (root != this)
        return root->CanvasPointToScreen(p);
    if (_def.renderMode != RenderMode::WorldSpace)
    {
        float sf = scaleFactor();
        return {Screen::width() * 0.5f + p.x * sf, Screen::height() * 0.5f + p.y * sf};
    }
    Camera* cam = eventCamera();
    Vector3 world = transform().TransformPoint({p.x, p.y, 0.0f});
    if (!cam)
        return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

SortKey Canvas::sortKey() const
{
    const Canvas* s = sortingCanvas();
    return {SortingLayers::ValueOf(s->_def.sortingLayerName), s->_def.sortingOrder};
}

bool Canvas::DrawsWith(const Camera& camera) const
{
    // Nested canvases without their own sorting are drawn by their parent.
    if (sortingCanvas() != this)
        return false;
    const Canvas* root = rootCanvas();
    if (root->_def.renderMode == RenderMode::WorldSpace)
        return true;
    // A screen-space canvas is drawn once: with its camera, else with the main camera.
    const Camera* own = root->eventCamera();
    // With no camera to go by, whichever camera asks may draw it.
    return own ? own == &camera : true;
}

// Converts each corner by itself, going around the rectangle from its minimum corner, so a
// rotation survives.
Quad ScreenQuad(const Canvas& root, const Affine2D& m, const Rect& r)
{
    Quad q;
    q.corners[0] = root.CanvasPointToScreen(m.Apply({r.xMin(), r.yMin()}));
    q.corners[1] = root.CanvasPointToScreen(m.Apply({r.xMax(), r.yMin()}));
    q.corners[2] = root.CanvasPointToScreen(m.Apply({r.xMax(), r.yMax()}));
    q.corners[3] = root.CanvasPointToScreen(m.Apply({r.xMin(), r.yMax()}));
    return q;
}

void Canvas::Draw(Painter& painter, const Camera& camera)
{
    (void)camera;
    Canvas* root = rootCanvas();
    // The first canvas drawn in a frame brings all roots up to date, and the others find the list
    // current.
    if (!root->_tree || root->_tree->builtFrame != Time::frameCount())
        UpdateAllCanvases();
    if (!root->_tree)
        return;
    for (const UiNode& node : root->_tree->nodes)
    {
        // The list holds the nodes of nested canvases with their own sorting too; those are left
        // to the Draw of that canvas.
        if (node.sortingCanvas != this || !node.graphic || !node.drawGraphic || node.alpha <= 0.0f)
            continue;
        GraphicDrawContext ctx;
        ctx.quad = ScreenQuad(*root, node.toCanvas, node.localRect);
        ctx.localRect = node.localRect;
        // Sends one local unit along each axis to the screen and subtracts the origin to remove
        // the offset. If x comes out as (0, 2), the scale is 2 pixels per unit and the rotation 90
        // degrees.
        Vector2 ex = root->CanvasPointToScreen(node.toCanvas.Apply({1.0f, 0.0f})) -
                     root->CanvasPointToScreen(node.toCanvas.Apply({0.0f, 0.0f}));
        Vector2 ey = root->CanvasPointToScreen(node.toCanvas.Apply({0.0f, 1.0f})) -
                     root->CanvasPointToScreen(node.toCanvas.Apply({0.0f, 0.0f}));
        ctx.pixelScale = {ex.Magnitude(), ey.Magnitude()};
        ctx.rotation = std::atan2(ex.y, ex.x) * Rad2Deg;
        ctx.alpha = node.alpha;
        if (node.hasClip)
            painter.PushClip(node.clip);
        painter.SetAlpha(node.alpha);
        node.graphic->Draw(painter, ctx);
        // Set back so that this alpha does not reach whatever is painted next.
        painter.SetAlpha(1.0f);
        if (node.hasClip)
            painter.PopClip();
    }
}

void Canvas::ForceUpdateCanvases() { UpdateAllCanvases(); }

// ---- the update

namespace
{
// What a parent hands down to its children. Build takes it by value, so a change made in one
// branch does not reach its siblings.
struct BuildState
{
    Affine2D toCanvas;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool raycastable = false;
    bool hasClip = false;
    Rect clip;
    const Canvas* sortingCanvas = nullptr;
    /// The parent's world z and lossy z scale, and its rectangle with that rectangle's size: a walk down the tree
    /// carries them instead of asking each element to walk up again.
    float worldZ = 0.0f;
    float worldScaleZ = 1.0f;
    const RectTransform* parentRect = nullptr;
    Vector2 parentSize;
};

Rect Intersect(const Rect& a, const Rect& b)
{
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give size 0 and not a negative one: 0 to 10 with 20 to 30 has
    // width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Adds a node for the object and then goes into its children, so children come later in the list
// and are painted over their parent. An inactive object leaves out its whole branch.
void Build(const Canvas& root, GameObject& object, BuildState state, bool isRoot, std::vector<UiNode>& out)
{
    if (!object.activeSelf())
        return;
    const UiComponents& c = ComponentsOf(object);
    RectTransform* rect = c.rect;
    const Transform& t = object.transform();
    if (isRoot)
    {
        // The root's own transform stays out of toCanvas, since canvas space is the root's local
        // space. Only its depth is taken from the world.
        state.worldZ = t.position().z;
        state.worldScaleZ = t.lossyScale().z;
    }
    else
    {
        Vector3 p = t.localPosition();
        Vector3 s = t.localScale();
        state.toCanvas = state.toCanvas * Affine2D::TRS({p.x, p.y}, t.localRotationZ(), {s.x, s.y});
        // Uses the parent's scale, so it must run before that scale is multiplied: a parent at z 5
        // with scale 2 puts a local z of 3 at 11.
        state.worldZ += p.z * state.worldScaleZ;
        state.worldScaleZ *= s.z;
    }
    Rect localRect;
    // The size handed down is valid only if the rectangle's parent is the one just visited;
    // otherwise the rectangle works it out itself.
    if (rect)
        localRect = state.parentRect && rect->parentRect() == state.parentRect
                        ? rect->RectForParentSize(state.parentSize)
                        : rect->rect();
    state.parentRect = rect;
    state.parentSize = localRect.size();

    for (CanvasGroup* group : c.groups)
    {
        if (!group->enabled())
            continue;
        // A group that ignores its parents replaces what was inherited. With 0.5 from above and
        // 0.5 here the result is 0.5, while an ordinary group gives 0.25.
        if (group->ignoreParentGroups())
        {
            state.alpha = group->alpha();
            state.blocksRaycasts = group->blocksRaycasts();
        }
        else
        {
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        }
    }
    // A nested canvas without its own sorting leaves its nodes to the canvas above.
    if (c.canvas && c.canvas->enabled() && (isRoot || c.canvas->overrideSorting()))
        state.sortingCanvas = c.canvas;
    // Holds for the whole branch until a deeper object has a raycaster of its own.
    if (c.raycaster)
        state.raycastable = c.raycaster->enabled();
    bool hasMask = false;
    bool showMaskGraphic = true;
    if (c.mask && c.mask->enabled())
    {
        hasMask = true;
        showMaskGraphic = c.mask->showMaskGraphic();
    }
    if (c.rectMask && c.rectMask->enabled())
        hasMask = true;
    Graphic* graphic = c.graphic && c.graphic->enabled() ? c.graphic : nullptr;

    UiNode node;
    node.object = &object;
    node.rect = rect;
    node.graphic = rect ? graphic : nullptr;
    node.toCanvas = state.toCanvas;
    node.localRect = localRect;
    node.alpha = state.alpha;
    node.blocksRaycasts = state.blocksRaycasts;
    node.raycastable = state.raycastable;
    // A mask can hide its own graphic and still clip its children.
    node.drawGraphic = !hasMask || showMaskGraphic;
    // This is the clip of the ancestors. The node's own mask is added after the push below, so it
    // limits the children and not the node itself.
    node.hasClip = state.hasClip;
    node.clip = state.clip;
    node.sortingCanvas = state.sortingCanvas;
    node.worldZ = state.worldZ;
    // Changes the node and not the state, so a cross-fade does not pass on to the children.
    if (node.graphic)
        node.alpha *= node.graphic->crossFadeAlpha();
    out.push_back(node);

    if (hasMask && rect)
    {
        // Clips are upright screen rectangles, so a rotated mask clips to its bounding box. Nested
        // masks keep only their common area.
        Rect bounds = ScreenQuad(root, state.toCanvas, node.localRect).Bounds();
        state.clip = state.hasClip ? Intersect(state.clip, bounds) : bounds;
        state.hasClip = true;
    }
    for (auto& child : object.children())
        Build(root, *child, state, false, out);
}

/// A running hash of what a layout pass reads.
struct LayoutSigner
{
    uint64_t hash = 1469598103934665603ull;
    // Set when an element has layout inputs that the hash does not cover; the layout then runs at
    // each update.
    bool unknown = false;

    // The multiplication makes order count, so two elements that swap places change the result.
    void Add(uint64_t value) { hash = (hash ^ value) * 1099511628211ull; }
    void Add(bool value) { Add(static_cast<uint64_t>(value ? 1 : 2)); }
    void Add(int value) { Add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
    void Add(float value)
    {
        uint32_t bits = 0;
        // Hashes the exact bits. Values that are equal but differ in bits, such as 0 and -0, cost
        // at most an extra pass.
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    void Add(Vector2 value)
    {
        Add(value.x);
        Add(value.y);
    }
    void Add(const std::string& value) { Add(static_cast<uint64_t>(std::hash<std::string>{}(value))); }
    template <class E> void AddEnum(E value) { Add(static_cast<int>(value)); }
};

/// The inputs of an element that a layout group or fitter places or sizes (its own or its parent's).
void SignLayoutInputs(const UiComponents& c, LayoutSigner& sign)
{
    // The object must have a rectangle; SyncTree checks that before calling.
    RectTransform& rect = *c.rect;
    sign.Add(rect.anchorMin());
    sign.Add(rect.anchorMax());
    sign.Add(rect.pivot());
    sign.Add(rect.anchoredPosition());
    sign.Add(rect.sizeDelta());
    sign.Add(rect.rect().size());
    const Vector3 scale = rect.localScale();
    sign.Add(Vector2{scale.x, scale.y});
    sign.unknown |= c.unknownLayout;
    for (const auto& [behaviour, element] : c.elements)
    {
        // Identity and enabled state both count, so swapping or switching off a component is
        // noticed.
        sign.Add(static_cast<uint64_t>(behaviour->RefIndex()));
        sign.Add(behaviour->enabled());
    }
    for (const auto& [behaviour, controller] : c.controllers)
    {
        sign.Add(static_cast<uint64_t>(behaviour->RefIndex()));
        sign.Add(behaviour->enabled());
    }
    // Covers text properties that bear on its size. A new property that affects layout has to be
    // added here, or changing it will not trigger a pass.
    if (const Text* text = c.text)
    {
        sign.Add(text->text());
        sign.Add(text->fontSize());
        sign.Add(text->bold());
        sign.Add(text->richText());
        sign.AddEnum(text->horizontalOverflow());
        sign.Add(text->lineSpacing());
        sign.Add(text->autoSize());
        sign.Add(text->fontSizeMin());
        sign.Add(text->fontSizeMax());
    }
    if (const Image* image = c.image)
    {
        sign.Add(image->sprite());
        sign.AddEnum(image->type());
    }
    if (const LayoutElement* element = c.layoutElement)
    {
        sign.Add(element->ignoreLayout());
        sign.Add(element->minWidth());
        sign.Add(element->minHeight());
        sign.Add(element->preferredWidth());
        sign.Add(element->preferredHeight());
        sign.Add(element->flexibleWidth());
        sign.Add(element->flexibleHeight());
        sign.Add(element->layoutPriority());
    }
    if (const LayoutGroup* group = c.layoutGroup)
    {
        const RectOffset& padding = group->padding();
        sign.Add(Vector2{padding.left, padding.right});
        sign.Add(Vector2{padding.top, padding.bottom});
        sign.AddEnum(group->childAlignment());
    }
    if (const HorizontalOrVerticalLayoutGroup* group = c.linearGroup)
    {
        sign.Add(group->spacing());
        sign.Add(group->childForceExpandWidth());
        sign.Add(group->childForceExpandHeight());
        sign.Add(group->childControlWidth());
        sign.Add(group->childControlHeight());
        sign.Add(group->childScaleWidth());
        sign.Add(group->childScaleHeight());
        sign.Add(group->reverseArrangement());
    }
    if (const GridLayoutGroup* group = c.gridGroup)
    {
        sign.Add(group->cellSize());
        sign.Add(group->spacing());
        sign.AddEnum(group->startCorner());
        sign.AddEnum(group->startAxis());
        sign.AddEnum(group->constraint());
        sign.Add(group->constraintCount());
    }
    if (const ContentSizeFitter* fitter = c.fitter)
    {
        sign.AddEnum(fitter->horizontalFit());
        sign.AddEnum(fitter->verticalFit());
    }
}

/// Takes in direct Transform writes on every rectangle below `object`, and, with `sign`, signs what the layout
/// pass reads there: which elements take part in it (active, with a rectangle, below one that does), in order,
/// and the inputs of those a group or fitter works on.
void SyncTree(GameObject& object, LayoutSigner* sign, bool parentControls)
{
    const UiComponents& c = ComponentsOf(object);
    if (c.rect)
        c.rect->SyncFromTransform();
    // An object that is inactive or has no rectangle ends the signing for its branch, but the
    // rectangles below it are still synced.
    const bool takesPart = sign && c.rect && object.activeSelf();
    bool controls = false;
    if (takesPart)
    {
        controls = !c.controllers.empty();
        // Index and generation together, so a new object in a reused index does not pass for the
        // old one.
        sign->Add((static_cast<uint64_t>(object.RefIndex()) << 32) | object.RefGeneration());
        // Free elements add only their identity, so moving one that no group or fitter handles
        // does not cause a layout pass.
        if (controls || parentControls)
            SignLayoutInputs(c, *sign);
    }
    for (auto& child : object.children())
        SyncTree(*child, takesPart ? sign : nullptr, controls);
    // Marks the end of the children. Without it, moving an object out of its parent to become the
    // next sibling could leave the sequence of ids the same.
    if (takesPart)
        sign->Add(static_cast<uint64_t>(0x9E3779B97F4A7C15ull));
}

// The order matters: scale factor, sync, root size and placement, layout, and last the node list,
// which reads the rectangles the layout has set.
void UpdateRoot(Canvas& canvas)
{
    auto* rect = canvas.GetComponent<RectTransform>();
    if (!rect)
        rect = &canvas.gameObject().AddComponent<RectTransform>();
    CanvasTree& tree = canvas.EnsureTree();
    tree.screenWidth = Screen::width();
    tree.screenHeight = Screen::height();
    float sf = 1.0f;
    if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        sf = scaler->ComputeScaleFactor(static_cast<float>(tree.screenWidth), static_cast<float>(tree.screenHeight));
    // Divided by further down, so it must stay above zero.
    tree.scaleFactor = sf > 0.0f ? sf : 1.0f;

    // The second signature below must add the same values in the same order, or the two would
    // never match.
    LayoutSigner before;
    before.Add(tree.scaleFactor);
    before.Add(tree.screenWidth);
    before.Add(tree.screenHeight);
    SyncTree(canvas.gameObject(), &before, false);
    if (canvas.renderMode() != RenderMode::WorldSpace)
    {
        // Canvas points are measured from the middle of the screen, so the root's pivot has to be
        // there.
        if (rect->pivot() != Vector2{0.5f, 0.5f})
            rect->SetPivot({0.5f, 0.5f});
        // A 1920 pixel wide screen at factor 2 gives a canvas 960 units wide.
        rect->SetRootSize({tree.screenWidth / tree.scaleFactor, tree.screenHeight / tree.scaleFactor});
        // Place the canvas in the world in front of its camera, so its elements have world positions that match
        // what the camera shows.
        if (Camera* cam = canvas.eventCamera(); cam && cam->pixelsPerUnit() > 0.0f)
        {
            Vector3 cp = cam->transform().position();
            Transform& t = canvas.transform();
            t.SetPosition({cp.x, cp.y, cp.z + canvas.planeDistance()});
            // World units per canvas unit: factor 2 with 100 pixels per unit gives 0.02.
            float s = tree.scaleFactor / cam->pixelsPerUnit();
            Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
            auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1.0f : v; };
            // Divides out the parent's scale so that the world scale comes out as s. A parent
            // scale of almost zero counts as 1 to avoid dividing by it.
            t.SetLocalScale({s / safe(parentScale.x), s / safe(parentScale.y), 1.0f});
            t.SetRotationZ(0.0f);
            // The Transform was written directly, so the rectangle has to take in the new values
            // before its size is read.
            rect->SyncFromTransform();
        }
    }
    before.Add(rect->rect().size());
    // Runs when the last pass had not settled, when some input cannot be hashed, or when the
    // inputs differ from those after the last pass.
    if (tree.layoutDirty || before.unknown || before.hash != tree.layoutSignature)
    {
        RebuildLayout(*rect);
        ++tree.layoutPasses;
        // Signed again because the pass itself writes positions and sizes. Keeping the state after
        // the pass lets an unchanged canvas match at the next update and skip the layout.
        LayoutSigner after;
        after.Add(tree.scaleFactor);
        after.Add(tree.screenWidth);
        after.Add(tree.screenHeight);
        SyncTree(canvas.gameObject(), &after, false);
        after.Add(rect->rect().size());
        tree.layoutSignature = after.hash;
        // A pass that still moved something runs again at the next update, as nested groups and fitters need
        // a pass or two to settle.
        tree.layoutDirty = after.hash != before.hash;
    }

    tree.nodes.clear();
    BuildState state;
    state.sortingCanvas = &canvas;
    Build(canvas, canvas.gameObject(), state, true, tree.nodes);
    // Tells Draw that the list is current for this frame.
    tree.builtFrame = Time::frameCount();
}
} // namespace

void UpdateAllCanvases()
{
    TrimComponentCache();
    // Only roots are updated here; nested canvases are covered by the walk through their root's
    // tree.
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas() && c->isActiveAndEnabled())
            UpdateRoot(*c);
}
} // namespace Engine::Ui
