#include "Scripts/City/HouseVisualsLink.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/City/VisitorsController.h"
#include "Scripts/Entities/Lantern.h"

#if __has_include("Scripts/City/HousesWindowsController.h") &&                                                         \
                  __has_include("Scripts/City/HealthBar.h") && __has_include("Scripts/City/BuildingRendererModule.h")
#define NH_HOUSE_VISUALS 1
#include "Scripts/City/BuildingRendererModule.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HousesWindowsController.h"
#else
#define NH_HOUSE_VISUALS 0
#endif

#if __has_include("Scripts/Character/TouchesArea.h")
#define NH_TOUCHES_AREA 1
#include "Scripts/Character/TouchesArea.h"
#else
#define NH_TOUCHES_AREA 0
#endif

namespace
{
Lantern* LanternOf(HouseController& house) { return house.gameObject().GetComponentInChildren<Lantern>(true); }
VisitorsController* VisitorsOf(HouseController& house)
{
    return house.gameObject().GetComponentInChildren<VisitorsController>(true);
}

[[maybe_unused]] float DarkShare(const HouseController& house)
{
    const double maxHP = house.GetMaxHP();
    return maxHP > 0.0 ? static_cast<float>(1.0 - house.GetHP() / maxHP) : 1.0f;
}
[[maybe_unused]] float HPShare(const HouseController& house) { return 1.0f - DarkShare(house); }

#if NH_HOUSE_VISUALS
/// The windows blink (when they may), then show the house's hit points.
void BlinkWindows(HouseController& house)
{
    if (auto* windows = house.GetWindowsController())
    {
        Engine::Ref<HouseController> ref(&house);
        windows->BlinkIfPossible([ref] {
            if (auto* h = ref.Get())
                if (auto* w = h->GetWindowsController())
                    w->UpdateWindowsLight(DarkShare(*h), true, false);
        });
    }
}
#endif
} // namespace

#if NH_HOUSE_VISUALS
void HouseController::SetWindowsController(HousesWindowsController* windows) { _housesWindowsController = windows; }
void HouseController::SetHealthBar(HealthBar* healthBar) { _healthBar = healthBar; }
HousesWindowsController* HouseController::GetWindowsController() const
{
    return static_cast<HousesWindowsController*>(_housesWindowsController.Get());
}
HealthBar* HouseController::GetHealthBar() const { return static_cast<HealthBar*>(_healthBar.Get()); }
#else
HousesWindowsController* HouseController::GetWindowsController() const { return nullptr; }
HealthBar* HouseController::GetHealthBar() const { return nullptr; }
#endif

void HouseVisualsLink::OnHouseCreated(HouseController& house)
{
    const bool dead = house.GetHP() <= 0.0;
#if NH_HOUSE_VISUALS
    if (auto* renderer = house.GetComponent<Engine::SpriteRenderer>())
        house._houseRendererModule = std::make_shared<BuildingRendererModule>(renderer, true);
    if (auto* windows = house.GetWindowsController())
        windows->UpdateWindowsLight(DarkShare(house), true, true);
    if (dead && house._houseRendererModule)
        house._houseRendererModule->SetAlive(false);
    if (auto* bar = house.GetHealthBar())
    {
        bar->SetPercentValue(HPShare(house), true);
        bar->gameObject().SetActive(false);
    }
#endif
    if (dead)
    {
        if (auto* lantern = LanternOf(house))
            lantern->TurnOff();
        if (auto* visitors = VisitorsOf(house))
            visitors->ShowVisitors();
    }
}

void HouseVisualsLink::OnHouseEnabled(HouseController& house)
{
#if NH_HOUSE_VISUALS
    auto* scene = SceneController::instance.Get();
    if (auto* windows = house.GetWindowsController(); windows && !(scene && scene->DisableCrowds()))
        windows->OnTurnOffWindowLight += Engine::Delegate<void()>(&house, &HouseController::SpawnHuman);
#else
    (void)house;
#endif
}

void HouseVisualsLink::OnHouseDisabled(HouseController& house)
{
#if NH_HOUSE_VISUALS
    if (auto* windows = house.GetWindowsController())
        windows->OnTurnOffWindowLight -= Engine::Delegate<void()>(&house, &HouseController::SpawnHuman);
#else
    (void)house;
#endif
}

void HouseVisualsLink::OnHouseDied(HouseController& house)
{
#if NH_HOUSE_VISUALS
    BlinkWindows(house);
    if (auto* bar = house.GetHealthBar())
        bar->gameObject().SetActive(false);
#endif
    if (auto* lantern = LanternOf(house))
        lantern->TurnOff();
}

void HouseVisualsLink::OnHouseKilledLook(HouseController& house)
{
#if NH_HOUSE_VISUALS
    if (house._houseRendererModule)
        house._houseRendererModule->SetAlive(false);
#endif
    if (auto* visitors = VisitorsOf(house))
        visitors->ShowVisitors();
}

void HouseVisualsLink::OnHPChanged(HouseController& house)
{
#if NH_HOUSE_VISUALS
    BlinkWindows(house);
    if (auto* bar = house.GetHealthBar())
    {
        bar->gameObject().SetActive(true);
        bar->SetPercentValue(HPShare(house), false);
    }
#else
    (void)house;
#endif
}

void HouseVisualsLink::OnResurrected(HouseController& house)
{
#if NH_HOUSE_VISUALS
    if (auto* windows = house.GetWindowsController())
        windows->UpdateWindowsLight(DarkShare(house), true, false);
    if (auto* bar = house.GetHealthBar())
    {
        bar->gameObject().SetActive(true);
        bar->SetPercentValue(HPShare(house), false);
    }
    if (house._houseRendererModule)
        house._houseRendererModule->SetAlive(true);
#endif
    if (auto* visitors = VisitorsOf(house))
        visitors->HideVisitors();
}

void HouseVisualsLink::OnHealed(HouseController& house)
{
#if NH_HOUSE_VISUALS
    if (auto* windows = house.GetWindowsController())
    {
        windows->TurnOnAllWindows();
        windows->UpdateWindowsLight(DarkShare(house), true, false);
        windows->SetWindowBlockState(false);
        windows->BlinkIfPossible([] {});
    }
    if (house._houseRendererModule)
        house._houseRendererModule->SetAlive(true);
#else
    (void)house;
#endif
}

void HouseVisualsLink::IlluminateBySunrise(HouseController& house, float duration)
{
#if NH_HOUSE_VISUALS
    if (house._houseRendererModule)
    {
        Engine::Ref<HouseController> ref(&house);
        house._houseRendererModule->IlluminateBySunrise(duration).OnComplete([ref] {
            if (auto* h = ref.Get())
                if (auto* w = h->GetWindowsController())
                    w->TurnOffAllWindows(true);
        });
    }
#else
    (void)house;
    (void)duration;
#endif
}

void HouseVisualsLink::TapAt(Engine::Vector2 screenPosition)
{
#if NH_TOUCHES_AREA
    TouchesArea::OnHouseTap(screenPosition);
#else
    (void)screenPosition;
#endif
}
