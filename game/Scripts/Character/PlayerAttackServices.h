#pragma once
// The spirit's attack configuration as the attack components read it: the one set for tests or tools, else the
// context's asset, else the class defaults.
namespace Setups
{
class PlayerAttackSetup;
class SkillsSetup;
class FireballSkinsSetup;
class EquipmentsSetup;
} // namespace Setups

namespace Character
{
/// What the attack services keep: their part of Core::GameState.
struct AttackServicesState
{
    const Setups::PlayerAttackSetup* attackSetupOverride = nullptr;
};

const Setups::PlayerAttackSetup& AttackSetupOrDefaults();
/// Null: back to the context's asset (or the defaults).
void SetAttackSetupOverride(const Setups::PlayerAttackSetup* setup);
/// The context's skills asset, else the class defaults.
const Setups::SkillsSetup& SkillsSetupOrDefaults();
/// The context's fireball skins; null without a context.
const Setups::FireballSkinsSetup* FireballSkinsOrNull();
/// assets/config/EquipmentsSetup.json, loaded once (the class defaults when it cannot be read).
const Setups::EquipmentsSetup& EquipmentsSetupOrDefaults();
} // namespace Character
