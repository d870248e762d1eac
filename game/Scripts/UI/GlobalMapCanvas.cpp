#include "Scripts/UI/GlobalMapCanvas.h"

#include "ApplicationLibrary/Data/IDataService.h"
#include "Scripts/GameTutorial/TutorialController.h"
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

void GlobalMapCanvas::OnCreate()
{
    _instance = this;
    if (FogWar::GetCircleLevel() > 0)
        Statics().CanSwitchSceneVariant = true;
    // Without a tutorial nothing else would ever allow the switch.
    if (!GameTutorial::TutorialController::Instance())
        Statics().CanSwitchSceneVariant = true;
}

void GlobalMapCanvas::OnDestroy()
{
    if (_instance.Get() == this)
        _instance = {};
}

void GlobalMapCanvas::ChangeSceneType()
{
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
