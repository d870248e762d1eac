#pragma once
// The world map's canvas: the switch between the map's two variants (at the foot of the map) and the cinema
// button's place. The cinema itself comes with its dialog.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/GlobalMap/SceneVariant.h"

namespace Engine::Ui
{
class Image;
}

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

    void SetScene(GlobalMap::GlobalMapScene* scene);
    /// The variant switch's icon: the home base's while the kingdoms show, the map's while the home base does.
    void SetSwitchIcon(Engine::Ui::Image* icon);
    /// Shows the cinema button when the cinema is available (the button comes with the cinema).
    void UpdateCinemaButton() {}
    void ClickChangeSceneType() { ChangeSceneType(); }
    /// Nothing unless switching is allowed; otherwise switches the map's variant and allows switching again
    /// once the switch is done.
    void ChangeSceneType();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneVariantChanged(GlobalMap::SceneVariant variant);

    Engine::Ref<GlobalMap::GlobalMapScene> _globalMapScene;
    Engine::Ref<Engine::Ui::Image> _switchIcon;
    static inline Engine::Ref<GlobalMapCanvas> _instance;
};
