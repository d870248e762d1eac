#pragma once
// Cross-checks of the equipment and skill assets that no single asset can make on its own: every perk an item
// or a skill carries has its text row, every skin the equipment asset names exists on the spirit's skeleton, and
// every item the inventory's list can offer for money has a price. Each problem names the asset, the row and the
// field.
#include <functional>
#include <string>
#include <vector>

namespace Setups
{
class StaffsSetup;
class NecklaceSetup;
class CatcherSetup;
class EquipmentsSetup;
class SkillsSetup;

class EquipmentAssetsCheck
{
public:
    struct Assets
    {
        const StaffsSetup& staffs;
        const NecklaceSetup& necklaces;
        const CatcherSetup& catchers;
        const EquipmentsSetup& equipments;
        const SkillsSetup& skills;
        /// The skeleton the inventory dresses, by name, and its skin query.
        std::string skeleton;
        std::function<bool(const std::string&)> hasSkin;
    };

    /// One message per problem; empty when the assets agree.
    static std::vector<std::string> Problems(const Assets& assets);
};
} // namespace Setups
