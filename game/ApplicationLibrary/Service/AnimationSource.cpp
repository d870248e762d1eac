/*
 * Flies pooled reward icons from a start position to a target. AnimateObject picks a canvas, takes
 * icons from the pool, gives each the sprite and size of the call and hands it to the method of
 * the chosen pattern. That method starts one tween for scale and one for movement, and may plan a
 * later change of the icon's place among its siblings. The end of the movement leads to
 * ReturnToPool, which frees the icon for another flight. Tween and timer closures keep handles and
 * check them, because the source, an icon or the target may be destroyed during the flight.
 */
#include "ApplicationLibrary/Service/AnimationSource.h"

#include <algorithm>

#include "ApplicationLibrary/Common/DelayedCallback.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/ObjectPools/GameObjectPool.h"

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

/// The arguments of one call, shared by its icons.
struct AnimationSource::Flight
{
    // One Flight serves all icons of a call, so the values that differ per icon, such as jitter
    // and scatter, are drawn inside the patterns.
    Vector3 startPos;
    Ref<GameObject> target;
    // Taken once at the call: a target that moves later does not bend the flight. The handle above
    // serves for reordering and for the target's own bump.
    Vector3 targetPos;
    float time;
    float delayBeforeOrdering;
    float delay;
    float durationMultiplier;
    float scaleUp;
    float scaleDown;
    Engine::Vector2 radius;
};

namespace
{
/// r of the patterns: a fresh number in [0, 0.2) per icon.
float LeadJitter() { return std::min(Engine::Random::Range(0.0f, 0.2f), 0.19999f); }

// Puts a scatter point on the plane z = 0, whatever depth the start position has.
Vector3 Flat(Vector3 v) { return {v.x, v.y, 0.0f}; }
} // namespace

AnimationSource::AnimationSource() = default;
AnimationSource::~AnimationSource() = default;

void AnimationSource::Setup(CodeBase::ApplicationLibrary::Common::MessengerKeys eventKey,
                            std::function<void()> onComponentInitialized)
{
    IAbstractService::Setup(eventKey, std::move(onComponentInitialized));
}

void AnimationSource::OnCreate()
{
    // A second call keeps the existing parent, under which idle icons may already lie.
    if (_poolTransform)
        return;
    Engine::Scene* scene = gameObject().scene();
    if (!scene)
        return;
    GameObject& pool = scene->CreateObject("RewardIconsPool", &gameObject());
    // Icons back in the pool stay out of sight under an inactive parent.
    pool.SetActive(false);
    _poolTransform = &pool;
}

void AnimationSource::OnDestroy()
{
    // ReturnToPool tests this pointer, so a landing after this point skips the step that frees the
    // icon.
    _objectsPool.reset();
    _callBacks.clear();
}

void AnimationSource::SetArrivalCallback(GameObject& icon, std::function<void()> callback)
{
    // Removes the icon's earlier callback, which keeps at most one per icon, and also clears out
    // entries whose icon has died.
    std::erase_if(_callBacks, [&icon](const auto& entry) { return !entry.first || entry.first.Get() == &icon; });
    _callBacks.emplace_back(&icon, std::move(callback));
}

GameObject* AnimationSource::ObtainIcon()
{
    // A free icon can have died with its parent (quitting); such handles are skipped.
    for (int attempt = 0; attempt < 64; ++attempt)
        if (GameObject* icon = _objectsPool->Obtain().Get())
            return icon;
    // The limit of 64 tries keeps a pool full of dead handles from holding the loop; AnimateObject
    // stops launching on null.
    return nullptr;
}

