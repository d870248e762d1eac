/*
 * Prices, buys and remembers one upgrade of a location. The price comes from the location's skill,
 * and ownership is a number in the game data under a key made from the upgrade type. TryPurchase
 * checks the money and then calls Purchase, which does no such check itself.
 */
#include "Scripts/Entities/LocationUpgrade.h"

#include <algorithm>
#include <cctype>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Enum.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

std::string LocationUpgrade::MakeNotation(LocationUpgradeType type)
{
    // The saved key depends on the enum name, so renaming an upgrade type loses its stored
    // purchase.
    std::string name(Engine::EnumName(type));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Prefix + name;
}

void LocationUpgrade::LoadFromDatabase(const CodeBase::ApplicationLibrary::Data::DataHelper* cachedDataHelper)
{
    const std::string key = MakeNotation(_type);
    // A given helper replaces the session's data as the source; any value but zero counts as
    // bought.
    const int64_t stored = cachedDataHelper ? cachedDataHelper->GetLong(key) : Core::State().data.GetLong(key);
    _isPurchased = stored != 0;
}

double LocationUpgrade::ComputedPrice() const
{
    const Skill* skill = Utils::SkillUtils::GetSkill(_locationType);
    return skill ? GameBalance::GetLocationUpgradePrice(*skill) : 0.0;
}

void LocationUpgrade::Purchase(double cachedPrice)
{
    // Exactly -1.0 means that no price was worked out beforehand; 0 is a real price.
    const double price = cachedPrice == -1.0 ? ComputedPrice() : cachedPrice;
    // Ownership is set and stored before the broadcast, so listeners already see the upgrade as
    // bought.
    _isPurchased = true;
    Core::State().data.SetLong(MakeNotation(_type), 1);
    const Skill* skill = Utils::SkillUtils::GetSkill(_locationType);
    const std::string item = "skill_" + std::string(skill ? Engine::EnumName(skill->Type) : std::string_view());
    Utils::ResourcesUtils::AddMoney(-price, AnalyticParams::buy, item, false, true, false);
    Bundle bundle;
    bundle.Set(BundleKeys::PURCHASED_UPGRADE, this);
    Messenger::Broadcast(MessengerKeys::ON_LOCATION_UPGRADED, bundle);
}

bool LocationUpgrade::TryPurchase()
{
    const double price = ComputedPrice();
    // Written as a negated comparison so that a NaN price is refused too.
    if (!(price <= Utils::ResourcesUtils::GetMoney()))
        return false;
    Purchase(price);
    return true;
}
