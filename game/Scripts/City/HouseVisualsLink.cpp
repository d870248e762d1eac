#include "Scripts/City/HouseVisualsLink.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/BuildingRendererModule.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HousesWindowsController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/City/VisitorsController.h"
#include "Scripts/Entities/BlinkingObject.h"

namespace
{
BlinkingObject* LanternOf(HouseController& house)
{
    return house.gameObject().GetComponentInChildren<BlinkingObject>(true);
}
VisitorsController* VisitorsOf(HouseController& house)
{
    return house.gameObject().GetComponentInChildren<VisitorsController>(true);
}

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
        Engine::Ref<HouseController> ref(&house);
        windows->BlinkIfPossible([ref] {
            if (auto* h = ref.Get())
                if (auto* w = h->GetWindowsController())
                    w->UpdateWindowsLight(DarkShare(*h), true, false);
        });
    }
}
} // namespace

void HouseVisualsLink::OnHouseCreated(HouseController& house)
{
    const bool dead = house.GetHP() <= 0.0;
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
    if (dead)
    {
        if (auto* lantern = LanternOf(house))
            lantern->TurnOff();
        if (auto* visitors = VisitorsOf(house))
            visitors->SpawnVisitors(house);
    }
}

void HouseVisualsLink::OnHouseEnabled(HouseController& house)
{
    auto* scene = SceneController::instance.Get();
    if (auto* windows = house.GetWindowsController(); windows && !(scene && scene->DisableCrowds()))
        windows->OnTurnOffWindowLight += Engine::Delegate<void()>(&house, &HouseController::SpawnHuman);
}

void HouseVisualsLink::OnHouseDisabled(HouseController& house)
{
    if (auto* windows = house.GetWindowsController())
        windows->OnTurnOffWindowLight -= Engine::Delegate<void()>(&house, &HouseController::SpawnHuman);
}

void HouseVisualsLink::OnHouseDied(HouseController& house)
{
    BlinkWindows(house);
    if (auto* bar = house.GetHealthBar())
        bar->gameObject().SetActive(false);
    if (auto* lantern = LanternOf(house))
        lantern->TurnOff();
}

void HouseVisualsLink::OnHouseKilledLook(HouseController& house)
{
    if (house._houseRendererModule)
        house._houseRendererModule->SetAlive(false);
    if (auto* visitors = VisitorsOf(house))
        visitors->SpawnVisitors(house);
}

void HouseVisualsLink::OnHPChanged(HouseController& house)
{
    BlinkWindows(house);
    if (auto* bar = house.GetHealthBar())
    {
        bar->gameObject().SetActive(true);
        bar->SetPercentValue(HPShare(house), false);
    }
}

void HouseVisualsLink::OnResurrected(HouseController& house)
{
    if (auto* windows = house.GetWindowsController())
        windows->UpdateWindowsLight(DarkShare(house), true, false);
    if (auto* bar = house.GetHealthBar())
    {
        bar->gameObject().SetActive(true);
        bar->SetPercentValue(HPShare(house), false);
    }
    if (house._houseRendererModule)
        house._houseRendererModule->SetAlive(true);
    if (auto* visitors = VisitorsOf(house))
        visitors->HideVisitors(true);
}

void HouseVisualsLink::OnHealed(HouseController& house)
{
    if (auto* windows = house.GetWindowsController())
    {
        windows->TurnOnAllWindows();
        windows->UpdateWindowsLight(DarkShare(house), true, false);
        windows->SetWindowBlockState(false);
        windows->BlinkIfPossible([] {});
    }
    if (house._houseRendererModule)
        house._houseRendererModule->SetAlive(true);
}

void HouseVisualsLink::IlluminateBySunrise(HouseController& house, float duration)
{
    if (house._houseRendererModule)
    {
        Engine::Ref<HouseController> ref(&house);
        house._houseRendererModule->IlluminateBySunrise(duration).OnComplete([ref] {
            if (auto* h = ref.Get())
                if (auto* w = h->GetWindowsController())
                    w->TurnOffAllWindows(true);
        });
    }
}
