/*
 * Builds a small kingdom graph from the real controller and node components, with fake views that
 * record each call and finish at once, so no animation time has to pass. A test calls BuildGraph
 * first, then seeds the store or marks a city as destroyed, and only then runs the controller. The
 * nodes and views are scene components held here by raw pointer, and a further BuildGraph replaces
 * them all. The store is left alone by BuildGraph, which is how a test plays a second visit to the
 * map.
 */
#pragma once
// The world-map graph on recording views: kingdoms and cities as the shipped map wires them, on the in-memory
// store of the city-state fixture.
#include <string>
#include <vector>

#include "../Utils/CityStateFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scripts/GlobalMap/KingdomsController.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/ICityNodeView.h"
#include "Scripts/GlobalMap/Nodes/IKingdomNodeView.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"

namespace GameTests
{
// It is a Behaviour so that it can be added to the city's object, and an ICityNodeView so that the
// node can drive it.
class FakeCityView : public Engine::Behaviour, public GlobalMap::ICityNodeView
{
public:
    void UpdateView(bool firstTimeState) override { updates.push_back(firstTimeState); }
    void Appear(bool, std::function<void()> callBack) override
    {
        // The callback runs inside this call, so whatever the node does after an appearing is done
        // before Appear returns.
        ++appears;
        if (callBack)
            callBack();
    }
    void HideFogAnimated() override { ++fogLifts; }
    // One entry for each draw, in call order; true means the node asked for the first-time
    // presentation.
    std::vector<bool> updates;
    int appears = 0;
    int fogLifts = 0;
};

// Stands in for the kingdom's animations. Callbacks run synchronously, so one Init can carry
// through a whole chain of openings.
class FakeKingdomView : public Engine::Behaviour, public GlobalMap::IKingdomNodeView
{
public:
    void SetLandView(bool isCaptured, bool animated, std::function<void()> callback) override
    {
        // Recorded before the callback, so a drawing caused by the callback lands after this one
        // in the list.
        lands.push_back({isCaptured, animated});
        if (callback)
            callback();
    }
    void SetCitiesAppearing(const std::vector<GlobalMap::CityNode*>& cities, bool,
                            std::function<void(GlobalMap::CityNode&)> preOpened,
                            std::function<void()> callback) override
    {
        ++appearings;
        // Pre-opened cities are reported in list order and before the final callback, so they are
        // open when the appearing counts as over.
        for (auto* city : cities)
            if (city->PreOpened())
                preOpened(*city);
        // Called without a check, unlike in SetLandView: an empty std::function would throw here.
        callback();
    }
    struct Land
    {
        bool captured;
        bool animated;
    };
    std::vector<Land> lands;
    int appearings = 0;
};

// Views are indexed by position, which equals the config id because BuildGraph numbers kingdoms
// and cities from 0.
class MapGraphFixture : public CityStateFixture
{
public:
    using NodeState = GlobalMap::NodeState;

