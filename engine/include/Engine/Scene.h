#pragma once
// Scenes: named builders that make an object tree, switched at the end of a frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Event.h"
#include "Engine/GameObject.h"

namespace Engine
{
class Scene
{
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    ~Scene();

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return _roots; }

    /// Makes a root object of this scene (or a child of `parent`). Components added to it outside a build batch
    /// are created at once.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// First object by name, depth first over the roots.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    GameObject* FindWithTag(std::string_view tag) const;

    /// First active-and-enabled component of a type.
    template <class T> T* FindComponent() const
    {
        for (auto& root : _roots)
            if (auto* t = root->GetComponentInChildren<T>(false))
                if (t->isActiveAndEnabled())
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (auto& root : _roots)
        {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;
    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

/// Builds a scene's objects; runs inside a build batch (see Behaviour.h).
using SceneBuilder = std::function<void(Scene&)>;

/// Progress of an asynchronous load; the switch still happens at the end of a frame.
class AsyncOperation
{
public:
    float progress() const { return _done ? 1.0f : _progress; }
    bool isDone() const { return _done; }

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
};

class SceneManager
{
public:
    /// Registers a builder by name and build index (0 is the boot scene). A second registration replaces it.
    void Register(std::string name, int buildIndex, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    /// Name of the scene with this build index, or "".
    std::string NameOfBuildIndex(int buildIndex) const;

    /// Switches at the end of the frame. An unknown name logs an error and stays.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    Scene* activeScene() const { return _active.get(); }
    /// Objects kept across loads live here.
    Scene& persistentScene() { return *_persistent; }
    bool HasPendingLoad() const { return !_pending.empty(); }

    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    SceneManager();
    ~SceneManager();

    /// Runs the pending switch (the loop's last step of a frame).
    void ApplyPendingLoad();
    /// Destroys every scene, the persistent one too (quitting).
    void DestroyAll();

private:
    struct Entry
    {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    const Entry* FindEntry(std::string_view name) const;

    std::vector<Entry> _entries;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::string _pending;
    std::shared_ptr<AsyncOperation> _pendingOperation;
};

/// A named builder of an object tree.
struct Template
{
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Runs the template under `parent` (null: a root of the active scene). The tree's OnCreate/OnEnable run before
/// this returns. keepWorld: the template's positions are world positions.
GameObject& Instantiate(const Template& prefab, GameObject* parent = nullptr, bool keepWorld = false);
/// Instantiate at a world position.
GameObject& Instantiate(const Template& prefab, Vector3 position, GameObject* parent = nullptr);

/// Deferred destruction at the end of the frame (or after `delay` seconds of game time).
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Behaviour* component, float delay = 0.0f);
/// Keeps a root object and its components across scene loads.
void KeepAcrossLoads(GameObject& object);

/// Makes an object in the active scene.
GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
/// The application's scene manager.
SceneManager& Scenes();

/// Opens a build batch: components added inside it are created together when the batch closes.
class BuildBatch
{
public:
    BuildBatch();
    ~BuildBatch();
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;
};
} // namespace Engine
