/*
 * Builds a title screen whose starter behaviour picks a city in OnBegin, makes it current and
 * moves on to the home scene. NextCityToAttack makes the choice and can also be called on its own.
 */
#include "Scenes/GlobalMapPlaceholder.h"

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace Scenes
{
namespace
{
class GlobalMapPlaceholderStarter : public Engine::Behaviour
{
protected:
    void OnBegin() override
    {
        auto city = NextCityToAttack();
        if (!city)
        {
            Engine::Log::Error("[GlobalMap] the world map has no city to attack");
            return;
        }
        // The order matters: Initialize runs with the new current city already set, and both are
        // done before the home scene is requested.
        Utils::CitiesUtils::SetCurrentCity(city);
        Utils::CitiesUtils::Initialize();
        Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
    }
};
} // namespace

std::shared_ptr<GlobalMap::GlobalMapCity> NextCityToAttack()
{
    const auto& cities = Utils::GlobalMapUtils::AllCities();
    // Null entries are skipped. A city qualifies if it is not completed and its destroying time is
    // still 0.
    for (const auto& city : cities)
        if (city && !Utils::CitiesUtils::IsCityCompleted(*city) &&
            Utils::CitiesUtils::GetTimeDestroyingCity(city->ParentKingdomId(), city->Id()) == 0)
            return city;
    // With no candidate left, the last city is played again; an empty list gives null, which
    // OnBegin logs.
    return cities.empty() ? nullptr : cities.back();
}

void BuildGlobalMapPlaceholder(Engine::Scene& scene)
{
    MakeMainCamera(scene, {0.06f, 0.05f, 0.12f, 1.0f});
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    auto& canvas = MakeCanvas(scene, "GlobalMapCanvas", "UIScene", 0);
    AddText(MakeFullRect(canvas, "Title"), "Next city...", 56.0f, {0.85f, 0.82f, 1.0f, 1.0f});
    scene.CreateObject("GlobalMapPlaceholder").AddComponent<GlobalMapPlaceholderStarter>();
}
} // namespace Scenes
