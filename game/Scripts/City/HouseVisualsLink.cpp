/*
 * Translates the events of a house into changes of its optional visuals. OnCreate finds the
 * HouseController on the same object, shows the starting state and subscribes to four house
 * events, which OnDestroy releases. The windows' light-off event is handled apart, joined in
 * OnEnable and left in OnDisable, and makes the house spawn an inhabitant. Windows receive the
 * share of lost HP and the bar the share that remains, both read from the house when needed.
 * Windows controller and bar should be set on the house before this component is created, since
 * the starting look asks for them then.
 */
#include "Scripts/City/HouseVisualsLink.h"

#include "Engine/GameObject.h"
#include "Scripts/City/BuildingRendererModule.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HousesWindowsController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/City/VisitorsController.h"
#include "Scripts/Entities/BlinkingObject.h"

namespace
{
/// The house's light: a lantern, a group of lanterns or a garland.
BlinkingObject* LanternOf(HouseController& house)
{
    return house.gameObject().GetComponentInChildren<BlinkingObject>(true);
}
VisitorsController* VisitorsOf(HouseController& house)
{
    return house.gameObject().GetComponentInChildren<VisitorsController>(true);
}

// 0 at full HP and 1 at none: 75 of 100 HP gives 0.25. A maximum of zero or less yields 1, so such
// a house is dark and its bar empty.
float DarkShare(const HouseController& house)
{
    const double maxHP = house.GetMaxHP();
    return maxHP > 0.0 ? static_cast<float>(1.0 - house.GetHP() / maxHP) : 1.0f;
}
float HPShare(const HouseController& house) { return 1.0f - DarkShare(house); }

/// The windows blink (when they may), then show the house's hit points.
void BlinkWindows(HouseController& house)
{
    if (auto* windows = house.GetWindowsController())
    {
        // The callback keeps a Ref because the house may be gone when it runs, and it asks for the
        // windows again for the same reason. The share is computed inside it, so the light shows
        // the HP of that moment, including hits or healing during the blink.
        Engine::Ref<HouseController> ref(&house);
        windows->BlinkIfPossible([ref] {
            if (auto* h = ref.Get())
                if (auto* w = h->GetWindowsController())
                    w->UpdateWindowsLight(DarkShare(*h), true, false);
        });
    }
}
} // namespace

void HouseVisualsLink::OnCreate()
{
    _house = GetComponent<HouseController>();
    if (auto* house = _house.Get())
        ShowStartLook(*house);
    // Tied to creation and destruction, not to enabling, so a disabled link keeps its house
    // subscriptions.
    Subscribe(true);
}

void HouseVisualsLink::OnEnable()
{
    auto* house = _house.Get();
    auto* scene = SceneController::instance.Get();
    // A missing scene controller counts as allowing crowds; only one that disables them keeps the
    // handler out. The delegate targets the house directly, not this link.
    if (auto* windows = house ? house->GetWindowsController() : nullptr; windows && !(scene && scene->DisableCrowds()))
        windows->OnTurnOffWindowLight += Engine::Delegate<void()>(house, &HouseController::SpawnHuman);
}

void HouseVisualsLink::OnDisable()
{
    auto* house = _house.Get();
    // The scene setting is not asked again, so a handler added earlier is removed even if the
    // setting has changed since.
    if (auto* windows = house ? house->GetWindowsController() : nullptr)
        windows->OnTurnOffWindowLight -= Engine::Delegate<void()>(house, &HouseController::SpawnHuman);
}

void HouseVisualsLink::OnDestroy() { Subscribe(false); }

