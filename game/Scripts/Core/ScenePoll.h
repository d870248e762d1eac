#pragma once
// Autoplay's watch for one kind of component in the active scene. A whole-scene search costs a pass over every
// component, too much for every frame: the component found is kept while it stays active, and while there is
// none the scene is searched again only every `Interval` seconds.
#include "Engine/Application.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Core
{
template <class T> class ScenePoll
{
public:
    /// Seconds between two searches while there is nothing to find.
    static constexpr float Interval = 0.1f;

    /// The component of the active scene, found now or by an earlier search; null when there is none.
    T* Get(float unscaledDelta)
    {
        Engine::Scene* scene = Engine::Application::Current().scenes().activeScene();
        _sinceSearch += unscaledDelta;
        T* kept = _found.Get();
        if (kept && scene == _scene && kept->isActiveAndEnabled())
            return kept;
        if (scene == _scene && _sinceSearch < Interval)
            return nullptr;
        _scene = scene;
        _sinceSearch = 0.0f;
        T* found = scene ? scene->FindComponent<T>() : nullptr;
        _found = Engine::Ref<T>(found);
        return found;
    }

private:
    Engine::Ref<T> _found;
    const Engine::Scene* _scene = nullptr;
    float _sinceSearch = Interval;
};
} // namespace Core
