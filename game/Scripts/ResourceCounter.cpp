/*
 * Keeps an on-screen number in step with a currency's balance. TargetValue floors the balance,
 * _cachedCount holds the settled figure and WriteText shows it. A broadcast redraws at once, while
 * an animated refresh drives _animatedValue with a tween and holds off plain refreshes through
 * _isRefreshAnimation until it completes or is killed. Counters enter a static registry in
 * OnCreate and leave it in OnDestroy, whereas listening follows enable and disable.
 */
#include "Scripts/ResourceCounter.h"

#include <cmath>
#include <cstdio>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Context.h"
#include "Scripts/UI/CanvasLocationController.h"
#include "Scripts/Utils/ResourcesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::ResourceType;

namespace
{
/// The heads-up canvas keeps the world points of the money and premium-money icons (the end of money pick-ups).
void LinkToCanvas(ResourceType type, Engine::Vector3 position)
{
    if (type == ResourceType::MONEY)
        CanvasLocationController::Own().MoneyCounter = position;
    else if (type == ResourceType::PREM_MONEY)
        CanvasLocationController::Own().PremMoneyCounter = position;
}
} // namespace

ResourceCounter::ResourceCounter(const ResourceCounterDef& def)
    : _resourceType(def.resourceType), _icon(def.icon), _bar(def.bar), _txtCounter(def.txtCounter),
      _addButton(def.addButton), _startScale(def.startScale), _maxScale(def.maxScale),
      _scaleAnimDuration(def.scaleAnimDuration), _useLocalCounter(def.useLocalCounter)
{
}

const std::map<ResourceType, MessengerKeys>& ResourceCounter::RefreshEvents()
{
    // The keys double as the list of accepted currencies: IsCurrency tests membership here, which
    // is what keeps the at() lookups in OnEnable and OnDisable from throwing.
    static const std::map<ResourceType, MessengerKeys> events = {
        {ResourceType::MONEY, MessengerKeys::REFRESH_COUNTER_MONEY},
        {ResourceType::PREM_MONEY, MessengerKeys::REFRESH_COUNTER_PREM_MONEY},
        {ResourceType::STARS, MessengerKeys::REFRESH_COUNTER_STARS},
        {ResourceType::DREAMS, MessengerKeys::REFRESH_COUNTER_DREAMS},
    };
    return events;
}

bool ResourceCounter::IsCurrency(ResourceType type) { return RefreshEvents().contains(type); }

ResourceCounter* ResourceCounter::GetCounterInstance(ResourceType type)
{
    auto it = _counterInstances.find(type);
    if (it == _counterInstances.end())
        return nullptr;
    auto& list = it->second;
    // OnCreate appends, so walking from the back meets the newest counter first; references whose
    // counter is gone yield null and are skipped.
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
        if (ResourceCounter* counter = entry->Get())
            return counter;
    return nullptr;
}

void ResourceCounter::RefreshAnimated(ResourceType type, float delay)
{
    if (!Engine::Application::Exists())
        return;
    Engine::Scene* scene = Engine::Application::Current().scenes().activeScene();
    if (!scene)
        return;
    // The scene is searched instead of the registry because the counter must be active, and the
    // registry also holds disabled ones.
    for (ResourceCounter* counter : scene->FindComponents<ResourceCounter>())
    {
        if (counter->_resourceType != type || !counter->isActiveAndEnabled())
            continue;
        if (delay > 0.0f)
            counter->RefreshAnimated(delay);
        else
            counter->RefreshAnimated();
        return;
    }
}

void ResourceCounter::ResetForTests() { _counterInstances.clear(); }

// ---- Lifecycle ----

void ResourceCounter::OnCreate()
{
    if (!IsCurrency(_resourceType))
    {
        Engine::Log::Error("[ResourceCounter] " + gameObject().name() + ": no counter for the resource type " +
                           Engine::EnumName(_resourceType));
        return;
    }
    auto& list = _counterInstances[_resourceType];
    // Dead references are dropped before the new one is added, so the list doesn't grow with
    // counters that are gone.
    std::erase_if(list, [](const Engine::Ref<ResourceCounter>& ref) { return !ref.IsAlive(); });
    list.emplace_back(this);
    // A target that was set earlier is kept; the icon is only the default.
    if (!_flyingResourcesTarget)
        if (Engine::Ui::Image* image = _icon.Get())
            _flyingResourcesTarget = &image->gameObject();
}

