/*
 * Switches a house's window lights off as damage grows and plays a short blink on request. Damage
 * arrives as a dark share and is turned into steps, each darkening a larger part of the window
 * list. A blink remembers the lights it put out and relights just those, and step updates are
 * ignored until it completes. Its end starts a cooldown during which a further blink request is
 * answered at once with its callback.
 */
#include "Scripts/City/HousesWindowsController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Scripts/City/HouseLayerOrderFixer.h"
#include "Scripts/Entities/Lantern.h"
#include "Scripts/Setups/BuildingWindowsConfig.h"

void HousesWindowsController::SetConfig(std::shared_ptr<const Setups::BuildingWindowsConfig> config)
{
    _config = std::move(config);
    ComputeWindowsInStep();
}

// Null entries are dropped here, so the window count used for the steps covers real objects. The
// step size is recomputed in both setters, which lets them be called in either order.
void HousesWindowsController::SetWindows(std::vector<Engine::GameObject*> windows, Engine::GameObject* windowsBlocks)
{
    _windows.clear();
    for (auto* window : windows)
        if (window)
            _windows.emplace_back(window);
    _windowsBlocks = Engine::Ref<Engine::GameObject>(windowsBlocks);
    _blinkingWindows.reserve(_windows.size());
    ComputeWindowsInStep();
}

void HousesWindowsController::OnCreate() { ComputeWindowsInStep(); }

void HousesWindowsController::OnDestroy() { _blinkSequence.Kill(); }

void HousesWindowsController::ComputeWindowsInStep()
{
    // Truncation rounds the step down: a step share of 0.25 over 10 windows gives 2 windows per
    // step.
    if (_config)
        _windowsInStep = static_cast<int>(std::trunc(_config->StepPercents() * static_cast<float>(_windows.size())));
}

int HousesWindowsController::LitWindowsCount() const
{
    int lit = 0;
    for (const auto& window : _windows)
        if (auto* w = window.Get(); w && w->activeSelf())
            ++lit;
    return lit;
}

bool HousesWindowsController::BlocksShown() const
{
    auto* blocks = _windowsBlocks.Get();
    return blocks && blocks->activeSelf();
}

void HousesWindowsController::UpdateWindowsLight(float hidingWindowsPercent, bool withBlocks, bool onStart)
{
    // A change made in the dark phase would be undone when BlinkOn relights its stored windows, so
    // the update is dropped.
    if (_isBlinking)
        return;
    float p = hidingWindowsPercent;
    // The negated test also catches NaN, which fails both comparisons and becomes fully dark.
    if (!(p >= 0.0f && p <= 1.0f))
        p = 1.0f;
    if (!_config)
    {
        UpdateWindowsArray(static_cast<int>(std::trunc(p * static_cast<float>(_windows.size()))), onStart);
        return;
    }
    // Full darkness skips the steps and raises no OnTurnOffWindowLight; withBlocks matters on this
    // path alone.
    if (p >= 1.0f)
    {
        TurnOffAllWindows(withBlocks);
        return;
    }
    // With a step share of 0.25, 10 windows and step 1, a share of 0.6 darkens 2 windows and moves
    // to step 2. A second call with 0.6 passes the 0.5 threshold and asks for 4; a third needs
    // 0.75 and does nothing.
    if (p >= _config->StepPercents() * static_cast<float>(_currentStep))
    {
        UpdateWindowsArray(_currentStep * _windowsInStep, onStart);
        ++_currentStep;
    }
}

void HousesWindowsController::UpdateWindowsArray(int hidingWindowsCount, bool onStart)
{
    if (_config && _config->NeedRandomization())
        ShuffleWindowsArray();
    // The count is a total from the front of the list, not an addition to the windows already
    // dark. It is clamped to the list size because it serves as an index bound.
    const int count = std::min(std::max(hidingWindowsCount, 0), static_cast<int>(_windows.size()));
    for (int i = 0; i < count; ++i)
    {
        auto* window = _windows[static_cast<size_t>(i)].Get();
        if (!window)
            continue;
        const bool wasLit = window->activeSelf();
        window->SetActive(false);
        if (wasLit && !onStart)
            OnTurnOffWindowLight.Invoke();
    }
    if (LitWindowsCount() == 0)
        SetWindowBlockState(true);
}