// The order matters: the tweens stop first, then the callback runs while the icon is still in
// place, and the icon is freed last. A callback that starts a new flight therefore cannot be
// handed this same icon.
void AnimationSource::ReturnToPool(GameObject& icon, bool runCallback)
{
    --_flyingCount;
    // The scale tween can still be running when the movement ends; left alive, it would go on
    // changing an icon that is idle or already in its next flight.
    Engine::Tweens::Kill(icon.transform());
    if (runCallback)
    {
        auto it = std::find_if(_callBacks.begin(), _callBacks.end(),
                               [&icon](const auto& entry) { return entry.first.Get() == &icon; });
        if (it != _callBacks.end() && it->second)
        {
            // A copy is run because the callback may call SetArrivalCallback, which changes the
            // list and could destroy the function while it executes. The entry itself is not
            // removed here.
            auto callback = it->second;
            callback();
        }
    }
    if (GameObject* pool = _poolTransform.Get())
        icon.SetParent(pool, true);
    if (_objectsPool)
        _objectsPool->Free(Ref<GameObject>(&icon));
}

// Moves the icon beside the target after a delay, at the target's sibling index plus the offset.
// Everything is looked up again when the timer fires, since the hierarchy may have changed
// meanwhile.
void AnimationSource::ReorderLater(float seconds, GameObject& icon, Transform& target, int siblingOffset)
{
    Ref<GameObject> iconRef(&icon);
    Ref<GameObject> targetRef(&target.gameObject());
    Ref<AnimationSource> self(this);
    auto reorder = [iconRef, targetRef, siblingOffset, self] {
        GameObject* i = iconRef.Get();
        GameObject* t = targetRef.Get();
        AnimationSource* source = self.Get();
        // An icon that already landed is back under the pool; it stays there.
        if (!i || !t || !source || (source->_poolTransform && i->parent() == source->_poolTransform.Get()))
            return;
        i->SetParent(t->parent(), true);
        // The index is read after the icon has joined the target's parent. A target at index 0
        // with offset -1 would give -1, which is raised to 0.
        i->SetSiblingIndex(std::max(0, t->GetSiblingIndex() + siblingOffset));
    };
    // The shared callback manager is preferred; without one, this component's own timer does the
    // job.
    if (auto* delayed = Core::Context::DelayedCallback())
        delayed->Invoke(seconds, CodeBase::ApplicationLibrary::Common::IDelayedCallbackManager::Callback(reorder));
    else
        Schedule("ReorderIcon", seconds, reorder);
}