    /// Kingdoms of the given sizes, the last city of each a boss; wired as the shipped map: (0, 0) opens
    /// kingdom 0, the first other city of a kingdom is pre-opened, each ordinary city opens the next one, and
    /// kingdom k opens kingdom k + 1.
    void BuildGraph(std::vector<int> sizes)
    {
        std::vector<std::vector<CityRow>> rows;
        for (int size : sizes)
        {
            std::vector<CityRow> cities;
            // The size test keeps a one-city kingdom free of a boss: sizes {3, 1} give the flags
            // false, false, true and then false. A size of 0 adds no city at all.
            for (int c = 0; c < size; ++c)
                cities.push_back({CITIES::CITY_1_1, c == size - 1 && size > 1});
            rows.push_back(cities);
        }
        // A test may build twice, so the previous kingdoms must go or the new ones would be
        // appended to them.
        configs.ConfigWorkingClone.clear();
        for (size_t k = 0; k < rows.size(); ++k)
        {
            Setups::KingdomConfig kingdom;
            kingdom.Id = static_cast<int32_t>(k);
            for (size_t c = 0; c < rows[k].size(); ++c)
            {
                Setups::CityConfig city;
                city.Id = static_cast<int32_t>(c);
                city.ParentKindgomId = kingdom.Id;
                city.RelatedCity = rows[k][c].layout;
                city.IsBossLevel = rows[k][c].boss;
                kingdom._citiesConfigs.push_back(city);
            }
            configs.ConfigWorkingClone.push_back(kingdom);
        }
        Start();
        scene = &LoadTestScene([](Engine::Scene&) {}, "MapGraph");
        controller = &scene->CreateObject("Kingdoms").AddComponent<GlobalMap::KingdomsController>();
        // These pointers belong to the scene of an earlier build and must not be mixed with the
        // new ones.
        kingdoms.clear();
        cityViews.clear();
        kingdomViews.clear();
        for (const auto& config : configs.ConfigWorkingClone)
        {
            auto& object = scene->CreateObject("Kingdom" + std::to_string(config.Id), &controller->gameObject());
            auto& kingdom = object.AddComponent<GlobalMap::KingdomNode>();
            kingdom.SetConfig(config);
            auto& view = object.AddComponent<FakeKingdomView>();
            kingdom.SetKingdomView(&view);
            kingdomViews.push_back(&view);
            controller->AddKingdomNode(kingdom);
            kingdoms.push_back(&kingdom);
            std::vector<FakeCityView*> views;
            for (const auto& cityConfig : config._citiesConfigs)
            {
                auto& cityObject = scene->CreateObject("City" + std::to_string(cityConfig.Id), &object);
                auto& city = cityObject.AddComponent<GlobalMap::CityNode>();
                city.SetConfig(cityConfig);
                city.SetRelatedKingdomNode(kingdom);
                auto& cityView = cityObject.AddComponent<FakeCityView>();
                city.SetLevelView(&cityView);
                kingdom.AddCityNode(city);
                views.push_back(&cityView);
            }
            // Pushed for a kingdom without cities too, so that cityViews[k] keeps matching kingdom
            // k.
            cityViews.push_back(views);
        }
        // Links are made in a second pass because a child, the next city or kingdom, is created
        // after its parent. Sizes {5, 6} link cities 1 to 2 to 3 in kingdom 0 and 0 to 1 to 2 to 3
        // to 4 in kingdom 1.
        for (size_t k = 0; k < kingdoms.size(); ++k)
        {
            const auto& cities = kingdoms[k]->CitiesNodes();
            for (size_t c = 0; c < cities.size(); ++c)
            {
                GlobalMap::CityNode& city = *cities[c].Get();
                const bool boss = configs.ConfigWorkingClone[k]._citiesConfigs[c].IsBossLevel;
                // (0, 0) leads to its kingdom rather than to a city, so the pre-opened city there
                // is number 1; in later kingdoms it is number 0.
                if (k == 0 && c == 0)
                    city.AddChild(*kingdoms[0]);
                else if (c == (k == 0 ? 1u : 0u))
                    city.SetPreOpened(true);
                // A boss is neither parent nor child here, since it opens on the state of the
                // other cities and not through a link.
                if (!(k == 0 && c == 0) && !boss && c + 1 < cities.size() &&
                    !configs.ConfigWorkingClone[k]._citiesConfigs[c + 1].IsBossLevel)
                    city.AddChild(*cities[c + 1].Get());
            }
            // The last kingdom gets no child, so its capture opens nothing.
            if (k + 1 < kingdoms.size())
                kingdoms[k]->AddChild(*kingdoms[k + 1]);
        }
    }

    // Dereferenced unchecked, so (k, c) must exist in the graph just built.
    GlobalMap::CityNode& City(int k, int c) { return *controller->GetCityNode(k, c); }
    // Reads the store and not the node, so it shows what the next load would find.
    int64_t Stored(int k, int c)
    {
        return store.GetLong("IsCityNodeOpened_" + std::to_string(k) + "_" + std::to_string(c));
    }
    int64_t StoredKingdom(int k) { return store.GetLong("KingdomCityStates_" + std::to_string(k)); }
    // Changes the store only; call it before the controller initialises the nodes, or they will
    // not start from this state.
    void StoreCity(int k, int c, NodeState s)
    {
        store.SetLong("IsCityNodeOpened_" + std::to_string(k) + "_" + std::to_string(c), static_cast<int64_t>(s));
    }
    void StoreKingdom(int k, NodeState s)
    {
        store.SetLong("KingdomCityStates_" + std::to_string(k), static_cast<int64_t>(s));
    }

    /// The player has just destroyed (k, c) for the first time.
    void DestroyCity(int k, int c)
    {
        auto city = Utils::GlobalMapUtils::GetGlobalMapCity(k, c);
        // The value only has to differ from zero: the refusal test sets it to 0 to make the city
        // count as not completed.
        city->DestroyByPlayerTime = 42;
        // Current and last completed city must be the same one, or SetLastCompletedCity refuses
        // it.
        Utils::CitiesUtils::SetCurrentCity(city);
        Utils::GlobalMapUtils::SetLastCompletedCity(city);
    }

    // Null until BuildGraph has run, so the helpers that go through the controller need it first.
    Engine::Scene* scene = nullptr;
    GlobalMap::KingdomsController* controller = nullptr;
    std::vector<GlobalMap::KingdomNode*> kingdoms;
    std::vector<FakeKingdomView*> kingdomViews;
    std::vector<std::vector<FakeCityView*>> cityViews;
};
} // namespace GameTests
