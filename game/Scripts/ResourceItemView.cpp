/*
 * Runs an icon item through one of two tweened lives: scattering and flying to a HUD counter, or
 * rising and fading in place. Both Setup overloads go through SetResource and then
 * SetupFearAnimation, in that order, because the flight reads _resourceType to choose its scale
 * and its counter. The running animation is held in _fearSeq, which is killed before a new one is
 * built and again in OnDestroy. The flight ends the item from its completion callback, while the
 * pop relies on a timed destroy scheduled before its animation starts.
 */
#include "Scripts/ResourceItemView.h"

#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SpriteCatalogue.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/Core/Context.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/GlobalConfig.h"

using Utils::ResourceType;

namespace
{
const Setups::GlobalConfig& Config() { return Setups::GlobalConfig::Current(); }
} // namespace

Engine::Template ResourceItemView::MakeTemplate(float disappearingTime, const std::string& sortingLayer)
{
    // Both arguments are captured by value because the lambda is kept in the template and runs
    // after this call has returned.
    return Engine::Template{"ResourceItem", [disappearingTime, sortingLayer](Engine::GameObject& root) {
                                auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite(ResourceSprite(ResourceType::MONEY));
                                sprite.SetSortingLayerName(sortingLayer);
                                sprite.SetSortingOrder(50);
                                root.AddComponent<ResourceItemView>().SetDisappearingTime(disappearingTime);
                            }};
}

void ResourceItemView::SetupFlyingItem(Engine::GameObject& item, Engine::Vector3 start, Engine::Vector3 end,
                                       ResourceType type, float delay)
{
    // An object without the component is left untouched. The empty layer name keeps the sorting
    // layer the template has set.
    if (auto* view = item.GetComponent<ResourceItemView>())
        view->Setup(AnimationType::APPEAR_FLY_TO_COUNTER, start, end, std::string(), type, delay);
}

std::string ResourceItemView::ResourceSprite(ResourceType type)
{
    // No entry, or no container in the scene: the item shows nothing.
    const Engine::SpriteRef* icon = UISpriteContainer::GetResourceIcon(type);
    return icon ? icon->name : std::string();
}

void ResourceItemView::OnCreate()
{
    if (!_spriteRenderer)
        _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void ResourceItemView::SetResource(ResourceType type)
{
    _resourceType = type;
    // Covers a call that arrives before OnCreate has filled the reference.
    if (!_spriteRenderer)
        _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get())
        sprite->SetSprite(ResourceSprite(type));
}

void ResourceItemView::Setup(AnimationType animationType, Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                             const std::string& sortingLayer, ResourceType resourceType, float delay)
{
    SetResource(resourceType);
    SetupFearAnimation(animationType, startPosition, endPosition, sortingLayer, delay);
}

void ResourceItemView::Setup(Engine::Vector3 startPosition, ResourceType resourceType)
{
    // The lifetime is fixed here, so SetDisappearingTime and SetDelay must come before this call.
    // With the defaults of 0.2 and 0.5 the item lives 0.7 seconds longer than its rise, since the
    // pop's tweens do not wait for _delay.
    Engine::Destroy(&gameObject(), Config().spawnMoneySpeed + _disappearingTime + _delay);
    SetResource(resourceType);
    SetupFearAnimation(AnimationType::SIMPLE_DISAPPEARING, startPosition, startPosition, std::string(), 0.0f);
}

void ResourceItemView::DestroySelf()
{
    // Skips the request when destruction is already under way, so the landing callback cannot ask
    // for it twice.
    if (!gameObject().IsDestroying())
        Engine::Destroy(&gameObject());
}

