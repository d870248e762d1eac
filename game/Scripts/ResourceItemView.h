#pragma once
// A currency icon flying from the city to its HUD counter, or a money pop rising and fading over a hit house.
// Every item ends by itself: the flight destroys the item when it lands on the counter (or, with no counter of
// its currency, after scattering), and the pop is destroyed once it has faded.
#include <cstdint>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Scripts/Utils/ResourceType.h"

namespace Engine
{
class SpriteRenderer;
}

#define NH_RESOURCE_ITEM_VIEW_ANIMATION_TYPE(X) X(SIMPLE_DISAPPEARING, 0) X(APPEAR_FLY_TO_COUNTER, 1)
NH_ENUM(ResourceItemViewAnimationType, int32_t, NH_RESOURCE_ITEM_VIEW_ANIMATION_TYPE)

class ResourceItemView : public Engine::Behaviour
{
public:
    using AnimationType = ResourceItemViewAnimationType;

    /// Seconds of flight to the counter (after the scatter and the per-item delay).
    static constexpr float FlyDuration = 1.1f;
    static constexpr float ScatterDuration = 0.4f;
    static constexpr float ScatterRange = 0.6f;

    /// The item template: a sprite and this component. `disappearingTime` is the extra life of a money pop.
    static Engine::Template MakeTemplate(float disappearingTime = 0.2f, const std::string& sortingLayer = "UIScene");
    /// The scene controller's set-up of a flying item (item, start, end, currency, delay): APPEAR_FLY_TO_COUNTER.
    static void SetupFlyingItem(Engine::GameObject& item, Engine::Vector3 start, Engine::Vector3 end,
                                Utils::ResourceType type, float delay);

    void Setup(AnimationType animationType, Engine::Vector3 startPosition, Engine::Vector3 endPosition,
               const std::string& sortingLayer, Utils::ResourceType resourceType, float delay);
    /// The money pop: destroys the item after spawnMoneySpeed + _disappearingTime + _delay seconds.
    void Setup(Engine::Vector3 startPosition, Utils::ResourceType resourceType);
    /// `_endPosition` is not used: the flight ends on the registered counter of the item's currency.
    void SetupFearAnimation(AnimationType animationType, Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                            const std::string& sortingLayer, float delay);

    /// The sprite of a currency's icon: the UI catalogue's when the sprite catalogue can draw it, else ours.
    static std::string ResourceSprite(Utils::ResourceType type);

    Utils::ResourceType resourceType() const { return _resourceType; }
    float disappearingTime() const { return _disappearingTime; }
    void SetDisappearingTime(float value) { _disappearingTime = value; }
    float delay() const { return _delay; }
    void SetDelay(float value) { _delay = value; }
    Engine::Vector3 startPosition() const { return _startPosition; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetResource(Utils::ResourceType type);
    void DestroySelf();

    float _disappearingTime = 0.2f;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Utils::ResourceType _resourceType = Utils::ResourceType::MONEY;
    Engine::Vector3 _startPosition{};
    float _delay = 0.5f;
    Engine::Sequence _fearSeq;
};
