#pragma once
// The world map's canvas: the cinema button (shown once the booster house has a level, breathing while a
// cinema bonus waits) and the switch between the map's two variants, which the bottom menu's roadmap toggle and
// the home base's generator ask for.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/GlobalMap/SceneVariant.h"

namespace Engine::Ui
{
class Button;
class Image;
} // namespace Engine::Ui
class UIBtnScale;

namespace GlobalMap
{
class GlobalMapScene;
}

class GlobalMapCanvas : public Engine::Behaviour
{
public:
    /// State that outlives the scene.
    struct State
    {
        /// The variants may be switched (false while a switch runs).
        bool CanSwitchSceneVariant = false;
    };
    static State& Statics();
    static bool CanSwitchSceneVariant() { return Statics().CanSwitchSceneVariant; }
    static void SetCanSwitchSceneVariant(bool value) { Statics().CanSwitchSceneVariant = value; }
    static GlobalMapCanvas* Instance() { return _instance.Get(); }
    /// True once the booster house has a level (long "NecessaryBuildingBoosters" above 0).
    static bool IsCinemaAvailable();
    static void ResetForTests();

    // Scene data.
    Engine::Ref<Engine::Ui::Button> _cinemaButton;
    Engine::Ref<UIBtnScale> _cinemaNotifier;

    void SetScene(GlobalMap::GlobalMapScene* scene);
    /// The variant switch's icon: the home base's while the kingdoms show, the map's while the home base does.
    void SetSwitchIcon(Engine::Ui::Image* icon);
    /// Shows the cinema button exactly when the cinema is available; then, until the boosters tutorial is done,
    /// points the tutorial at it (ON_CINEMA_AVAILABLE).
    void UpdateCinemaButton();
    /// The cinema button breathes while a cinema bonus can be taken.
    void UpdateCinemaNotifier();
    /// The cinema button: a tap sound and the cinema dialog.
    void ShowCinemaDialog();
    /// The upgrades map opened over the map: the cinema button's parent goes.
    void HideAdsButtons();
    /// The upgrades map closed: the cinema button's parent comes back, as the cinema allows.
    void ShowAdsButtons();
    void ClickChangeSceneType() { ChangeSceneType(); }
    /// Nothing unless switching is allowed; otherwise switches the map's variant and allows switching again
    /// once the switch is done.
    void ChangeSceneType();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneVariantChanged(GlobalMap::SceneVariant variant);

    Engine::Ref<GlobalMap::GlobalMapScene> _globalMapScene;
    Engine::Ref<Engine::Ui::Image> _switchIcon;
    static inline Engine::Ref<GlobalMapCanvas> _instance;
};
