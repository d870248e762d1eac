#pragma once
// Finds the map's kingdom and city nodes and applies the completion of the city destroyed last.
#include <cstdint>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace GlobalMap
{
class CityNode;
class KingdomNode;

class KingdomsController : public Engine::Behaviour
{
public:
    /// The first kingdom node with that id, or null.
    KingdomNode* GetKingdomNode(int32_t parentKingdomId) const;
    /// In the first kingdom node with that id, its first city node with that id; null when either is missing.
    CityNode* GetCityNode(int32_t parentKingdomId, int32_t id) const;
    /// Completes the node of the city destroyed last, once; true when it changed a node. Every city node's
    /// record is bound first, so a kingdom opened here finds its cities ready.
    bool SetLastCompletedCity();
    /// KingdomNode::Init for every kingdom, in list order.
    void InitGlobalMapKingdoms();

    void AddKingdomNode(KingdomNode& kingdom);
    const std::vector<Engine::Ref<KingdomNode>>& KingdomNodes() const { return _kingdomNodes; }

private:
    std::vector<Engine::Ref<KingdomNode>> _kingdomNodes;
};
} // namespace GlobalMap
