#pragma once
// One booster button of the panel: the icon, the owned count on a badge, the countdown under it and the accent
// ring while it can be used. A press spends one and runs the booster for its configured time.
#include <cstdint>
#include <optional>

#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Object.h"
#include "Scripts/Boosters/BoosterEntity.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Text;
} // namespace Ui
} // namespace Engine
class BoostersManager;
namespace Corvinth::Hexmoor::Library::View
{
class CountdownTimer;
}

class BoosterView : public Engine::Behaviour
{
public:
    /// The count of one kind as plain digits, following BoosterCounter::OnCountChanged.
    class BoosterCounterView
    {
    public:
        explicit BoosterCounterView(Engine::Ui::Text* countText = nullptr);
        void Initialize(BoosterType type);
        void Refresh(BoosterType type, int64_t newCount);
        void Unsubscribe();
        Engine::Ui::Text* CountText() const { return _countText.Get(); }

    private:
        Engine::Ref<Engine::Ui::Text> _countText;
        BoosterType _type = BoosterType::NONE;
        Engine::Delegate<void(BoosterType, int64_t)> _handler;
        bool _subscribed = false;
    };

    BoosterType Type() const { return _type; }
    void SetType(BoosterType type) { _type = type; }

    /// Keeps the entry (owned by the manager), refreshes the state and shows the count.
    void Initialize(BoostersManager& manager, BoosterEntity& entity);
    /// The panel is hidden: only remembers a booster found running, so that it still finishes once.
    void TrackRunning(BoostersManager& manager, BoosterEntity& entity);
    void OnClick();
    virtual void Execute();
    virtual void UpdateState();
    /// The booster's time is over: the button turns usable again when one is owned and, once per run, the
    /// finished key is broadcast.
    virtual void Finish();

    /// A run started here (or found at start) whose finish has not been announced yet.
    bool IsFinishPending() const { return _finishPending; }
    BoosterEntity* Entity() const;
    Engine::Ui::Button* Button() const { return _button.Get(); }
    Engine::GameObject* AccentRing() const { return _accentRing.Get(); }
    Corvinth::Hexmoor::Library::View::CountdownTimer* Timer() const { return _timer.Get(); }
    const std::optional<BoosterCounterView>& CounterView() const { return _boosterCounterView; }

    // ---- Scene data ----
    void SetButton(Engine::Ui::Button* button);
    void SetAccentRing(Engine::GameObject* ring);
    void SetTimer(Corvinth::Hexmoor::Library::View::CountdownTimer* timer);
    /// Without a counter view a press runs the booster at once, whatever the count.
    void SetCounterText(Engine::Ui::Text* countText);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUsable(bool usable);

    BoosterType _type = BoosterType::NONE;
    Engine::Ref<Engine::Ui::Button> _button;
    Engine::Ref<Corvinth::Hexmoor::Library::View::CountdownTimer> _timer;
    Engine::Ref<Engine::GameObject> _accentRing;
    std::optional<BoosterCounterView> _boosterCounterView;
    Engine::Ref<BoostersManager> _manager;
    bool _hasEntity = false;
    bool _finishPending = false;
    bool _listening = false;
};
