/*
 * Looks up kingdom and city nodes by id and passes a finished attack on to the right city node.
 * Nodes must be registered with AddKingdomNode before the lookups can find them. The list holds
 * references, so destroyed nodes stay in it as empty entries, which each loop skips.
 */
#include "Scripts/GlobalMap/KingdomsController.h"

#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace GlobalMap
{
void KingdomsController::AddKingdomNode(KingdomNode& kingdom) { _kingdomNodes.emplace_back(&kingdom); }

KingdomNode* KingdomsController::GetKingdomNode(int32_t parentKingdomId) const
{
    for (const auto& kingdom : _kingdomNodes)
        if (kingdom.Get() && kingdom->Id() == parentKingdomId)
            return kingdom.Get();
    return nullptr;
}

CityNode* KingdomsController::GetCityNode(int32_t parentKingdomId, int32_t id) const
{
    KingdomNode* kingdom = GetKingdomNode(parentKingdomId);
    if (!kingdom)
        return nullptr;
    // The search stays inside one kingdom, so cities of different kingdoms may share an id.
    for (const auto& city : kingdom->CitiesNodes())
        if (city.Get() && city->Id() == id)
            return city.Get();
    return nullptr;
}

bool KingdomsController::SetLastCompletedCity()
{
    // Done before the early returns, so the records are bound even when no completion is applied.
    for (const auto& kingdom : _kingdomNodes)
        if (kingdom.Get())
            for (const auto& city : kingdom->CitiesNodes())
                if (city.Get())
                    city->BindRecord();

    const auto& record = Utils::GlobalMapUtils::LastCompletedCity();
    if (!record)
        return false;
    CityNode* node = GetCityNode(record->ParentKingdomId(), record->Id());
    if (!node)
        return false;
    const auto& current = Utils::CitiesUtils::CurrentCity();
    KingdomNode* kingdom = node->RelatedKingdomNode();
    // The last completed city must also be the current one, in the same kingdom, completed in the
    // data but not yet saved as such on its node. A node already saved as COMPLETED gives false,
    // so the change is not played again.
    if (!current || current->Id() != node->Id() || !kingdom || current->ParentKingdomId() != kingdom->Id() ||
        !Utils::CitiesUtils::IsCityCompleted(*current) || node->GetSavedState() == NodeState::COMPLETED)
        return false;
    node->SetCurrentState(NodeState::COMPLETED, true);
    return true;
}

void KingdomsController::InitGlobalMapKingdoms()
{
    for (const auto& kingdom : _kingdomNodes)
        if (auto* node = kingdom.Get())
            node->Init();
}
} // namespace GlobalMap
