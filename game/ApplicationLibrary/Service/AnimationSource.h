#pragma once
// Flies reward icons from where a reward was shown into the counter (or booster slot) that receives it. It lives
// on the long-lived context object; its icon pool outlives scenes. It only moves pictures: the caller credits the
// value and asks the counter to count up, timed to the flight. Every icon that lands goes back to the pool, so
// nothing piles up on the counter.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ApplicationLibrary/Service/AnimateObjectType.h"
#include "ApplicationLibrary/Service/AnimatingPrefabs.h"
#include "ApplicationLibrary/Service/AnimationType.h"
#include "ApplicationLibrary/Service/IAbstractService.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

class GameObjectPool;

class AnimationSource : public CodeBase::ApplicationLibrary::Service::IAbstractService
{
public:
    AnimationSource();
    ~AnimationSource() override;

    void Setup(CodeBase::ApplicationLibrary::Common::MessengerKeys eventKey,
               std::function<void()> onComponentInitialized) override;

    /// Starts `amount` icons (at most maxAmount) of `objectName` flying from `startPos` (world) to `target` in
    /// the pattern `animType`. The target's position is taken now. Nothing is reported back.
    void AnimateObject(AnimationType animType, AnimateObjectType objectName, Engine::Vector3 startPos,
                       Engine::Transform& target, float time, int64_t amount, float delayBeforeOrdering, float delay,
                       float resizer, float durationMultiplier, float scaleUp, float scaleDown, Engine::Vector2 radius);

    /// Parent of the icons that are back in the pool (kept out of sight).
    Engine::GameObject* PoolTransform() const { return _poolTransform.Get(); }
    void SetPoolTransform(Engine::GameObject* pool) { _poolTransform = pool; }
    AnimatingPrefabs prefabsList;
    int64_t maxAmount = 8;
    /// An action run when a given icon lands (FlyToPoint, SmallCircle and CircleOld).
    void SetArrivalCallback(Engine::GameObject& icon, std::function<void()> callback);

    /// Icons flying now.
    int flyingCount() const { return _flyingCount; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Flight;
    Engine::GameObject* ObtainIcon();
    void ReturnToPool(Engine::GameObject& icon, bool runCallback);
    void ReorderLater(float seconds, Engine::GameObject& icon, Engine::Transform& target, int siblingOffset);
    void RunCircle(Engine::GameObject& icon, const Flight& flight);
    void RunScalableCircle(Engine::GameObject& icon, const Flight& flight);
    void RunSmallCircle(Engine::GameObject& icon, const Flight& flight);
    void RunCircleOld(Engine::GameObject& icon, const Flight& flight);
    void RunFlyToPoint(Engine::GameObject& icon, const Flight& flight, int64_t index, int64_t count);

    Engine::Ref<Engine::GameObject> _poolTransform;
    Engine::Ref<Engine::GameObject> _mainCanvas;
    std::unique_ptr<GameObjectPool> _objectsPool;
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, std::function<void()>>> _callBacks;
    int _flyingCount = 0;
};
