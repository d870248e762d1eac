/*
 * Checks the world map level after a short delay and switches the shop object on for ids of 6 and
 * above; an empty reference is skipped.
 */
#include "Scripts/Shop/PremShopActivator.h"

#include "Engine/GameObject.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace Shop
{
void PremShopActivator::OnBegin()
{
    Schedule("TryActivatePremShop", 0.25f, [this] { TryActivatePremShop(); });
}

void PremShopActivator::TryActivatePremShop()
{
    if (Utils::GlobalMapUtils::CurrentLevelGlobalId() > 5)
        if (auto* shop = _premShop.Get())
            shop->SetActive(true);
}
} // namespace Shop
