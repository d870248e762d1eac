#pragma once
// The shipped world map shown on its home base, on the in-memory store, with helpers to reach its buildings,
// their dialog and the fog circle.
#include <functional>
#include <string>

#include "../GlobalMap/MapSceneFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Preferences.h"
#include "Scripts/PlayerMainLocation/Building.h"
#include "Scripts/PlayerMainLocation/BuildingTimer.h"
#include "Scripts/PlayerMainLocation/DialogBuildLevel.h"
#include "Scripts/PlayerMainLocation/FogWar.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace GameTests
{
class HomeBaseFixture : public MapSceneFixture
{
public:
    using Building = PlayerMainLocation::Buildings::Building;
    using BuildingState = PlayerMainLocation::Buildings::BuildingState;
    using DialogBuildLevel = PlayerMainLocation::Buildings::DialogBuildLevel;
    using FogWar = PlayerMainLocation::Buildings::FogWar;
    using MessengerKeys = CodeBase::ApplicationLibrary::Common::MessengerKeys;

    /// Counts one bus key while alive.
    struct KeyCount
    {
        explicit KeyCount(MessengerKeys counted) : key(counted)
        {
            CodeBase::ApplicationLibrary::Common::Messenger::AddListener(counted, handler);
        }
        ~KeyCount() { CodeBase::ApplicationLibrary::Common::Messenger::RemoveListener(key, handler); }
        MessengerKeys key;
        int count = 0;
        CodeBase::ApplicationLibrary::Common::Messenger::BroadcastHandler handler{[this] { ++count; }};
    };

    void SetUp() override
    {
        MapSceneFixture::SetUp();
        Engine::Preferences::DeleteAll();
    }
    void TearDown() override
    {
        Engine::Preferences::DeleteAll();
        MapSceneFixture::TearDown();
    }

    /// Starts the game, opens the map and shows the home base; with `circleDone` the first circle has run before.
    void OpenBase(bool circleDone = true, double settle = 1.0)
    {
        if (circleDone)
            store.SetLong(FogWar::EnabledBlackCircleKey, 1);
        Start();
        OpenMap(false, 0.5);
        GlobalMap::GlobalMapScene::Instance()->SetSceneVariantView(GlobalMap::SceneVariant::PlayerBase, {}, 0.0f, 0.0f,
                                                                   true, {});
        app().Step(settle);
    }
    Building& BuildingOf(BuildingName name)
    {
        for (Building* building : app().scenes().activeScene()->FindComponents<Building>(true))
            if (building->BuildingName == name)
                return *building;
        throw std::runtime_error("the home base has no building " + Engine::EnumName(name));
    }
    FogWar& Fog()
    {
        auto all = app().scenes().activeScene()->FindComponents<FogWar>(true);
        if (all.empty())
            throw std::runtime_error("the home base has no fog circle");
        return *all.front();
    }
    DialogBuildLevel* Dialog() { return app().scenes().activeScene()->FindComponent<DialogBuildLevel>(); }
    /// Taps the building and waits for the flight and the slide.
    DialogBuildLevel* OpenDialogOf(BuildingName name)
    {
        BuildingOf(name).Tap();
        app().Step(Building::FlightDuration + DialogBuildLevel::SlideDuration + 0.1);
        return Dialog();
    }
    void SetMoney(double money) { Utils::ResourcesUtils::SetMoney(money); }
    int64_t Long(const std::string& key) { return store.GetLong(key); }
};
} // namespace GameTests