void AnimationSource::AnimateObject(AnimationType animType, AnimateObjectType objectName, Vector3 startPos,
                                    Transform& target, float time, int64_t amount, float delayBeforeOrdering,
                                    float delay, float resizer, float durationMultiplier, float scaleUp,
                                    float scaleDown, Engine::Vector2 radius)
{
    // The pool is made once, with the template of the first kind asked for. Later calls may want
    // other kinds, which is why each icon gets its sprite set again below.
    if (!_objectsPool)
        _objectsPool = std::make_unique<GameObjectPool>(prefabsList.GetPrefab(objectName), 16, nullptr);

    // The dialogs canvas comes first, and any canvas in the target's scene is the fallback.
    // Without either, nothing is launched.
    GameObject* canvas = nullptr;
    if (auto* dialogs = Dialogs::CanvasDialogsController::Instance())
        canvas = &dialogs->gameObject();
    else if (Engine::Scene* scene = target.gameObject().scene())
        if (auto* any = scene->FindComponent<Engine::Ui::Canvas>())
            canvas = &any->gameObject();
    if (!canvas)
    {
        Engine::Log::Error("[AnimationSource] AnimateObject: the scene has no dialogs canvas to fly the icons on");
        return;
    }
    _mainCanvas = canvas;

    const int64_t count = std::min(maxAmount, amount);
    // From here on count is at least 1, which RunFlyToPoint needs for its division.
    if (count <= 0)
        return;
    const Flight flight{startPos, &target.gameObject(), target.position(), time,      delayBeforeOrdering,
                        delay,    durationMultiplier,   scaleUp,           scaleDown, radius};
    const std::string sprite = prefabsList.GetSprite(objectName).name;
    for (int64_t i = 0; i < count; ++i)
    {
        GameObject* icon = ObtainIcon();
        // Icons launched earlier in this loop keep flying.
        if (!icon)
            return;
        if (auto* image = icon->GetComponent<Engine::Ui::Image>())
            image->SetSprite(sprite);
        icon->SetActive(true);
        icon->transform().SetPosition(startPos);
        icon->SetParent(canvas, true);
        // Set again because the icon has just changed its parent; the flight must begin at
        // startPos under the canvas.
        icon->transform().SetPosition(startPos);
        if (auto* image = icon->GetComponent<Engine::Ui::Image>())
        {
            if (auto* rect = icon->GetComponent<Engine::Ui::RectTransform>())
            {
                Engine::Vector2 size = image->nativeSize();
                // A sprite of 100 by 80 with resizer 0.5 gives 50 by 40; one without a size falls
                // back to the square of _iconSize, by default 32 by 32 after the same resizer.
                if (size.x <= 0.0f || size.y <= 0.0f)
                    size = {prefabsList._iconSize, prefabsList._iconSize};
                rect->SetSizeDelta({size.x * resizer, size.y * resizer});
            }
        }
        // A reused icon still has the scale of its last flight. At zero it stays invisible until
        // its scale tween begins.
        icon->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        // Counted before the pattern starts, because the default branch calls ReturnToPool at once
        // and that counts down.
        ++_flyingCount;
        switch (animType)
        {
        case AnimationType::Circle:
            RunCircle(*icon, flight);
            break;
        case AnimationType::ScalableCircle:
            RunScalableCircle(*icon, flight);
            break;
        case AnimationType::SmallCircle:
            RunSmallCircle(*icon, flight);
            break;
        case AnimationType::CircleOld:
            RunCircleOld(*icon, flight);
            break;
        case AnimationType::FlyToPoint:
            RunFlyToPoint(*icon, flight, i, count);
            break;
        default:
            // No pattern: the icon goes straight back.
            ReturnToPool(*icon, false);
            break;
        }
    }
}

void AnimationSource::RunCircle(GameObject& icon, const Flight& f)
{
    Transform& t = icon.transform();
    const float m = f.durationMultiplier;
    const float r = LeadJitter();
    const Engine::Vector2 u = Engine::Random::InsideUnitCircle();
    const float lead = (r + f.delay) * m;

    // Scale and movement run as separate sequences side by side. Both name the transform as their
    // target, the same one ReturnToPool passes to Kill.
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(t, 1.5f, 0.5f * m).SetDelay(lead))
        .Append(Engine::Tweens::Scale(t, 0.5f, 1.1f * m))
        .SetTarget(Engine::TweenTarget::Of(t));

    Ref<AnimationSource> self(this);
    Ref<GameObject> iconRef(&icon);
    // The random point lies in the unit circle, so the icon strays at most 0.75 from the start.
    const Vector3 scatter = Flat(f.startPos + Vector3{0.75f * u.x, 0.75f * u.y, 0.0f});
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Move(t, scatter, 0.5f * m).SetEase(Engine::Ease::OutExpo).SetDelay(lead))
        .Append(Engine::Tweens::Move(t, f.targetPos, f.time * m).SetEase(Engine::Ease::InSine).SetDelay(f.delay * m))
        .OnComplete([self, iconRef] {
            if (AnimationSource* source = self.Get())
                if (GameObject* i = iconRef.Get())
                    source->ReturnToPool(*i, false);
        })
        .SetTarget(Engine::TweenTarget::Of(t));

    // Counted from the launch: in the example above, a delayBeforeOrdering of 0.5 gives 0.7 s,
    // just as the scatter ends.
    if (GameObject* target = f.target.Get())
        ReorderLater((r + f.delay + f.delayBeforeOrdering) * m, icon, target->transform(), 0);
}

