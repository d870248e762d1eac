#pragma once
// The attack scene's developer panel. When it starts it binds every control, then runs its fast action (the
// white vehicle to its spawn place, unloading its healers) and closes itself in the same step, so the controls
// never get a press while it lives; each handler still does what its control is for. Every scene object a
// handler needs is looked up at the call; a missing one is skipped with a warning.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine::Ui
{
class Button;
class Dropdown;
class Slider;
class Text;
} // namespace Engine::Ui
namespace Setups
{
struct GlobalConfig;
}

namespace Dialogs
{
class DebugDialog : public Engine::Behaviour
{
public:
    /// Where the fast action puts the white vehicle (world units).
    static constexpr Engine::Vector3 WhiteVehicleSpawnPlace{3.0f, -5.5f, 0.0f};
    static constexpr double DebugMoney = 100000.0;
    static constexpr double DebugHeal = 100000000.0;
    static constexpr double DebugDamage = 100000000.0;
    static constexpr int64_t DebugTouchLevels = 100;
    /// The AOE slider's range.
    static constexpr float MinAOERange = 0.5f;
    static constexpr float MaxAOERange = 5.0f;

    Engine::Ref<Engine::Ui::Button> _btnClose;
    Engine::Ref<Engine::Ui::Button> _btnClearAll;
    Engine::Ref<Engine::Ui::Button> _btnKillAllHouses;
    Engine::Ref<Engine::Ui::Button> _btnOpenAllCreatures;
    Engine::Ref<Engine::Ui::Button> _btnGiveMoney;
    Engine::Ref<Engine::Ui::Button> _btnOpenAllEquip;
    Engine::Ref<Engine::Ui::Button> _btnCloseAllEquip;
    Engine::Ref<Engine::Ui::Button> _btnCityOpen;
    Engine::Ref<Engine::Ui::Button> _btnRestoreAllBuildingsHP;
    Engine::Ref<Engine::Ui::Button> _btnStatsMonitor;
    Engine::Ref<Engine::Ui::Button> _btnTouch1;
    Engine::Ref<Engine::Ui::Button> _btnTouch2;
    Engine::Ref<Engine::Ui::Button> _btnTouch3;
    Engine::Ref<Engine::Ui::Button> _btnTouch4;
    Engine::Ref<Engine::Ui::Button> _btnTouch5;
    Engine::Ref<Engine::Ui::Button> _btnHideDebug;
    Engine::Ref<Engine::Ui::Button> _btnHideUI;
    Engine::Ref<Engine::Ui::Button> _btnIncreaseDMG;
    Engine::Ref<Engine::Ui::Button> _btnNullTimeCurrentCity;
    Engine::Ref<Engine::Ui::Button> _btn10mTimeCurrentCity;
    Engine::Ref<Engine::Ui::Button> _btnDuskOn;
    Engine::Ref<Engine::Ui::Button> _clearPreviousDestroyinTimeCurrentCityData;
    Engine::Ref<Engine::Ui::Button> _btn9m50sTime;
    /// Level numbers as texts.
    Engine::Ref<Engine::Ui::Dropdown> _dropDownSelectorLVL;
    /// Not read.
    const Setups::GlobalConfig* _globalConfig = nullptr;
    Engine::Ref<Engine::Ui::Slider> _sliderAOE;
    /// Not read.
    Engine::Ref<Engine::Ui::Text> _txtAoeRange;
    /// The on-screen performance monitor; empty: the monitor button does nothing.
    Engine::Template _statsMonitorOriginal;

    void DoFastActionAndCloseDebug();
    void SetWhiteVehicleOnSpawnPlace();
    void CloseDebug();

    void ChangeTouch1();
    void ChangeTouch2();
    void ChangeTouch3();
    void ChangeTouch4();
    void ChangeTouch5();
    void RefreshAOERange(float value);
    /// Wipes all progress and preferences and starts again from the boot scene.
    void ClearAll();
    void KillAllHouses() {}
    void OpenAllCreatures() {}
    void GiveMoney();
    void OpenAllEquipment();
    void OpenCloseAll();
    void OpenCity();
    /// The first press makes the monitor; later presses do nothing.
    void OpenCloseStatsMonitor();
    void HideDebug();
    void HideUI();
    void GiveAllHPForBuildings();
    void IncreaseDMG();
    void DuskActivate();
    void SetNullTimeDestroyingCurrentCity();
    void Set10TimeDestroyingCurrentCity();
    void Set9MTime();
    void ClearPreviousDestroyingTimeCurrentCity();

    // Not bound to any control.
    void SetSunsetKillHouse();
    void OpenSceneHall();
    void OpenSceneMain();
    void ShowDateTimeString();
    void Test() {}

    bool isStatsMonitorCreated() const { return _isStatsMonitorCreated; }

protected:
    void OnBegin() override;

private:
    bool _isStatsMonitorCreated = false;
};
} // namespace Dialogs