void HouseVisualsLink::Subscribe(bool subscribe)
{
    auto* house = _house.Get();
    // Keeps the handlers from being added twice or removed twice. The flag changes only after the
    // work is done, and a house that no longer exists needs no removal.
    if (!house || subscribe == _subscribed)
        return;
    const Engine::Delegate<void(HouseController&)> killed(this, &HouseVisualsLink::OnHouseKilled);
    const Engine::Delegate<void(HouseController&)> hpChanged(this, &HouseVisualsLink::OnHPChanged);
    const Engine::Delegate<void(HouseController&)> resurrected(this, &HouseVisualsLink::OnResurrected);
    const Engine::Delegate<void()> healed(this, &HouseVisualsLink::OnHealed);
    if (subscribe)
    {
        house->OnHouseKilled += killed;
        house->OnHPChanged += hpChanged;
        house->OnResurrected += resurrected;
        house->OnHouseHeal += healed;
    }
    else
    {
        house->OnHouseKilled -= killed;
        house->OnHPChanged -= hpChanged;
        house->OnResurrected -= resurrected;
        house->OnHouseHeal -= healed;
    }
    _subscribed = subscribe;
}

void HouseVisualsLink::ShowStartLook(HouseController& house)
{
    const bool dead = house.GetHP() <= 0.0;
    if (auto* windows = house.GetWindowsController())
        windows->UpdateWindowsLight(DarkShare(house), true, true);
    if (dead)
        if (auto* renderer = house.GetRendererModule())
            renderer->SetAlive(false);
    if (auto* bar = house.GetHealthBar())
    {
        // The value is set before the bar is hidden, so it already holds the starting share when a
        // later event shows it.
        bar->SetPercentValue(HPShare(house), true);
        bar->gameObject().SetActive(false);
    }
    // A house that starts dead gets the same lantern and visitors as one killed in play, but
    // without the blink.
    if (dead)
    {
        if (auto* lantern = LanternOf(house))
            lantern->TurnOff();
        if (auto* visitors = VisitorsOf(house))
            visitors->SpawnVisitors(house);
    }
}

void HouseVisualsLink::OnHouseKilled(HouseController& house)
{
    // The HP has already dropped to zero when this event arrives, so the callback after the blink
    // gets a dark share of 1 unless the house was revived meanwhile.
    BlinkWindows(house);
    if (auto* bar = house.GetHealthBar())
        bar->gameObject().SetActive(false);
    if (auto* lantern = LanternOf(house))
        lantern->TurnOff();
    if (auto* renderer = house.GetRendererModule())
        renderer->SetAlive(false);
    if (auto* visitors = VisitorsOf(house))
        visitors->SpawnVisitors(house);
}

void HouseVisualsLink::OnHPChanged(HouseController& house)
{
    BlinkWindows(house);
    if (auto* bar = house.GetHealthBar())
    {
        // The bar is active before it gets its new value. At 60 of 80 HP it receives 0.75, while
        // the windows end at a dark share of 0.25.
        bar->gameObject().SetActive(true);
        bar->SetPercentValue(HPShare(house), false);
    }
}

void HouseVisualsLink::OnResurrected(HouseController& house)
{
    // The light is updated directly, with no blink before it, unlike after a hit.
    if (auto* windows = house.GetWindowsController())
        windows->UpdateWindowsLight(DarkShare(house), true, false);
    if (auto* bar = house.GetHealthBar())
    {
        bar->gameObject().SetActive(true);
        bar->SetPercentValue(HPShare(house), false);
    }
    if (auto* renderer = house.GetRendererModule())
        renderer->SetAlive(true);
    if (auto* visitors = VisitorsOf(house))
        visitors->HideVisitors(true);
}

void HouseVisualsLink::OnHealed()
{
    auto* house = _house.Get();
    if (!house)
        return;
    if (auto* windows = house->GetWindowsController())
    {
        // All windows go on first, then the light update darkens the share still missing: healed
        // to 90 of 120 HP, that is 0.25. Reversing the two would let the first step undo the
        // second. The blink's callback is empty because the light is already set.
        windows->TurnOnAllWindows();
        windows->UpdateWindowsLight(DarkShare(*house), true, false);
        windows->SetWindowBlockState(false);
        windows->BlinkIfPossible([] {});
    }
    if (auto* renderer = house->GetRendererModule())
        renderer->SetAlive(true);
}