void ResourceCounter::OnEnable()
{
    // The _listening flag pairs each AddListener with one RemoveListener, so a broadcast can't
    // reach the same counter twice.
    if (!IsCurrency(_resourceType) || _listening)
        return;
    Messenger::AddListener(RefreshEvents().at(_resourceType),
                           Messenger::BroadcastHandler(this, &ResourceCounter::RefreshHandler));
    _listening = true;
}

void ResourceCounter::OnBegin()
{
    if (!IsCurrency(_resourceType))
        return;
    const double balance = std::floor(Utils::ResourcesUtils::GetResourceCount(_resourceType));
    // A local counter shows only what was gained since it began. With a balance of 120.7 it stores
    // 120 and shows 0; when the balance reaches 150.2, TargetValue gives 150 - 120 = 30.
    if (_useLocalCounter)
    {
        _startCount = balance;
        _cachedCount = 0.0;
    }
    else
    {
        _cachedCount = balance;
    }
    WriteText(_cachedCount);
    // The target's position is read when the timer fires, half a second later, not at this call.
    Schedule(SetLinkToCanvasTimer, 0.5f, [this] { SetLinkToCanvasIfNeed(); });
}

void ResourceCounter::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(RefreshEvents().at(_resourceType),
                              Messenger::BroadcastHandler(this, &ResourceCounter::RefreshHandler));
    _listening = false;
}

void ResourceCounter::OnDestroy()
{
    // The tween's callbacks capture this, so it must not outlive the component.
    if (_countTween.IsActive())
        _countTween.Kill();
    auto it = _counterInstances.find(_resourceType);
    if (it == _counterInstances.end())
        return;
    // An emptied list stays in the map; GetCounterInstance then finds no live entry and returns
    // null.
    std::erase_if(it->second,
                  [this](const Engine::Ref<ResourceCounter>& ref) { return !ref.IsAlive() || ref.Get() == this; });
}

// ---- Redraws ----

double ResourceCounter::TargetValue() const
{
    double value = std::floor(Utils::ResourcesUtils::GetResourceCount(_resourceType));
    if (_useLocalCounter)
        value -= _startCount;
    return value;
}

std::string ResourceCounter::WholeNumberText(double value)
{
    // Infinity and NaN have no whole-number text, so they show as zero.
    if (!std::isfinite(value))
        return "0";
    // Adding 0.0 turns a negative zero into zero, so no "-0" is shown.
    const double whole = std::trunc(value) + 0.0;
    // The largest double has 309 digits before the point, so the sign and the terminator fit as
    // well.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return buffer;
}

void ResourceCounter::WriteText(double value)
{
    if (Engine::Ui::Text* text = _txtCounter.Get())
        text->SetText(WholeNumberText(value));
}

void ResourceCounter::PlayPop()
{
    Engine::Ui::Image* image = _icon.Get();
    if (!image)
        return;
    Engine::Transform& iconTransform = image->transform();
    // A pop still running is killed and the scale reset, so that two sequences don't drive the
    // same icon and an interrupted pop doesn't leave it enlarged. The kill goes by target, which
    // is why the new sequence names the transform as its own.
    Engine::Tweens::Kill(iconTransform);
    iconTransform.SetLocalScale(_startScale);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(iconTransform, _maxScale, _scaleAnimDuration))
        .Append(Engine::Tweens::Scale(iconTransform, _startScale, _scaleAnimDuration))
        .SetTarget(Engine::TweenTarget::Of(iconTransform));
}

void ResourceCounter::Refresh()
{
    // A running count writes the text itself and would overwrite a plain redraw at its next step.
    if (_isRefreshAnimation || !IsCurrency(_resourceType))
        return;
    PlayPop();
    _cachedCount = TargetValue();
    WriteText(_cachedCount);
}

void ResourceCounter::RefreshAnimated(float delay)
{
    Schedule(RefreshAnimatedTimer, delay, [this] { RefreshAnimated(); });
}

