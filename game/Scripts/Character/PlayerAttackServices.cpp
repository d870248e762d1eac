/*
 * Picks the setup objects the attack code reads, trying each source in order and ending in a
 * default object where there is one. The override and context are asked again on every call, while
 * the equipment setup is kept after its first load.
 */
#include "Scripts/Character/PlayerAttackServices.h"

#include "Engine/Error.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Setups/FireballSkinsSetup.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/SkillsSetup.h"

namespace Character
{
const Setups::PlayerAttackSetup& AttackSetupOrDefaults()
{
    // Only the pointer is kept, so the override must outlive its use or be reset to null first.
    if (const auto* attackSetup = Core::State().attackServices.attackSetupOverride)
        return *attackSetup;
    if (const auto* fromContext = Core::Context::PlayerAttackSetup())
        return *fromContext;
    static const Setups::PlayerAttackSetup defaults;
    return defaults;
}

void SetAttackSetupOverride(const Setups::PlayerAttackSetup* setup)
{
    Core::State().attackServices.attackSetupOverride = setup;
}

const Setups::SkillsSetup& SkillsSetupOrDefaults()
{
    if (const auto* fromContext = Core::Context::SkillsSetup())
        return *fromContext;
    static const Setups::SkillsSetup defaults;
    return defaults;
}

const Setups::FireballSkinsSetup* FireballSkinsOrNull() { return Core::Context::FireballSkinsSetup(); }

const Setups::EquipmentsSetup& EquipmentsSetupOrDefaults()
{
    static const Setups::EquipmentsSetup setup = [] {
        try
        {
            return Setups::EquipmentsSetup::Load();
        }
        catch (const std::exception& e)
        {
            // A failed load is logged once, and the defaults then stay for the rest of the run.
            Engine::Log::Error(std::string("[PlayerController] ") + e.what());
            return Setups::EquipmentsSetup{};
        }
    }();
    return setup;
}
} // namespace Character