void ResourceItemView::SetupFearAnimation(AnimationType animationType, Engine::Vector3 startPosition,
                                          Engine::Vector3 endPosition, const std::string& sortingLayer, float delay)
{
    (void)endPosition;
    _startPosition = startPosition;
    Engine::Transform& self = transform();
    self.SetLocalPosition(startPosition);
    Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    if (sprite && !sortingLayer.empty())
        sprite->SetSortingLayerName(sortingLayer);
    // A repeated Setup would otherwise leave two sequences moving the same transform.
    if (_fearSeq.IsActive())
        _fearSeq.Kill();

    if (animationType == AnimationType::APPEAR_FLY_TO_COUNTER)
    {
        // Every scale of the flight is multiplied by this factor: DREAMS swells to 1.4 * 1.5 = 2.1
        // and lands at 0.85 * 1.5 = 1.275, the others at 1.4 and 0.85.
        const float a = _resourceType == ResourceType::DREAMS ? 1.5f : 1.0f;
        self.SetLocalScale({a, a, 0.0f});
        const float dx = Engine::Random::Range(-ScatterRange, ScatterRange);
        const float dy = Engine::Random::Range(-ScatterRange, ScatterRange);
        // A start at x = 2 scatters to somewhere between 1.4 and 2.6. The scatter point has z = 0,
        // and the flight later brings z back to the start's value.
        const Engine::Vector3 scatter{startPosition.x + dx, startPosition.y + dy, 0.0f};

        // The completion callback holds this reference rather than a raw pointer, so it can tell
        // when the item has gone.
        Engine::Ref<ResourceItemView> ref(this);
        _fearSeq = Engine::Tweens::NewSequence();
        // Two separate waits apply: the member _delay before the scatter and the parameter delay
        // before the flight. With the default _delay the item lives 0.5 + 0.4 + delay + 1.1
        // seconds, or 2.0 plus delay. Each Join runs alongside the Append before it.
        _fearSeq.AppendInterval(_delay)
            .Append(Engine::Tweens::Move(self, scatter, ScatterDuration))
            .Join(Engine::Tweens::Scale(self, Engine::Vector3{1.4f * a, 1.4f * a, 0.0f}, ScatterDuration));
        ResourceCounter* counter = ResourceCounter::GetCounterInstance(_resourceType);
        Engine::Transform* target = counter ? counter->FlyingResourcesTarget() : nullptr;
        if (target)
        {
            // The target is sampled once, when the sequence is built, so a counter that moves
            // afterwards is not followed.
            const Engine::Vector3 end = target->position();
            _fearSeq.AppendInterval(delay)
                .Append(Engine::Tweens::Move(self, {end.x, end.y, startPosition.z}, FlyDuration)
                            .SetEase(Engine::Ease::OutQuad))
                .Join(Engine::Tweens::Scale(self, Engine::Vector3{0.85f * a, 0.85f * a, 0.0f}, 0.2f));
        }
        // Landed on the counter (or, with no counter to fly to, scattered): the item is done.
        _fearSeq.OnComplete([ref] {
            if (ResourceItemView* view = ref.Get())
                view->DestroySelf();
        });
        // Ties the sequence to the transform, the same object OnDestroy hands to Tweens::Kill.
        _fearSeq.SetTarget(Engine::TweenTarget::Of(self));
        return;
    }

    const Setups::GlobalConfig& config = Config();
    _fearSeq = Engine::Tweens::NewSequence();
    // The rise is even, but the InQuint fade stays almost invisible at first: halfway through only
    // 0.5^5, about 3%, of the colour change is done. Both take spawnMoneySpeed, which is therefore
    // a duration in seconds.
    _fearSeq.Append(Engine::Tweens::MoveY(self, startPosition.y + config.spawnMoneyHeight, config.spawnMoneySpeed)
                        .SetEase(Engine::Ease::Linear));
    if (sprite)
        _fearSeq.Join(Engine::Tweens::ColorTo(*sprite, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, config.spawnMoneySpeed)
                          .SetEase(Engine::Ease::InQuint));
    _fearSeq.SetTarget(Engine::TweenTarget::Of(self));
}

void ResourceItemView::OnDestroy()
{
    // Tweens on the transform and on the sprite are killed separately, then the sequence itself,
    // so that none goes on writing to an object being destroyed.
    Engine::Tweens::Kill(transform());
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get())
        Engine::Tweens::Kill(*sprite);
    if (_fearSeq.IsActive())
        _fearSeq.Kill();
}
