#pragma once
// The canvas of a dream location: the home button, the season task board's button with its dot, the season's
// remaining time and the location's skill panel. A press on the panel's buy button comes here with the price:
// the canvas pays it when the money suffices, raises the location skill by one level and tells the panel
// (ON_SKILL_UPGRADED), or tells it the purchase was cancelled (ON_SKILL_UPGRADE_CANCELED).
//
// The static instance is the canvas created last, absent once its scene is gone; the location services take the
// location from it when asked about location NONE.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Text;
} // namespace Ui
} // namespace Engine
namespace Dialogs
{
class SkillUpgradePanel;
}
class DialogsContainer;
class LocationUpgradesController;

class CanvasUpgradeLocation : public Engine::Behaviour
{
public:
    static constexpr float InitializeEventDelay = 0.55f;
    static constexpr const char* RefreshTimerInvocation = "RefreshTimer";

    static CanvasUpgradeLocation* Instance() { return _instance.Get(); }
    static void ResetForTests() { _instance = {}; }

    /// The location this canvas belongs to.
    SCENES_TYPE _sceneType = SCENES_TYPE::NONE;
    Engine::Ref<Engine::Ui::Button> _homeButton;
    /// Scene references the canvas itself does not use.
    Engine::Ref<DialogsContainer> _dialogsContainer;
    Engine::Ref<LocationUpgradesController> _upgradeLocationController;
    Engine::Ref<Dialogs::SkillUpgradePanel> _skillUpgradePanel;
    Engine::Ref<Engine::Ui::Text> _txtSeasonFinishCounter;
    Engine::Ref<Engine::Ui::Button> _taskBoardButton;
    /// The dot of claimable rewards.
    Engine::Ref<Engine::GameObject> _taskNotifier;

    SCENES_TYPE SceneType() const { return _sceneType; }

    void GoHome();
    void ShowTaskBoardDialog();
    void UpdateNotifiers();
    void RefreshTimer();
    /// ON_UPGRADE_LOCATION_CANVAS_INITIALIZED with the task board button's object.
    void BroadcastInitializeEvent();
    /// The skill panel's buy button: keeps the price and completes the purchase.
    void OnBuyUpgradeClick(double price);
    double GetCachedUpgradePrice() const { return _cachedLocationUpgradePrice; }
    void OpenSceneVapmire();
    void OpenSceneForest();
    void OpenSceneAsylym();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;

private:
    void PlaySound(SoundType sound);

    double _cachedLocationUpgradePrice = 0.0;
    bool _listening = false;
    static inline Engine::Ref<CanvasUpgradeLocation> _instance;
};