void ResourceCounter::RefreshAnimated()
{
    if (!IsCurrency(_resourceType))
        return;
    PlayPop();
    const double endValue = TargetValue();
    // A count that is still running hands over from the value it shows, so the number never jumps back.
    double startValue = _cachedCount;
    if (_countTween.IsActive())
    {
        // If a count from 100 to 200 is interrupted while showing 140, the new one starts at 140,
        // not at the cached 100.
        startValue = _animatedValue;
        _countTween.Kill();
    }
    // Set after the kill above, because the old count's OnKill callback clears this flag.
    _isRefreshAnimation = true;
    _animatedValue = startValue;
    WriteText(startValue);
    // The kill callback goes through this reference because it may run when the counter is already
    // gone.
    Engine::Ref<ResourceCounter> self(this);
    _countTween = Engine::Tweens::To([this] { return _animatedValue; },
                                     [this](double value) {
                                         _animatedValue = value;
                                         WriteText(value);
                                     },
                                     endValue, RefreshAnimationDuration)
                      .SetEase(Engine::Ease::Linear)
                      .SetTarget(Engine::TweenTarget::Of(*this))
                      .OnComplete([this, endValue] {
                          _isRefreshAnimation = false;
                          // The cached figure moves only on completion, and the next count starts
                          // from it.
                          _cachedCount = endValue;
                          WriteText(endValue);
                      });
    // The callback compares its own copy of the handle with the current one, so a late kill of a
    // replaced count can't clear the flag of its successor.
    Engine::Tween handle = _countTween;
    // A count ended from outside (a kill by target) must not leave the counter deaf to plain refreshes.
    _countTween.OnKill([self, handle] {
        if (ResourceCounter* counter = self.Get())
            if (counter->_countTween == handle)
                counter->_isRefreshAnimation = false;
    });
}

// ---- Fading ----

void ResourceCounter::ForEachGraphic(const std::function<void(Engine::Ui::Graphic&)>& fn) const
{
    // Parts that are unset or already destroyed are skipped, so a counter may lack a bar or a
    // button.
    if (auto* image = _icon.Get())
        fn(*image);
    if (auto* text = _txtCounter.Get())
        fn(*text);
    if (auto* bar = _bar.Get())
        fn(*bar);
    if (auto* button = _addButton.Get())
    {
        // The button's target graphic is preferred; an Image on the button's own object is the
        // fallback.
        Engine::Ui::Graphic* graphic = button->targetGraphic();
        if (!graphic)
            graphic = button->gameObject().GetComponent<Engine::Ui::Image>();
        if (graphic)
            fn(*graphic);
    }
}

void ResourceCounter::Fade(float endValue)
{
    ForEachGraphic(
        [endValue](Engine::Ui::Graphic& graphic) { Engine::Tweens::Fade(graphic, endValue, FadingDuration); });
}

void ResourceCounter::QuickFade(bool isActive)
{
    const float alpha = isActive ? 1.0f : 0.0f;
    ForEachGraphic([alpha](Engine::Ui::Graphic& graphic) {
        // A fade still running would overwrite the alpha set next.
        Engine::Tweens::Kill(graphic);
        graphic.SetAlpha(alpha);
    });
}

// ---- Flying icons ----

Engine::Transform* ResourceCounter::FlyingResourcesTarget() const
{
    Engine::GameObject* target = _flyingResourcesTarget.Get();
    return target ? &target->transform() : nullptr;
}

void ResourceCounter::SetFlyingResourcesTarget(Engine::Transform* target)
{
    // Null clears the target, after which SetLinkToCanvasIfNeed stores nothing.
    _flyingResourcesTarget = target ? &target->gameObject() : nullptr;
}

void ResourceCounter::SetLinkToCanvasIfNeed()
{
    const SCENES_TYPE scene = Core::Context::SceneManager::CurrentScene();
    if (scene != SCENES_TYPE::HOME && scene != SCENES_TYPE::HALL)
        return;
    Engine::Transform* target = FlyingResourcesTarget();
    if (!target)
        return;
    // The canvas gets the position of this moment; if the target moves later, this must be called
    // again.
    LinkToCanvas(_resourceType, target->position());
}
