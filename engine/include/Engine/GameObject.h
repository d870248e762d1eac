#pragma once
// Scene objects: a name, tag, layer, active flag, a transform, components and ordered children.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
class Scene;
void KeepAcrossLoads(GameObject& object);

/// Position, z rotation (degrees, kept as written, also beyond 360) and scale, relative to the parent.
class Transform
{
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    GameObject& gameObject() const { return *_owner; }
    Transform* parent() const;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 value) { _localPosition = value; }
    float localRotationZ() const { return _localRotationZ; }
    void SetLocalRotationZ(float degrees) { _localRotationZ = degrees; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 value) { _localScale = value; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// Sum of the z rotations up the chain.
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    /// Product of the scales up the chain.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }

private:
    GameObject* _owner;
    Vector3 _localPosition{};
    float _localRotationZ = 0.0f;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
};

/// Derived data an engine subsystem keeps on an object; it dies with the object.
struct ObjectCache
{
    virtual ~ObjectCache() = default;
};

class GameObject final : public Object
{
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Runs OnCreate/OnEnable or OnDisable for the subtree at once.
    void SetActive(bool value);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    GameObject* parent() const { return _parent; }
    size_t childCount() const { return _children.size(); }
    GameObject* GetChild(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    /// Index among the parent's children (or the scene's roots); also UI draw and layout order.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Moves under `parent` (null: a root of the scene). keepWorld keeps the world position, rotation and scale.
    void SetParent(GameObject* parent, bool keepWorld = true);
    bool IsChildOf(const GameObject& ancestor) const;

    /// Direct child by name.
    GameObject* FindChild(std::string_view name) const;
    /// Descendant by name, depth first, parent first; a path "a/b/c" walks direct children.
    GameObject* Find(std::string_view name) const;

    /// Adds a component. On an active object outside a build batch it gets OnCreate/OnEnable at once.
    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component), T::ExecutionOrder);
        return ref;
    }
    template <class T> T* GetComponent() const
    {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    /// Self first, then descendants depth first; inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// Self first, then the parents up to the root.
    template <class T> T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return _components; }
    /// Counts every change of the component list (an attach or a removal): equal counts, same list.
    uint32_t componentsVersion() const { return _componentsVersion; }
    /// What the UI derived from this object's components (null until it first asks).
    ObjectCache* uiCache() const { return _uiCache.get(); }
    void SetUiCache(std::unique_ptr<ObjectCache> cache) const { _uiCache = std::move(cache); }
    void RemoveComponentNow(Behaviour& component);

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend void KeepAcrossLoads(GameObject& object);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (auto& child : _children)
            child->CollectInChildren(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Behaviour> component, int executionOrder);
    void SetSceneRecursive(Scene* scene);
    /// Takes in a change of this object's own flag or parent: its subtree's cached activity follows.
    void RefreshActiveInHierarchy();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    /// Active with every ancestor: kept up to date by SetActive, SetParent and creation, as every behaviour asks
    /// for it at each pass of the frame.
    bool _activeInHierarchy = true;
    Transform _transform;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Behaviour>> _components;
    uint32_t _componentsVersion = 0;
    mutable std::unique_ptr<ObjectCache> _uiCache;
};

template <class T> T* Behaviour::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Behaviour::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Behaviour::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
inline Transform& Behaviour::transform() const { return _gameObject->transform(); }

/// Named layer numbers the engine knows; the game may name more.
namespace Layers
{
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
} // namespace Layers
} // namespace Engine
