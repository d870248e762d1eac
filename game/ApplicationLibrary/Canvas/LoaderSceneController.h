#pragma once
// The loading screen: fears fly from spawn points to the hand, the world-space label shows the version, and
// the sound hint blinks. The fear pool, the fears and the hint's tween die with the screen.
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"

namespace Engine
{
class WorldText;
namespace Ui
{
class CanvasGroup;
}
} // namespace Engine
class GameObjectPool;

class LoaderSceneController : public Engine::Behaviour
{
public:
    /// Name of the repeating spawn.
    static constexpr const char* SpawnFearTimer = "SpawnFear";
    /// Seconds of game time before the first fear, then between fears.
    static constexpr float FirstFearDelay = 0.5f;
    static constexpr float FearPeriod = 0.2f;

    LoaderSceneController();
    ~LoaderSceneController() override;

    /// A fear from the pool, placed at a random start point (never the last one) and sent to the end point.
    void SpawnFear();
    /// Hands a fear back to the pool. It stays active where it is; the next spawn reuses it.
    void DestroyFear(Engine::GameObject& fear);

    Engine::Ref<Engine::GameObject> _fearEndPoint;
    std::vector<Engine::Ref<Engine::GameObject>> _fearStartPoint;
    Engine::Template _objFear;
    Engine::Ref<Engine::WorldText> _appVersionText;
    Engine::Ref<Engine::Ui::CanvasGroup> _soundOnCanvasGroup;

    GameObjectPool* fearsPool() const { return _fearsPool.get(); }
    const Engine::Sequence& cachedSequence() const { return _cachedSequence; }

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    std::unique_ptr<GameObjectPool> _fearsPool;
    Engine::Sequence _cachedSequence;
};
