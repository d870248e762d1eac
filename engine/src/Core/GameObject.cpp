/*
 * Keeps the tree of game objects: who owns whom, where each one sits in the world, and whether it
 * is active. A parent owns its children and a scene owns its roots, so moving an object means
 * moving its unique_ptr between two lists. World values are computed up the parent chain on each
 * request, while the active state is cached and refreshed on changes. Each public change first
 * brings the tree's own data up to date and then informs World.
 */
#include "Engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "Core/World.h"
#include "Engine/Scene.h"

namespace Engine
{
namespace
{
Vector2 Rotate(Vector2 v, float degrees)
{
    if (degrees == 0.0f)
        return v;
    float r = degrees * Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    // Positive angles turn counterclockwise: (1, 0) by 90 degrees becomes (0, 1).
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& o, GameObject* parent, Scene* scene)
{
    // Picks the list that owns the object and casts away the accessor's const so it can be edited.
    // With no parent the scene must not be null, which is why the sibling index methods return
    // early when both are missing.
    if (parent)
        return const_cast<std::vector<std::unique_ptr<GameObject>>&>(parent->children());
    return const_cast<std::vector<std::unique_ptr<GameObject>>&>(scene->rootObjects());
    (void)o;
}
} // namespace

// ---- Transform ----

Transform* Transform::parent() const { return _owner->parent() ? &_owner->parent()->transform() : nullptr; }

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // Scale, then rotation, then translation. With a position of (10, 0), 90 degrees and scale 2,
    // local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    Vector3 s = lossyScale();
    Vector2 scaled{local.x * s.x, local.y * s.y};
    Vector2 rotated = Rotate(scaled, rotationZ());
    Vector3 p = position();
    return {p.x + rotated.x, p.y + rotated.y, p.z + local.z * s.z};
}

Vector3 Transform::TransformVector(Vector3 local) const
{
    Vector3 s = lossyScale();
    Vector2 rotated = Rotate({local.x * s.x, local.y * s.y}, rotationZ());
    return {rotated.x, rotated.y, local.z * s.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    Vector3 p = position();
    Vector3 s = lossyScale();
    // Undoes TransformPoint in reverse order. An axis whose scale is nearly zero has no inverse,
    // so its result is 0 instead of infinity.
    Vector2 d = Rotate({world.x - p.x, world.y - p.y}, -rotationZ());
    auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; };
    return {d.x * safe(s.x), d.y * safe(s.y), (world.z - p.z) * safe(s.z)};
}

