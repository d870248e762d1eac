#include "Scripts/UI/GlobalMapCanvas.h"

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Image.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/PlayerMainLocation/FogWar.h"

GlobalMapCanvas::State& GlobalMapCanvas::Statics()
{
    static State state;
    return state;
}

void GlobalMapCanvas::ResetForTests()
{
    Statics() = State{};
    _instance = {};
}

bool GlobalMapCanvas::IsCinemaAvailable()
{
    auto* data = GlobalMap::GlobalMapServices::Data();
    return data && data->GetLong("NecessaryBuildingBoosters") > 0;
}

void GlobalMapCanvas::SetScene(GlobalMap::GlobalMapScene* scene) { _globalMapScene = scene; }

void GlobalMapCanvas::SetSwitchIcon(Engine::Ui::Image* icon) { _switchIcon = icon; }

void GlobalMapCanvas::OnEnable()
{
    GlobalMap::GlobalMapScene::CurrentSceneVariantChanged().Add(
        Engine::Delegate<void(GlobalMap::SceneVariant)>(this, &GlobalMapCanvas::OnSceneVariantChanged));
}

void GlobalMapCanvas::OnDisable()
{
    GlobalMap::GlobalMapScene::CurrentSceneVariantChanged().Remove(
        Engine::Delegate<void(GlobalMap::SceneVariant)>(this, &GlobalMapCanvas::OnSceneVariantChanged));
}

void GlobalMapCanvas::OnSceneVariantChanged(GlobalMap::SceneVariant variant)
{
    if (auto* icon = _switchIcon.Get())
        icon->SetSprite(variant == GlobalMap::SceneVariant::PlayerBase ? "map_switch_to_map" : "map_switch_to_base");
}

void GlobalMapCanvas::OnCreate()
{
    _instance = this;
    if (FogWar::GetCircleLevel() > 0)
        Statics().CanSwitchSceneVariant = true;
}

void GlobalMapCanvas::OnDestroy()
{
    if (_instance.Get() == this)
        _instance = {};
}

void GlobalMapCanvas::ChangeSceneType()
{
    // A home base without its fog of war has no generator to build and no step that would open the way.
    if (!Statics().CanSwitchSceneVariant && !gameObject().scene()->FindComponent<FogWar>())
        Statics().CanSwitchSceneVariant = true;
    if (!Statics().CanSwitchSceneVariant)
        return;
    GlobalMap::GlobalMapScene* scene =
        _globalMapScene.Get() ? _globalMapScene.Get() : GlobalMap::GlobalMapScene::Instance();
    if (!scene)
        return;
    GlobalMap::GlobalMapServices::PlaySound(transform(), SoundType::START);
    Statics().CanSwitchSceneVariant = false;
    bool isKingdomScene = false;
    scene->SwitchSceneVariant([] { Statics().CanSwitchSceneVariant = true; }, isKingdomScene);
}