void HousesWindowsController::BlinkIfPossible(TweenCallback onComplete)
{
    if (_isBlinking)
        return;
    // Without a config the chance is false, so the code below the early return can read the config
    // freely.
    const bool chance = _config && Engine::Random::Value() <= _config->chanceBlinkHouseWindows;
    if (!_cooldownExpired || !chance)
    {
        if (onComplete)
            onComplete();
        return;
    }
    _blinkSequence.Kill();
    _isBlinking = true;
    _cooldownExpired = false;
    // The callbacks hold a weak reference and do nothing once the controller is gone.
    Engine::Ref<HousesWindowsController> self(this);
    auto off = [self] {
        if (auto* s = self.Get())
            s->BlinkOff();
    };
    auto on = [self] {
        if (auto* s = self.Get())
            s->BlinkOn();
    };
    _blinkSequence = Engine::Tweens::NewSequence();
    _blinkSequence.AppendCallback(off)
        .AppendInterval(BlinkDuration)
        .AppendCallback(on)
        .AppendInterval(_config->timeBetweenBlink);
    // At least one loop is played even for a zero count. Three blinks with 0.2 s between them last
    // 3 x (0.1 + 0.2) = 0.9 s.
    _blinkSequence.SetLoops(std::max(1, static_cast<int>(_config->countBlink)), Engine::LoopType::Restart)
        .SetTarget(Engine::TweenTarget::Of(transform()))
        .OnComplete([self, done = std::move(onComplete)] {
            if (auto* s = self.Get())
                s->OnBlinkCompleted(done);
        });
}

void HousesWindowsController::BlinkOff()
{
    for (const auto& ref : _windows)
    {
        auto* window = ref.Get();
        // Windows already dark from damage are left out of the list, so BlinkOn cannot relight
        // them.
        if (!window || !window->activeSelf())
            continue;
        window->SetActive(false);
        _blinkingWindows.push_back(ref);
    }
}

void HousesWindowsController::BlinkOn()
{
    for (const auto& ref : _blinkingWindows)
        if (auto* window = ref.Get())
            window->SetActive(true);
    _blinkingWindows.clear();
}

void HousesWindowsController::OnBlinkCompleted(const TweenCallback& onComplete)
{
    // Relighting again does nothing when the last loop has already emptied the list. The blinking
    // flag is cleared before the callback, so step updates work again inside it.
    BlinkOn();
    _isBlinking = false;
    _cooldownExpired = false;
    const float cooldown = _config ? _config->cooldownBlinkWindows : 0.0f;
    Schedule("CooldownExpired", cooldown, [this] { CooldownExpired(); });
    if (onComplete)
        onComplete();
}

void HousesWindowsController::TurnOffAllWindows(bool setBlocks)
{
    for (const auto& ref : _windows)
        if (auto* window = ref.Get())
            window->SetActive(false);
    if (setBlocks)
        SetWindowBlockState(true);
}

void HousesWindowsController::TurnOnAllWindows()
{
    for (const auto& ref : _windows)
        if (auto* window = ref.Get())
            window->SetActive(true);
}

void HousesWindowsController::TurnOnAllWindows(bool removeBlocks)
{
    TurnOnAllWindows();
    if (removeBlocks)
        SetWindowBlockState(false);
}

void HousesWindowsController::SetWindowBlockState(bool isBlockActive)
{
    if (auto* blocks = _windowsBlocks.Get())
        blocks->SetActive(isBlockActive);
}

void HousesWindowsController::ShuffleWindowsArray()
{
    const int count = static_cast<int>(_windows.size());
    std::vector<std::pair<int, Engine::Ref<Engine::GameObject>>> keyed;
    keyed.reserve(_windows.size());
    for (const auto& window : _windows)
        keyed.emplace_back(Engine::Random::Range(0, count), window);
    // Equal keys are possible, and the stable sort leaves such windows in their former order: keys
    // 2, 0, 2 give second, first, third.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        _windows[i] = keyed[i].second;
}

void HousesWindowsController::FixLayerOrders(Engine::SpriteRenderer& house, Lantern* lanterns)
{
    std::vector<Engine::GameObject*> windows;
    for (const auto& ref : _windows)
        if (auto* window = ref.Get())
            windows.push_back(window);
    HouseLayerOrderFixer::FixLayerOrders(house, windows, _windowsBlocks.Get(),
                                         lanterns ? &lanterns->gameObject() : nullptr, 5);
}
