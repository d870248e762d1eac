#pragma once
// The attack scene as the game builds it, with the booster and skill state on the test's store: owned boosters,
// the three skills opened on an upgrades map of the test's own and the shipped skill tables.
#include <string>
#include <vector>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "OpenedSkillsMap.h"
#include "Scenes/HomeScene.h"
#include "Scripts/Boosters/BoosterView.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/Character/Skills/UISkillsController.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/GlobalMap/Nodes/GlobalMapNode.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace GameTests
{
class AttackPowersFixture : public CityStateFixture
{
protected:
    using Counter = BoosterEntity::BoosterCounter;
    using Keys = CodeBase::ApplicationLibrary::Common::MessengerKeys;

    void SetUp() override
    {
        CityStateFixture::SetUp();
        ResetPowers();
        Use();
        skills = Setups::SkillsSetup::Load();
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
    }
    void TearDown() override
    {
        ResetPowers();
        CityStateFixture::TearDown();
    }
    static void ResetPowers()
    {
        BoostersManager::ResetForTests();
        GlobalMapCanvas::ResetForTests();
        GameTutorial::TutorialController::ResetForTests();
    }
    /// The store and the assets of this fixture for every state holder the scene reads.
    void Use()
    {
        Utils::SkillUtils::SetSkillsSetup(&skills);
        Utils::SkillUtils::SetUpgradesMapSetup(&map);
    }
    /// The three skills opened on the upgrades map, then the skill state loaded.
    void OpenSkills()
    {
        map = OpenedSkillsMap();
        map.Initialize(store);
        Utils::SkillUtils::Initialize();
    }
    /// Loads the attack scene and lets it start.
    Engine::Scene& LoadHome()
    {
        SceneController::ResetForTests();
        ResourceCounter::ResetForTests();
        Engine::Scene& scene = LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        return scene;
    }
    /// Leaves for an empty scene.
    void LoadElsewhere()
    {
        LoadTestScene([](Engine::Scene& scene) { scene.CreateObject("Nothing"); }, "Elsewhere");
    }
    int64_t Now() { return Engine::Clock::UtcNowTicks(); }
    void MoveClock(double seconds)
    {
        clock().SetUtcNow(Now() + static_cast<int64_t>(seconds * static_cast<double>(Engine::TicksPerSecond)));
    }

    BoosterView* View(BoosterType type) const
    {
        if (auto* manager = BoostersManager::Instance())
            for (const auto& ref : manager->Views())
                if (auto* view = ref.Get(); view && view->Type() == type)
                    return view;
        return nullptr;
    }
    UISkillsController* SkillButton(SKILLS skill)
    {
        for (auto* button : app().scenes().activeScene()->FindComponents<UISkillsController>(true))
            if (button->Skill() == skill)
                return button;
        return nullptr;
    }
    Character::PlayerController* Player() const
    {
        auto* scene = SceneController::instance.Get();
        return scene ? scene->GetPlayerController() : nullptr;
    }

    /// Counts the broadcasts of one key while alive.
    struct KeyCounter
    {
        explicit KeyCounter(Keys key) : _key(key), _handler([this] { ++count; })
        {
            CodeBase::ApplicationLibrary::Common::Messenger::AddListener(_key, _handler);
        }
        ~KeyCounter() { CodeBase::ApplicationLibrary::Common::Messenger::RemoveListener(_key, _handler); }
        int count = 0;

    private:
        Keys _key;
        CodeBase::ApplicationLibrary::Common::Messenger::BroadcastHandler _handler;
    };

    Setups::SkillsSetup skills;
    GameUpgradesMap::UpgradesMapSetup map;
};
} // namespace GameTests