// Here the icon becomes a child of the target at once, so no later reorder is planned. All
// durations are shares of the flight time and the multiplier plays no part: for time 1.5 the
// scaling takes 0.2 s and 0.4 s, the movement 0.3 s and 0.9 s, with the delays added.
void AnimationSource::RunScalableCircle(GameObject& icon, const Flight& f)
{
    Transform& t = icon.transform();
    GameObject* target = f.target.Get();
    if (target)
    {
        icon.SetParent(target, true);
        icon.SetSiblingIndex(target->GetSiblingIndex());
    }
    const float d = f.time;
    const float r = LeadJitter();
    const Engine::Vector2 u = Engine::Random::InsideUnitCircle();

    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(t, f.scaleUp, 0.4f * d / 3.0f).SetDelay(r + f.delay))
        .Append(Engine::Tweens::Scale(t, f.scaleDown, 0.4f * d * 2.0f / 3.0f))
        .SetTarget(Engine::TweenTarget::Of(t));

    Ref<AnimationSource> self(this);
    Ref<GameObject> iconRef(&icon);
    Ref<GameObject> targetRef = f.target;
    // A radius per axis allows an elliptic scatter, unlike the fixed circle of RunCircle.
    const Vector3 scatter = Flat(f.startPos + Vector3{f.radius.x * u.x, f.radius.y * u.y, 0.0f});
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Move(t, scatter, 0.2f * d).SetEase(Engine::Ease::OutExpo).SetDelay(r + f.delay))
        .Append(Engine::Tweens::Move(t, f.targetPos, 0.6f * d).SetEase(Engine::Ease::InSine).SetDelay(f.delay))
        .OnComplete([self, iconRef, targetRef] {
            if (AnimationSource* source = self.Get())
                if (GameObject* i = iconRef.Get())
                    source->ReturnToPool(*i, false);
            if (GameObject* slot = targetRef.Get())
            {
                // Icons land in quick succession. Ending the running bump first lets each landing
                // start its own, instead of two sequences pulling at the same scale; the last one
                // leaves the target at scale 1.
                Engine::Tweens::Kill(slot->transform());
                Engine::Tweens::NewSequence()
                    .Append(Engine::Tweens::Scale(slot->transform(), 1.2f, 0.1f))
                    .Append(Engine::Tweens::Scale(slot->transform(), 1.0f, 0.2f))
                    .SetTarget(Engine::TweenTarget::Of(slot->transform()));
            }
        })
        .SetTarget(Engine::TweenTarget::Of(t));
}

// A tighter scatter with fixed durations; the flight's time and multiplier are not used. Its
// landing runs the icon's arrival callback, which RunCircle and RunScalableCircle do not.
void AnimationSource::RunSmallCircle(GameObject& icon, const Flight& f)
{
    Transform& t = icon.transform();
    const float r = LeadJitter();
    const Engine::Vector2 u = Engine::Random::InsideUnitCircle();
    // Shrinks the random offset to between 0.3 and 0.6 of its length, so the icon stays within 0.6
    // of the start.
    const float q = std::min(Engine::Random::Range(0.3f, 0.6f), 0.59999f);

    // Scaling waits only for the delay, while the movement also waits for the jitter, so an icon
    // can begin to grow before it moves.
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(t, 0.8f, 0.5f).SetDelay(f.delay))
        .Append(Engine::Tweens::Scale(t, 0.5f, 0.5f))
        .SetTarget(Engine::TweenTarget::Of(t));

    Ref<AnimationSource> self(this);
    Ref<GameObject> iconRef(&icon);
    const Vector3 scatter = Flat(f.startPos + Vector3{u.x * q, u.y * q, 0.0f});
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Move(t, scatter, 0.5f).SetEase(Engine::Ease::OutExpo).SetDelay(r + f.delay))
        .Append(Engine::Tweens::Move(t, f.targetPos, 0.8f).SetEase(Engine::Ease::InSine).SetDelay(f.delay))
        .OnComplete([self, iconRef] {
            if (AnimationSource* source = self.Get())
                if (GameObject* i = iconRef.Get())
                    source->ReturnToPool(*i, true);
        })
        .SetTarget(Engine::TweenTarget::Of(t));

    // With delay 0.1 and jitter 0.1 this is at 0.9 s, shortly after the second leg starts at 0.8 s
    // and well before the landing at 1.6 s.
    if (GameObject* target = f.target.Get())
        ReorderLater(f.delay + 0.8f, icon, target->transform(), 0);
}

