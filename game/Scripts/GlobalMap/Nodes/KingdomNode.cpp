/*
 * Loads a kingdom with its cities, makes the cities appear on the first opening, opens the boss
 * and completes the kingdom. Init and every accepted state change end in UpdateView, and a
 * completion decided there comes back to it through SetCurrentState. The first-time mark set by
 * ChangeState starts the appearing and is cleared once that is done. Without a land view the
 * callbacks run at once, so the states still advance.
 */
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"

#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/ICityNodeView.h"
#include "Scripts/GlobalMap/Nodes/IKingdomNodeView.h"

namespace GlobalMap
{
void KingdomNode::SetConfig(const Setups::KingdomConfig& config)
{
    _config = config;
    SetId(config.Id);
}

void KingdomNode::AddCityNode(CityNode& city) { _citiesNodes.emplace_back(&city); }

IKingdomNodeView* KingdomNode::KingdomView() const { return dynamic_cast<IKingdomNodeView*>(_kingdomView.Get()); }

std::string KingdomNode::StateKey() const { return KingdomAndCitiesStateKey + std::to_string(_config.Id); }

void KingdomNode::SaveCurrentState(NodeState state) { WriteState(StateKey(), state); }

GlobalMapNode::NodeState KingdomNode::GetCurrentState() { return StoredState(); }

void KingdomNode::SetCurrentState(NodeState state, bool isFirstTimeState)
{
    if (ChangeState(state, isFirstTimeState))
        UpdateView();
}

void KingdomNode::Init()
{
    // Assigned directly rather than through SetCurrentState, so loading stores nothing and opens
    // no children.
    _currentState = GetCurrentState();
    _initialized = true;
    // The cities come before UpdateView because the capture and boss rules read their states and
    // records.
    for (const auto& city : _citiesNodes)
        if (auto* node = city.Get())
            node->Init();
    UpdateView();
}

void KingdomNode::UpdateView()
{
    // A kingdom opened before its first Init of this load (by the completion applied at scene start) shows
    // itself from that Init, once its cities have their records and states.
    if (!_initialized)
        return;
    if (_currentState == NodeState::OPENED && _isMarkedFirstTimeState)
        SetCitiesAppearing();
    IKingdomNodeView* view = KingdomView();
    if (_currentState != NodeState::COMPLETED)
    {
        // Cities that are gone are skipped, and the flag stays true when none is left.
        bool allCompleted = true;
        for (const auto& city : _citiesNodes)
            if (city.Get() && city->CurrentState() != NodeState::COMPLETED)
                allCompleted = false;
        if (allCompleted)
        {
            // The land view may call back after the kingdom is gone, so the callback holds a Ref
            // and checks it.
            Engine::Ref<KingdomNode> self(this);
            auto complete = [self] {
                if (auto* kingdom = self.Get())
                    kingdom->SetCurrentState(NodeState::COMPLETED, true);
            };
            if (view)
                view->SetLandView(true, true, complete);
            else
                complete();
            // The kingdom is not COMPLETED until the callback runs; that callback redraws the
            // land, so nothing more is drawn here.
            return;
        }
        CityNode* boss = nullptr;
        for (const auto& city : _citiesNodes)
            if (city.Get() && city->RelatedCity && city->RelatedCity->IsBossLevel())
            {
                boss = city.Get();
                break;
            }
        if (boss)
        {
            bool othersCompleted = true;
            for (const auto& city : _citiesNodes)
                if (city.Get() && city.Get() != boss && city->CurrentState() != NodeState::COMPLETED)
                    othersCompleted = false;
            if (othersCompleted)
            {
                // Read before the next line overwrites the stored state: only a boss going from
                // LOCKED to OPENED plays its opening, and later updates draw it without.
                const bool firstTime = boss->GetSavedState() == NodeState::LOCKED;
                boss->SetCurrentState(NodeState::OPENED, firstTime);
                if (auto* bossView = boss->CityLevelView())
                    bossView->UpdateView(firstTime);
            }
        }
    }
    if (view)
        view->SetLandView(_currentState == NodeState::COMPLETED, false, {});
}

void KingdomNode::SetCitiesAppearing()
{
    IKingdomNodeView* view = KingdomView();
    std::vector<CityNode*> cities;
    for (const auto& city : _citiesNodes)
        if (auto* node = city.Get())
            cities.push_back(node);
    Engine::Ref<KingdomNode> self(this);
    auto preOpened = [](CityNode& city) {
        city.SetCurrentState(NodeState::OPENED, true);
        if (auto* cityView = city.CityLevelView())
            cityView->UpdateView(true);
    };
    // Pre-opened cities were already drawn by their own callback, so only the others are updated
    // here. The mark is cleared so that the next UpdateView does not start the appearing again,
    // and the fog lifts last, over every city.
    auto done = [self] {
        KingdomNode* kingdom = self.Get();
        if (!kingdom)
            return;
        for (const auto& city : kingdom->_citiesNodes)
            if (city.Get() && !city->PreOpened())
                if (auto* cityView = city->CityLevelView())
                    cityView->UpdateView(true);
        kingdom->_isMarkedFirstTimeState = false;
        for (const auto& city : kingdom->_citiesNodes)
            if (city.Get())
                if (auto* cityView = city->CityLevelView())
                    cityView->HideFogAnimated();
    };
    if (view)
        view->SetCitiesAppearing(cities, true, preOpened, done);
    else
    {
        // Keeps the view's order, pre-opened cities first and then done, so they are opened and
        // the mark is cleared without any animation.
        for (auto* city : cities)
            if (city->PreOpened())
                preOpened(*city);
        done();
    }
}
} // namespace GlobalMap
