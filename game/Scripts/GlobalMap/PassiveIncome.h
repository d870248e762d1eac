#pragma once
// Sits beside a city node of the world map and starts the city's passive income when the node comes up
// completed: it listens to the node's StateInitialized while enabled.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/GlobalMap/Nodes/NodeState.h"

namespace GlobalMap
{
class CityNode;
class PassiveIncomeView;

class PassiveIncome : public Engine::Behaviour
{
public:
    // Scene data.
    Engine::Ref<CityNode> _cityNode;
    Engine::Ref<PassiveIncomeView> _passiveIncomeView;

    /// COMPLETED: initialises the view with the node's city and shows it; any other state does nothing.
    void TryStartPassiveIncome(NodeState state);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace GlobalMap