Vector3 Transform::position() const
{
    Transform* p = parent();
    // Recursive: the parent's TransformPoint asks for its own position, up to the root.
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world)
{
    Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const
{
    float r = _localRotationZ;
    for (Transform* p = parent(); p; p = p->parent())
        r += p->_localRotationZ;
    return r;
}

void Transform::SetRotationZ(float worldDegrees)
{
    Transform* p = parent();
    // World rotation is the sum along the chain, so the local part is what remains after the
    // parent's.
    _localRotationZ = p ? worldDegrees - p->rotationZ() : worldDegrees;
}

Vector3 Transform::lossyScale() const
{
    Vector3 s = _localScale;
    for (Transform* p = parent(); p; p = p->parent())
        s = Vector3::Scale(s, p->_localScale);
    return s;
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject()
{
    // Children and components go before the object itself; their handles read null from here on.
    _children.clear();
    _components.clear();
}

void GameObject::RefreshActiveInHierarchy()
{
    // Rule kept throughout the tree: an object is active when its own flag is set and its parent
    // is active. Children whose cached value is already right are skipped with their whole
    // subtree.
    _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    for (auto& child : _children)
        if (child->_activeInHierarchy != (child->_activeSelf && _activeInHierarchy))
            child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value)
{
    if (_activeSelf == value)
        return;
    bool wasActive = activeInHierarchy();
    _activeSelf = value;
    RefreshActiveInHierarchy();
    bool nowActive = activeInHierarchy();
    // Under an inactive parent the flag changes but the effective state does not, so World hears
    // nothing.
    if (wasActive == nowActive)
        return;
    if (nowActive)
        World::ActivateTree(*this);
    else
        World::DeactivateTree(*this);
}

int GameObject::GetSiblingIndex() const
{
    if (!_scene && !_parent)
        return 0;
    auto& siblings = SiblingsOf(const_cast<GameObject&>(*this), _parent, _scene);
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index)
{
    if (!_scene && !_parent)
        return;
    auto& siblings = SiblingsOf(*this, _parent, _scene);
    int current = GetSiblingIndex();
    auto holder = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The clamp uses the size after removal. Moving A to index 2 in A, B, C leaves B, C and then
    // inserts at 2, giving B, C, A. SetAsLastSibling relies on this by passing the full size.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(holder));
}

void GameObject::SetAsLastSibling()
{
    if (!_scene && !_parent)
        return;
    SetSiblingIndex(static_cast<int>(SiblingsOf(*this, _parent, _scene).size()));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    for (const GameObject* p = this; p; p = p->_parent)
        if (p == &ancestor)
            return true;
    return false;
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& c : _children)
        c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld)
{
    if (parent == _parent)
        return;
    // IsChildOf counts the object itself, so this also refuses making an object its own parent.
    // Such a link would form a cycle and make the parent walks endless.
    if (parent && parent->IsChildOf(*this))
    {
        Log::Error("SetParent: '" + _name + "' cannot become a child of its own descendant");
        return;
    }
    Scene* targetScene = parent ? parent->_scene : _scene;
    if (!targetScene)
        targetScene = Scenes().activeScene();
    // Read before relinking, because these values depend on the old parent chain.
    Vector3 worldPos = _transform.position();
    float worldRot = _transform.rotationZ();
    Vector3 worldScale = _transform.lossyScale();
    bool wasActive = activeInHierarchy();

    auto& from = SiblingsOf(*this, _parent, _scene);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end())
        return;
    // The holder keeps the object alive between the two lists.
    auto holder = std::move(*it);
    from.erase(it);
    _parent = parent;
    RefreshActiveInHierarchy();
    // Must come before the insertion: for an object without a parent, SiblingsOf picks the root
    // list by the new _scene.
    SetSceneRecursive(targetScene);
    SiblingsOf(*this, _parent, _scene).push_back(std::move(holder));

    if (keepWorld)
    {
        _transform.SetPosition(worldPos);
        _transform.SetRotationZ(worldRot);
        Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 needs a local 3. A parent scale near zero cannot
        // be divided out, so the world value is used as it is.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        _transform.SetLocalScale(
            {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
    }
    // World is told last, when the hierarchy, scene and transform are already final.
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
    {
        if (nowActive)
            World::ActivateTree(*this);
        else
            World::DeactivateTree(*this);
    }
}

GameObject* GameObject::FindChild(std::string_view name) const
{
    for (auto& c : _children)
        if (c->_name == name)
            return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view name) const
{
    if (auto slash = name.find('/'); slash != std::string_view::npos)
    {
        // A segment before a slash must be a direct child, while the last one is searched at any
        // depth. So "A/B" finds B anywhere below the child A.
        GameObject* child = FindChild(name.substr(0, slash));
        return child ? child->Find(name.substr(slash + 1)) : nullptr;
    }
    for (auto& c : _children)
    {
        if (c->_name == name)
            return c.get();
        // Depth first: one child's whole subtree is searched before the next child is looked at.
        if (GameObject* deeper = c->Find(name))
            return deeper;
    }
    return nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Behaviour> component, int executionOrder)
{
    // The owner and order are set before World is told, so it receives a component that already
    // knows its object.
    component->_gameObject = this;
    component->_executionOrder = executionOrder;
    Behaviour& ref = *component;
    _components.push_back(std::move(component));
    ++_componentsVersion;
    World::OnComponentAttached(ref);
}

void GameObject::RemoveComponentNow(Behaviour& component)
{
    auto it = std::find_if(_components.begin(), _components.end(), [&](auto& c) { return c.get() == &component; });
    if (it != _components.end())
    {
        // The component is destroyed at the end of this block, after the list and its version are
        // consistent again.
        auto holder = std::move(*it);
        _components.erase(it);
        ++_componentsVersion;
    }
}
} // namespace Engine