// The path of RunCircle with multiplier 1 and a fixed 1.1 s for the second leg, but with the
// arrival callback run at the end.
void AnimationSource::RunCircleOld(GameObject& icon, const Flight& f)
{
    Transform& t = icon.transform();
    const float r = LeadJitter();
    const Engine::Vector2 u = Engine::Random::InsideUnitCircle();
    const float lead = r + f.delay;

    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(t, 1.5f, 0.5f).SetDelay(lead))
        .Append(Engine::Tweens::Scale(t, 0.5f, 1.1f))
        .SetTarget(Engine::TweenTarget::Of(t));

    Ref<AnimationSource> self(this);
    Ref<GameObject> iconRef(&icon);
    const Vector3 scatter = Flat(f.startPos + Vector3{0.75f * u.x, 0.75f * u.y, 0.0f});
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Move(t, scatter, 0.5f).SetEase(Engine::Ease::OutExpo).SetDelay(lead))
        .Append(Engine::Tweens::Move(t, f.targetPos, 1.1f).SetEase(Engine::Ease::InSine).SetDelay(f.delay))
        .OnComplete([self, iconRef] {
            if (AnimationSource* source = self.Get())
                if (GameObject* i = iconRef.Get())
                    source->ReturnToPool(*i, true);
        })
        .SetTarget(Engine::TweenTarget::Of(t));

    // The landing comes at r + 2 * delay + 1.6, so the icon changes its place 0.4 s plus one delay
    // before it arrives.
    if (GameObject* target = f.target.Get())
        ReorderLater(r + f.delay + 1.2f, icon, target->transform(), 0);
}

// Sends the icons one after another in a single jump, without scatter. The index spreads their
// starts over the flight time: with time 1, count 4 and no delay they leave at 0, 0.25, 0.5 and
// 0.75 s.
void AnimationSource::RunFlyToPoint(GameObject& icon, const Flight& f, int64_t index, int64_t count)
{
    Transform& t = icon.transform();
    const float lead = f.time / static_cast<float>(count) * static_cast<float>(index) + f.delay;
    // Replaces the zero scale set by AnimateObject, so the icon is already visible while it waits
    // for its turn.
    t.SetLocalScale({0.7f, 0.7f, 0.7f});
    const float peak = std::min(Engine::Random::Range(1.5f, 2.0f), 1.99999f);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(t, peak, 0.75f * f.time).SetDelay(lead))
        .Append(Engine::Tweens::Scale(t, 0.2f, 0.25f * f.time).SetDelay(lead))
        .SetTarget(Engine::TweenTarget::Of(t));

    Ref<AnimationSource> self(this);
    Ref<GameObject> iconRef(&icon);
    Engine::Tweens::Jump(t, f.targetPos, -5.0f, 1, f.time).SetDelay(lead).OnComplete([self, iconRef] {
        if (AnimationSource* source = self.Get())
            if (GameObject* i = iconRef.Get())
                source->ReturnToPool(*i, true);
    });

    // Counted from the call and not from the icon's own start: time 1 gives 0.8 s, and times under
    // 0.2 are held at 0. The offset of -1 asks for the index one below the target's.
    if (GameObject* target = f.target.Get())
        ReorderLater(std::max(0.0f, f.time - 0.2f), icon, target->transform(), -1);
}
