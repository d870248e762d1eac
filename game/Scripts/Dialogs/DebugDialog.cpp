/*
 * Connects developer buttons and a slider to handlers that change the running scene, the attack
 * setup or saved progress. OnBegin binds the controls and then runs the fast action, whose last
 * step destroys the panel's object. Most handlers fetch their target at the call through small
 * helpers that log a warning and return null when it is missing, so the handler only has to test
 * the pointer. The one piece of state the panel keeps is whether the performance monitor was made.
 */
#include "Scripts/Dialogs/DebugDialog.h"

#include <charconv>
#include <string>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/LevelProgressScrollbar.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Tags.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Dialogs
{
namespace
{
constexpr const char* Tag = "[DebugDialog] ";

void Warn(const std::string& what) { Engine::Log::Warning(std::string(Tag) + what); }

/// The active scene object of that name, or null (with a warning naming what was to be done).
Engine::GameObject* FindActive(const Engine::GameObject& self, const char* name, const char* purpose)
{
    Engine::Scene* scene = self.scene();
    Engine::GameObject* object = scene ? scene->Find(name) : nullptr;
    // An inactive object counts as missing, so a handler does not touch something that is switched
    // off in the scene.
    if (!object || !object->activeInHierarchy())
    {
        Warn(std::string("no active object \"") + name + "\": " + purpose + " skipped");
        return nullptr;
    }
    return object;
}

template <class T> T* FindActiveComponent(const Engine::GameObject& self, const char* name, const char* purpose)
{
    Engine::GameObject* object = FindActive(self, name, purpose);
    // FindActive has already warned, so this returns without a second message. The warning below
    // covers the other case, an object that exists but lacks the component.
    if (!object)
        return nullptr;
    T* component = object->GetComponent<T>();
    if (!component)
        Warn(std::string("the object \"") + name + "\" has no component for it: " + purpose + " skipped");
    return component;
}

// The purpose text only completes the warning, here and in the other lookup helpers; it has no
// effect on the result.
Setups::PlayerAttackSetup* AttackSetup(const char* purpose)
{
    Setups::PlayerAttackSetup* setup = Core::Context::PlayerAttackSetup();
    if (!setup)
        Warn(std::string("no attack setup: ") + purpose + " skipped");
    return setup;
}

void SetTouchType(TOUCH_ATTACK_TYPE type)
{
    if (auto* setup = AttackSetup("the tap attack change"))
        setup->playerTouchAttackType = type;
}

CityController* AttackedCity(const char* purpose)
{
    SceneController* controller = SceneController::instance.Get();
    // A missing scene controller and a controller without a city end in the same null and the same
    // warning.
    CityController* city = controller ? controller->GetCityController() : nullptr;
    if (!city)
        Warn(std::string("no attacked city: ") + purpose + " skipped");
    return city;
}

// A control that is not set is passed over silently, so a panel may carry only some of the
// buttons.
void Bind(const Engine::Ref<Engine::Ui::Button>& button, DebugDialog* dialog, void (DebugDialog::*handler)())
{
    if (auto* target = button.Get())
        target->onClick.AddListener(Engine::Delegate<void()>(dialog, handler));
}
} // namespace

void DebugDialog::OnBegin()
{
    Bind(_btnClose, this, &DebugDialog::CloseDebug);
    Bind(_btnClearAll, this, &DebugDialog::ClearAll);
    Bind(_btnKillAllHouses, this, &DebugDialog::KillAllHouses);
    Bind(_btnOpenAllCreatures, this, &DebugDialog::OpenAllCreatures);
    Bind(_btnGiveMoney, this, &DebugDialog::GiveMoney);
    Bind(_btnOpenAllEquip, this, &DebugDialog::OpenAllEquipment);
    Bind(_btnCloseAllEquip, this, &DebugDialog::OpenCloseAll);
    Bind(_btnCityOpen, this, &DebugDialog::OpenCity);
    Bind(_btnRestoreAllBuildingsHP, this, &DebugDialog::GiveAllHPForBuildings);
    Bind(_btnStatsMonitor, this, &DebugDialog::OpenCloseStatsMonitor);
    Bind(_btnTouch1, this, &DebugDialog::ChangeTouch1);
    Bind(_btnTouch2, this, &DebugDialog::ChangeTouch2);
    Bind(_btnTouch3, this, &DebugDialog::ChangeTouch3);
    Bind(_btnTouch4, this, &DebugDialog::ChangeTouch4);
    Bind(_btnTouch5, this, &DebugDialog::ChangeTouch5);
    Bind(_btnHideDebug, this, &DebugDialog::HideDebug);
    Bind(_btnHideUI, this, &DebugDialog::HideUI);
    Bind(_btnIncreaseDMG, this, &DebugDialog::IncreaseDMG);
    Bind(_btnNullTimeCurrentCity, this, &DebugDialog::SetNullTimeDestroyingCurrentCity);
    Bind(_btn10mTimeCurrentCity, this, &DebugDialog::Set10TimeDestroyingCurrentCity);
    Bind(_btnDuskOn, this, &DebugDialog::DuskActivate);
    Bind(_clearPreviousDestroyinTimeCurrentCityData, this, &DebugDialog::ClearPreviousDestroyingTimeCurrentCity);
    Bind(_btn9m50sTime, this, &DebugDialog::Set9MTime);
    if (auto* slider = _sliderAOE.Get())
        slider->onValueChanged.AddListener(Engine::Delegate<void(float)>(this, &DebugDialog::RefreshAOERange));

    // Stays last, since it ends by destroying the object that the bindings above belong to.
    DoFastActionAndCloseDebug();
}

void DebugDialog::DoFastActionAndCloseDebug()
{
    Engine::Log::Info("<color=red>DO fast debug and CLOSE</color>");
    // Runs before the close because the vehicle is looked up through this panel's own scene.
    SetWhiteVehicleOnSpawnPlace();
    CloseDebug();
}

void DebugDialog::SetWhiteVehicleOnSpawnPlace()
{
    auto* vehicle = FindActiveComponent<WhiteVehicle>(gameObject(), "WhiteVehicle", "the white vehicle's unloading");
    if (!vehicle)
        return;
    // The move comes before the unloading, so the vehicle already stands at the spawn place when
    // SpawnHuman runs.
    vehicle->transform().SetPosition(WhiteVehicleSpawnPlace);
    vehicle->SpawnHuman();
}

// Destroys the whole game object, not just this component, so a handler that still needs the panel
// must call this last.
void DebugDialog::CloseDebug() { Engine::Destroy(&gameObject()); }

// These five handlers differ only in the attack type they write into the attack setup from the
// context. Without a setup the choice is dropped with a warning.
void DebugDialog::ChangeTouch1() { SetTouchType(TOUCH_ATTACK_TYPE::TOUCH_NEAREST_ATTACK); }
void DebugDialog::ChangeTouch2() { SetTouchType(TOUCH_ATTACK_TYPE::TOUCH_NEAREST_ATTACK_RADIUS); }
void DebugDialog::ChangeTouch3() { SetTouchType(TOUCH_ATTACK_TYPE::TOUCH_AOE_RADIUS_DMG); }
void DebugDialog::ChangeTouch4() { SetTouchType(TOUCH_ATTACK_TYPE::HORIZONTAL_WAVE); }
void DebugDialog::ChangeTouch5() { SetTouchType(TOUCH_ATTACK_TYPE::DAMAGE_EXPANDING_AREA); }

void DebugDialog::RefreshAOERange(float value)
{
    // The value is stored as it comes, without a clamp to MinAOERange and MaxAOERange, so the
    // limits have to be set on the slider itself.
    if (auto* setup = AttackSetup("the tap area change"))
        setup->touchSkillArea = value;
}

void DebugDialog::ClearAll()
{
    if (auto* store = Core::Context::DataHelper())
        store->AllClear();
    else
        Warn("no data store: the wipe skipped");
}

void DebugDialog::GiveMoney()
{
    Utils::ResourcesUtils::AddMoney(DebugMoney, AnalyticParams::claim, "debug", true, true, false);
}

void DebugDialog::OpenAllEquipment() { Utils::EquipmentUtils::OpenAllEquipment(); }

void DebugDialog::OpenCloseAll() { Engine::Log::Info("TODO"); }

void DebugDialog::OpenCity()
{
    auto* dropdown = _dropDownSelectorLVL.Get();
    if (!dropdown)
    {
        Warn("no level selector: the city choice skipped");
        return;
    }
    // Kept in a local because from_chars returns a pointer into these characters, and the check
    // below compares it with their end.
    const std::string text = dropdown->selectedText();
    int city = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), city);
    // The whole text must be a number. "12" gives 12, while "12a" stops at the letter and is
    // refused; an empty text, a leading space or a value too large for int is refused as well.
    if (error != std::errc() || end != text.data() + text.size())
    {
        Warn("the level \"" + text + "\" is no number: the city choice skipped");
        return;
    }
    if (auto* controller = SceneController::instance.Get())
        controller->SetDebugCity(city);
    else
        Warn("no scene controller: the city choice skipped");
}

