/*
 * Passes a completed city from its node to the income view. It hears the node only while enabled,
 * so a state raised while it is disabled is not acted on.
 */
#include "Scripts/GlobalMap/PassiveIncome.h"

#include "Engine/GameObject.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/PassiveIncomeView.h"

namespace GlobalMap
{
void PassiveIncome::OnEnable()
{
    if (auto* node = _cityNode.Get())
        node->StateInitialized.Add({this, &PassiveIncome::TryStartPassiveIncome});
}

void PassiveIncome::OnDisable()
{
    if (auto* node = _cityNode.Get())
        node->StateInitialized.Remove({this, &PassiveIncome::TryStartPassiveIncome});
}

void PassiveIncome::TryStartPassiveIncome(NodeState state)
{
    if (state != NodeState::COMPLETED)
        return;
    CityNode* node = _cityNode.Get();
    PassiveIncomeView* view = _passiveIncomeView.Get();
    if (!node || !view || !node->RelatedCity)
        return;
    // Init comes before activation because the view's OnBegin needs the preference keys and rates
    // that Init sets.
    view->Init(node->GetIdKingdom(), node->Id(), *node->RelatedCity);
    view->gameObject().SetActive(true);
}
} // namespace GlobalMap
