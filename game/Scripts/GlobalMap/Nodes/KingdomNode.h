#pragma once
// A kingdom of the world map: its cities in scan order, its land view, and the rules that capture the land once
// every city is completed and open the boss once the others are.
#include <string>
#include <vector>

#include "Scripts/GlobalMap/Nodes/GlobalMapNode.h"
#include "Scripts/Setups/KingdomConfig.h"

namespace GlobalMap
{
class CityNode;
class IKingdomNodeView;

class KingdomNode : public GlobalMapNode
{
public:
    static constexpr const char* KingdomAndCitiesStateKey = "KingdomCityStates_";

    /// Loads the stored state, initialises every city in order, then updates the view.
    void Init();
    void UpdateView();
    void SetCitiesAppearing();

    void SetCurrentState(NodeState state, bool isFirstTimeState) override;
    void SaveCurrentState(NodeState state) override;
    NodeState GetCurrentState() override;
    std::string StateKey() const override;

    const std::vector<Engine::Ref<CityNode>>& CitiesNodes() const { return _citiesNodes; }
    void AddCityNode(CityNode& city);
    const Setups::KingdomConfig& Config() const { return _config; }
    void SetConfig(const Setups::KingdomConfig& config);
    /// The land view (null while none is set or it is gone).
    IKingdomNodeView* KingdomView() const;
    /// The view is any behaviour that implements IKingdomNodeView.
    void SetKingdomView(Engine::Behaviour* view) { _kingdomView = view; }
    Engine::Behaviour* KingdomViewBehaviour() const { return _kingdomView.Get(); }
    bool IsMarkedFirstTimeState() const { return _isMarkedFirstTimeState; }
    /// Whether Init ran in this load.
    bool IsInitialized() const { return _initialized; }

private:
    std::vector<Engine::Ref<CityNode>> _citiesNodes;
    Setups::KingdomConfig _config;
    Engine::Ref<Engine::Behaviour> _kingdomView;
    bool _initialized = false;
};
} // namespace GlobalMap