void DebugDialog::OpenCloseStatsMonitor()
{
    if (_isStatsMonitorCreated)
        return;
    // Returns with the flag still false, so a later press can try again once a template is set.
    // The flag turns true only after the copy is made.
    if (!_statsMonitorOriginal)
    {
        Warn("no performance monitor template");
        return;
    }
    Engine::Instantiate(_statsMonitorOriginal, nullptr, false);
    _isStatsMonitorCreated = true;
}

void DebugDialog::HideDebug()
{
    if (auto* image = FindActiveComponent<Engine::Ui::Image>(gameObject(), "debug_btn", "hiding the debug button"))
    {
        Engine::Color color = image->color();
        // Only the alpha changes. The object stays active and the color keeps its red, green and
        // blue.
        color.a = 0.0f;
        image->SetColor(color);
    }
}

void DebugDialog::HideUI()
{
    if (auto* canvas = FindActiveComponent<Engine::Ui::Canvas>(gameObject(), "CanvasLocation", "hiding the HUD"))
    {
        // Pushes the canvas behind the others by layer and order instead of switching it off, so
        // its objects stay active and name lookups still find them.
        canvas->SetSortingLayerName("Default");
        canvas->SetSortingOrder(-1000);
    }
}

void DebugDialog::GiveAllHPForBuildings()
{
    if (CityController* city = AttackedCity("the heal of every house"))
        for (HouseController* house : city->Houses())
            house->Heal(DebugHeal);
}

