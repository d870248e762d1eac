/*
 * Owns the object trees of the scenes and swaps the active scene. Load calls only record a
 * request; ApplyPendingLoad later tears down the old scene, builds the new one through its
 * registered builder and announces it. A second, persistent scene is left alone by that swap, and
 * KeepAcrossLoads moves root objects into it. Building and instantiating run inside a BuildBatch,
 * so World holds back OnCreate and OnEnable until the objects are fully assembled.
 */
#include "Engine/Scene.h"

#include <algorithm>

#include "Core/World.h"
#include "Engine/Application.h"
#include "Engine/Log.h"

namespace Engine
{
// Moves the roots out before they are destroyed, so that code running in their destructors sees an
// empty scene and not a vector in the middle of its own destruction.
Scene::~Scene()
{
    auto roots = std::move(_roots);
    _roots.clear();
}

// The parent's child list or this scene's root list owns the object; the returned reference does
// not. With a parent, the object joins the parent's scene, even if that is not this one.
GameObject& Scene::CreateObject(std::string name, GameObject* parent)
{
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    if (parent)
    {
        ref._parent = parent;
        ref._activeInHierarchy = parent->_activeInHierarchy;
        ref._scene = parent->_scene;
        parent->_children.push_back(std::move(object));
    }
    else
    {
        ref._scene = this;
        _roots.push_back(std::move(object));
    }
    World::OnObjectCreated(ref);
    return ref;
}

// Earlier roots win over later ones. Inactive objects are not filtered out here, unlike in the tag
// search.
GameObject* Scene::Find(std::string_view name) const
{
    for (auto& root : _roots)
    {
        if (root->name() == name)
            return root.get();
        if (GameObject* found = root->Find(name))
            return found;
    }
    return nullptr;
}

namespace
{
// Depth-first, a parent before its children. An inactive object ends the descent, since nothing
// below it can be active in the hierarchy.
void CollectTagged(GameObject& o, std::string_view tag, std::vector<GameObject*>& out)
{
    if (!o.activeInHierarchy())
        return;
    if (o.tag() == tag)
        out.push_back(&o);
    for (auto& c : o.children())
        CollectTagged(*c, tag, out);
}
} // namespace

std::vector<GameObject*> Scene::FindObjectsWithTag(std::string_view tag) const
{
    std::vector<GameObject*> out;
    for (auto& root : _roots)
        CollectTagged(*root, tag, out);
    return out;
}

// Gives the first match in depth-first order, or null, after collecting them all.
GameObject* Scene::FindWithTag(std::string_view tag) const
{
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// ---- SceneManager ----

SceneManager::SceneManager()
    : _active(std::make_unique<Scene>("Untitled", -1)), _persistent(std::make_unique<Scene>("KeepAcrossLoads", -2))
{
    // Both initial scenes count as loaded, so objects can be created before the first real load.
    _active->_loaded = true;
    _persistent->_loaded = true;
}

SceneManager::~SceneManager() = default;

// A name that is already registered keeps its place in the list but gets the new index and
// builder.
void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder)
{
    for (auto& e : _entries)
        if (e.name == name)
        {
            e.buildIndex = buildIndex;
            e.builder = std::move(builder);
            return;
        }
    _entries.push_back({std::move(name), buildIndex, std::move(builder)});
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const
{
    for (auto& e : _entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

bool SceneManager::IsRegistered(std::string_view name) const { return FindEntry(name) != nullptr; }

// If several entries share an index, the one registered first wins. An empty string means no
// match, which LoadScene(int) relies on.
std::string SceneManager::NameOfBuildIndex(int buildIndex) const
{
    for (auto& e : _entries)
        if (e.buildIndex == buildIndex)
            return e.name;
    return {};
}

void SceneManager::LoadScene(std::string_view name)
{
    if (!FindEntry(name))
    {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // The last request before ApplyPendingLoad wins, and the operation of an earlier async request
    // is let go with it.
    _pending = std::string(name);
    _pendingOperation.reset();
}

void SceneManager::LoadScene(int buildIndex)
{
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty())
    {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return;
    }
    LoadScene(name);
}

// Performs the same deferred swap as LoadScene. Progress stands at 0.9 until ApplyPendingLoad has
// finished, which then marks the operation done. An unknown name returns an operation that is
// already done, so a caller waiting on it does not hang.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
    auto op = std::make_shared<AsyncOperation>();
    if (!FindEntry(name))
    {
        LoadScene(name); // logs
        op->_done = true;
        return op;
    }
    _pending = std::string(name);
    op->_progress = 0.9f;
    _pendingOperation = op;
    return op;
}

void SceneManager::ApplyPendingLoad()
{
    if (_pending.empty())
        return;
    // The request is taken out before any hook runs, so a load requested by a hook or the builder
    // is kept for the next call and not erased by this one.
    std::string name = std::move(_pending);
    _pending.clear();
    auto operation = std::move(_pendingOperation);
    _pendingOperation.reset();
    const Entry* entry = FindEntry(name);
    if (!entry)
        return;

    bool hasApp = Application::Exists();
    if (_active)
    {
        if (hasApp)
            for (auto& s : Application::Current().systems())
                s->OnSceneUnloading(*_active);
        World::DestroySceneObjects(*_active);
        _active->_loaded = false;
        // The emptied scene stays the active one while the hooks run, so that code in them which looks up or
        // creates objects finds a scene; whatever they create goes with it, through the usual destruction.
        sceneUnloaded.Invoke(*_active);
        if (!_active->_roots.empty())
            World::DestroySceneObjects(*_active);
        _active.reset();
    }
    _active = std::make_unique<Scene>(entry->name, entry->buildIndex);
    Scene& scene = *_active;
    SceneBuilder builder = entry->builder; // the builder may re-register scenes
    {
        // Objects made by the builder get OnCreate when this block closes, so by then the whole
        // scene exists and they can find one another.
        BuildBatch batch;
        World::Guard("Scene builder", nullptr, [&] { builder(scene); });
    }
    // Set after the batch has closed, so the OnCreate calls of the new objects run before this
    // point.
    scene._loaded = true;
    if (hasApp)
        for (auto& s : Application::Current().systems())
            s->OnSceneLoaded(scene);
    sceneLoaded.Invoke(scene);
    if (operation)
        operation->_done = true;
}

// Empties both scenes but keeps the Scene objects themselves, and drops a requested load so that
// it cannot start afterwards.
void SceneManager::DestroyAll()
{
    _pending.clear();
    if (_active)
    {
        World::DestroySceneObjects(*_active);
        _active->_loaded = false;
    }
    if (_persistent)
        World::DestroySceneObjects(*_persistent);
}

// ---- free functions ----

SceneManager& Scenes() { return Application::Current().scenes(); }

// A parent's scene takes precedence; the active scene is used without one.
GameObject& CreateObject(std::string name, GameObject* parent)
{
    Scene* scene = parent && parent->scene() ? parent->scene() : Scenes().activeScene();
    return scene->CreateObject(std::move(name), parent);
}

// Batches nest by counting: only the outermost one to close runs the held-back callbacks.
BuildBatch::BuildBatch() { World::BeginBatch(); }
BuildBatch::~BuildBatch() { World::EndBatch(); }

GameObject& Instantiate(const Template& prefab, GameObject* parent, bool keepWorld)
{
    GameObject* root = nullptr;
    {
        BuildBatch batch;
        root = &CreateObject(prefab.name, parent);
        if (prefab.build)
        {
            // The builder may end up destroying the object it was given; the Ref makes that
            // detectable before root is used again.
            Ref<GameObject> ref(root);
            World::Guard("Template builder", nullptr, [&] { prefab.build(*root); });
            if (!ref)
                throw NullReferenceError();
        }
        if (keepWorld && parent)
        {
            // The builder wrote world coordinates; convert them under the parent.
            Vector3 world = root->transform().localPosition();
            // For example, under an unrotated, unscaled parent at x = 10, a written x of 12
            // becomes a local x of 2.
            root->transform().SetPosition(world);
        }
    }
    return *root;
}

GameObject& Instantiate(const Template& prefab, Vector3 position, GameObject* parent)
{
    GameObject* root = nullptr;
    {
        // This outer batch keeps callbacks waiting when the inner Instantiate closes its own, so
        // OnCreate already sees the final position.
        BuildBatch batch;
        root = &Instantiate(prefab, parent, false);
        root->transform().SetPosition(position);
    }
    return *root;
}

void Destroy(GameObject* object, float delay)
{
    if (object)
        World::MarkDestroy(*object, delay);
}

void Destroy(Behaviour* component, float delay)
{
    if (component)
        World::MarkDestroy(*component, delay);
}

// Moves the whole tree that contains the object, because only roots stand in a scene's list. Does
// nothing if the tree is already persistent or belongs to no scene.
void KeepAcrossLoads(GameObject& object)
{
    GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    Scene& persistent = Scenes().persistentScene();
    if (root->scene() == &persistent)
        return;
    Scene* from = root->scene();
    if (!from)
        return;
    auto& roots = const_cast<std::vector<std::unique_ptr<GameObject>>&>(from->rootObjects());
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == root; });
    if (it == roots.end())
        return;
    // Ownership is taken out before the erase, which would otherwise destroy the tree. No
    // behaviour callbacks are triggered by the move itself.
    auto holder = std::move(*it);
    roots.erase(it);
    holder->SetSceneRecursive(&persistent);
    const_cast<std::vector<std::unique_ptr<GameObject>>&>(persistent.rootObjects()).push_back(std::move(holder));
}
} // namespace Engine
