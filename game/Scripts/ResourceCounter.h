#pragma once
// The HUD counter of one currency: an icon, a bar, a number and an optional add button. It redraws itself when
// its currency's refresh key is broadcast, counts up to a new balance in one second, fades, and its icon is the
// landing point of the currency icons that fly to the HUD.
//
// Registry: every live counter of a currency is remembered; GetCounterInstance answers the newest one still
// alive, so a second counter takes over while it lives and hands the registration back when it dies.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"
#include "Scripts/Utils/ResourceType.h"

namespace Engine::Ui
{
class Graphic;
class Image;
class Text;
class Button;
} // namespace Engine::Ui

/// What a scene builder hands a counter (the editor fields).
struct ResourceCounterDef
{
    Utils::ResourceType resourceType = Utils::ResourceType::MONEY;
    Engine::Ui::Image* icon = nullptr;
    Engine::Ui::Image* bar = nullptr;
    Engine::Ui::Text* txtCounter = nullptr;
    Engine::Ui::Button* addButton = nullptr;
    bool useLocalCounter = false;
    Engine::Vector3 startScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 maxScale{1.1f, 1.1f, 1.1f};
    float scaleAnimDuration = 0.1f;
};

class ResourceCounter : public Engine::Behaviour
{
public:
    /// Length of the animated count, seconds.
    static constexpr float RefreshAnimationDuration = 1.0f;
    /// Length of Fade, seconds.
    static constexpr float FadingDuration = 1.0f;
    /// Name of the delayed animated refresh.
    static constexpr const char* RefreshAnimatedTimer = "RefreshAnimated";
    static constexpr const char* SetLinkToCanvasTimer = "SetLinkToCanvasIfNeed";

    explicit ResourceCounter(const ResourceCounterDef& def = {});

    /// The registered counter of that currency (the newest live one), or null.
    static ResourceCounter* GetCounterInstance(Utils::ResourceType type);
    /// The first active counter of that currency in the active scene runs RefreshAnimated() after `delay`
    /// seconds (a named delayed call) when delay > 0, else at once; without one nothing happens.
    static void RefreshAnimated(Utils::ResourceType type, float delay);
    /// The refresh key of each currency.
    static const std::map<Utils::ResourceType, CodeBase::ApplicationLibrary::Common::MessengerKeys>& RefreshEvents();

    /// RefreshAnimated() after `delay` seconds of game time (named "RefreshAnimated").
    void RefreshAnimated(float delay);
    /// Pop of the icon, then the number counts from the shown value to the balance over one second.
    void RefreshAnimated();
    /// Pop of the icon and the balance at once; dropped while an animated count runs.
    void Refresh();
    /// Icon, number, bar and the add button's image fade to `endValue` alpha over FadingDuration.
    void Fade(float endValue);
    /// The same at once, to 1 (active) or 0.
    void QuickFade(bool isActive);
    void Show() { Fade(1.0f); }
    void Hide() { Fade(0.0f); }
    /// In the attack scene and the hall: stores the icon's world position as the heads-up canvas's point of
    /// this currency (money or premium money).
    void SetLinkToCanvasIfNeed();

    /// Where flying icons land (the icon's transform unless changed).
    Engine::Transform* FlyingResourcesTarget() const;
    void SetFlyingResourcesTarget(Engine::Transform* target);

    Utils::ResourceType resourceType() const { return _resourceType; }
    bool useLocalCounter() const { return _useLocalCounter; }
    double startCount() const { return _startCount; }
    double cachedCount() const { return _cachedCount; }
    bool isRefreshAnimation() const { return _isRefreshAnimation; }
    Engine::Ui::Text* txtCounter() const { return _txtCounter.Get(); }
    Engine::Ui::Image* icon() const { return _icon.Get(); }
    Engine::Ui::Button* addButton() const { return _addButton.Get(); }

    /// The whole-number text of a value (truncated towards zero), for any size of value.
    static std::string WholeNumberText(double value);

    static void ResetForTests();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool IsCurrency(Utils::ResourceType type);
    void RefreshHandler() { Refresh(); }
    void PlayPop();
    double TargetValue() const;
    void WriteText(double value);
    void ForEachGraphic(const std::function<void(Engine::Ui::Graphic&)>& fn) const;

    static inline std::map<Utils::ResourceType, std::vector<Engine::Ref<ResourceCounter>>> _counterInstances;

    Utils::ResourceType _resourceType;
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::Ref<Engine::Ui::Image> _bar;
    Engine::Ref<Engine::Ui::Text> _txtCounter;
    Engine::Ref<Engine::Ui::Button> _addButton;
    Engine::Vector3 _startScale;
    Engine::Vector3 _maxScale;
    float _scaleAnimDuration;
    bool _useLocalCounter;
    double _startCount = 0.0;
    bool _isRefreshAnimation = false;
    double _cachedCount = 0.0;
    /// The value the running count shows.
    double _animatedValue = 0.0;
    Engine::Tween _countTween;
    Engine::Ref<Engine::GameObject> _flyingResourcesTarget;
    bool _listening = false;
};