void DebugDialog::IncreaseDMG() { Utils::PlayerUtils::IncreaseTouchLVL(DebugTouchLevels); }

void DebugDialog::DuskActivate()
{
    Engine::Scene* scene = gameObject().scene();
    // The clock is found by tag here, while SetSunsetKillHouse looks for an object named "Scene".
    // No scene, no tagged object and no clock component all lead to the one warning below.
    Engine::GameObject* tagged = scene ? scene->FindWithTag(Assets::Scripts::Tags::GameController) : nullptr;
    auto* clock = tagged ? tagged->GetComponent<TimesOfDayController>() : nullptr;
    if (!clock)
    {
        Warn("no night clock on the object tagged GameController: the dusk skipped");
        return;
    }
    // Ends the tweens already running before Execute starts the new run, so that the two do not
    // overlap.
    clock->KillTweens();
    clock->Execute(10.0f, false);
}

namespace
{
/// The level bar's city time: the seconds saved for the current city, and the bar set to them (0: reset).
void SetCityTime(const DebugDialog& dialog, int64_t seconds)
{
    // Saved before the bar is looked up, so the time is kept even when the scene has no active
    // level bar.
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(seconds);
    auto* bar = FindActiveComponent<LevelProgressScrollbar>(dialog.gameObject(), "LevelProgressScrollbar",
                                                            "the level bar's time");
    if (!bar)
        return;
    // Zero takes the bar's full reset instead of being set like other times.
    if (seconds == 0)
        bar->ResetAll();
    else
        bar->SetTime(seconds);
}
} // namespace

void DebugDialog::SetNullTimeDestroyingCurrentCity() { SetCityTime(*this, 0); }
// 601 seconds is 10 minutes and 1 second, just past the ten-minute mark.
void DebugDialog::Set10TimeDestroyingCurrentCity() { SetCityTime(*this, 601); }

void DebugDialog::Set9MTime()
{
    // 590 seconds is 9 minutes and 50 seconds. The panel closes only afterwards, because
    // SetCityTime uses its scene to find the bar.
    SetCityTime(*this, 590);
    CloseDebug();
}

void DebugDialog::ClearPreviousDestroyingTimeCurrentCity()
{
    // Works on the city data alone; unlike SetCityTime it does not look up the level bar.
    Utils::CitiesUtils::SaveCityTimer(1, Utils::CitiesUtils::GetCountDestroyedCity(), 0);
}

void DebugDialog::SetSunsetKillHouse()
{
    // 220 seconds is 3 minutes and 40 seconds. It is stored first, so the new time is in place
    // when the bar and the clock are set up again. The steps below do not depend on each other: a
    // missing bar, clock or city gives a warning and the rest still runs.
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(220);
    if (auto* bar = FindActiveComponent<LevelProgressScrollbar>(gameObject(), "LevelProgressScrollbar",
                                                                "the level bar's redraw"))
        bar->InitializeTimer();
    if (auto* clock = FindActiveComponent<TimesOfDayController>(gameObject(), "Scene", "the night clock's restart"))
    {
        // Cleared before it is initialized again, so the restart does not build on the previous
        // state.
        clock->Clear();
        clock->Initializating();
    }
    if (CityController* city = AttackedCity("the destruction of every house"))
        for (HouseController* house : city->Houses())
            house->MakeHitDamage(DebugDamage, DMG_PLACE::FIREBALL);
}

void DebugDialog::OpenSceneHall() { Engine::Scenes().LoadScene("Hall"); }
void DebugDialog::OpenSceneMain() { Engine::Scenes().LoadScene("Home"); }

void DebugDialog::ShowDateTimeString()
{
    // Ticks become whole seconds, and the remainder by 86400 drops the full days. 47105 seconds is
    // logged as "13:5:5", since the parts are not padded with zeros.
    const int64_t secondsOfDay = (Engine::Clock::LocalNowTicks() / Engine::TicksPerSecond) % 86400;
    Engine::Log::Info(std::to_string(secondsOfDay / 3600) + ":" + std::to_string(secondsOfDay / 60 % 60) + ":" +
                      std::to_string(secondsOfDay % 60));
}
} // namespace Dialogs
