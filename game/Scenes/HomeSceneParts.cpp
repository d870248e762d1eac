#include "Scenes/HomeSceneParts.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scripts/Character/TouchAttackTemplates.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Effects/EffectTemplates.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/ResourceItemView.h"
#include "Scripts/UI/CanvasLocationBuilder.h"
#include "Scripts/UI/HudBuilder.h"

namespace Scenes
{
void AddHomeSceneParts(Engine::Scene& scene, Engine::Camera& camera, SceneController& controller,
                       Engine::GameObject& hud, std::vector<PoolsManager::ObjectPoolEntity>& pools)
{
    UI::HudBuilder::AddAttackHud(hud);
    Engine::GameObject* money = hud.Find("CounterMONEY");
    UI::CanvasLocationBuilder::AddCanvasLocation(hud, SCENES_TYPE::HOME,
                                                 money ? money->GetComponent<ResourceCounter>() : nullptr);
    controller.SetFearItemTemplate(ResourceItemView::MakeTemplate());
    controller.SetFlyingItemSetup(&ResourceItemView::SetupFlyingItem);
    Character::TouchAttackTemplates::MakeTouchesArea(scene, camera);
    for (auto& entry : Character::TouchAttackTemplates::PoolEntries())
        pools.push_back(std::move(entry));
    for (auto& entry : Effects::EffectTemplates::DebuffPoolEntries())
        pools.push_back(std::move(entry));
}
} // namespace Scenes
