/*
 * Keeps the player's levels and experience in the shared game state and saves them as they change.
 * Initialize loads the stored values and lifts missing levels to 1, so it has to run before the
 * getters or the increase methods are used. Raising the touch or fireball level also raises a
 * second level, the tap upgrade's or the attack level. Experience becomes player levels in
 * RecheckLVLExp.
 */
#include "Scripts/Utils/PlayerUtils.h"

#include <algorithm>
#include <climits>
#include <string>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"

using CodeBase::ApplicationLibrary::Data::IDataService;

namespace Utils
{

PlayerUtils::State& PlayerUtils::Own() { return Core::State().player; }

void PlayerUtils::SaveLong(const char* key, int64_t value) { Core::State().data.SetLong(key, value); }

void PlayerUtils::Initialize()
{
    InitializePlayer();
    InitializeAttackLVL();
}

void PlayerUtils::InitializePlayer()
{
    IDataService& data = Core::State().data;
    Own().playerTouchAttackType = PLAYER_TOUCH_ATTACK::AMOUNT_TOUCHING;
    Own()._attackLevel = data.GetLong(STR_ATTACK_LVL);
    Own()._playerExperience = data.GetLong(STR_EXPERIENCE);
    Own()._playerLVL = data.GetLong(STR_LVL);
    // A stored 0 is replaced by level 1 and written back, so the experience maximum is looked up
    // from level 1 upwards.
    if (Own()._playerLVL == 0)
        SetPlayerLVL(1);
}

void PlayerUtils::InitializeAttackLVL()
{
    IDataService& data = Core::State().data;
    Own().touchLVL = data.GetLong(STR_TOUCH_LVL);
    // Negative stored values are replaced here too, unlike the player level above, which is tested
    // for 0 only.
    if (Own().touchLVL <= 0)
        SetTouchLVL(1);
    Own().fireballLVL = data.GetLong(STR_FIREBALL_LVL);
    if (Own().fireballLVL <= 0)
        SetFireballLVL(1);
}

void PlayerUtils::SetTouchLVL(int64_t lvl)
{
    Own().touchLVL = lvl;
    SaveLong(STR_TOUCH_LVL, Own().touchLVL);
}

// With touch level 4 and lvl 3, level 7 is saved and the tap upgrade's level rises by 3. A zero or
// negative lvl still changes the touch level but leaves the tap upgrade alone.
void PlayerUtils::IncreaseTouchLVL(int64_t lvl)
{
    Own().touchLVL += lvl;
    SaveLong(STR_TOUCH_LVL, Own().touchLVL);
    // The touch level prices the next offer; the tap damage follows the tap upgrade's level, raised with it.
    if (lvl > 0)
        Setups::TapsUpgradeSetup::SetCurrentLevel(
            static_cast<int32_t>(Setups::TapsUpgradeSetup::CurrentLevel() + std::min<int64_t>(lvl, INT32_MAX / 2)));
}

void PlayerUtils::SetFireballLVL(int64_t lvl)
{
    Own().fireballLVL = lvl;
    SaveLong(STR_FIREBALL_LVL, Own().fireballLVL);
}

// The cap on lvl keeps the cast to int32_t in range before the value goes to IncreaseAttackLevel.
void PlayerUtils::IncreaseFireballLVL(int64_t lvl)
{
    Own().fireballLVL += lvl;
    SaveLong(STR_FIREBALL_LVL, Own().fireballLVL);
    // The fireball level prices the next offer; the damage follows the attack level, raised with it.
    if (lvl > 0)
        IncreaseAttackLevel(static_cast<int32_t>(std::min<int64_t>(lvl, INT32_MAX / 2)));
}

// Zero or negative levels change and save nothing, so such a call only reads the level.
int64_t PlayerUtils::IncreaseAttackLevel(int32_t levels)
{
    if (levels > 0)
    {
        Own()._attackLevel += levels;
        SaveLong(STR_ATTACK_LVL, Own()._attackLevel);
    }
    return Own()._attackLevel;
}

void PlayerUtils::SetPlayerLVL(int64_t lvl)
{
    Own()._playerLVL = lvl;
    SaveLong(STR_LVL, Own()._playerLVL);
}

void PlayerUtils::SetPlayerExperience(int64_t experience)
{
    Own()._playerExperience = experience;
    SaveLong(STR_EXPERIENCE, Own()._playerExperience);
}

// With recheckLVL false the experience may stay at or above the level's maximum until
// RecheckLVLExp runs.
void PlayerUtils::AddPlayerExperience(int64_t exp, bool recheckLVL)
{
    Own()._playerExperience += exp;
    SaveLong(STR_EXPERIENCE, Own()._playerExperience);
    if (recheckLVL)
    {
        RecheckLVLExp();
        SaveLong(STR_LVL, Own()._playerLVL);
    }
}

// One large gain can pass several levels. With maxima of 100 at level 3 and 150 at level 4, 270
// experience gives level 4 with 170, then level 5 with 20.
void PlayerUtils::RecheckLVLExp()
{
    for (;;)
    {
        const int64_t maximum = GameBalance::GetMaximumExperienceForLVL(Own()._playerLVL);
        // A non-positive step would never end the loop.
        if (maximum <= 0 || Own()._playerExperience < maximum)
            break;
        // The subtraction uses the maximum read for the level just finished, so the surplus
        // carries over to the next one.
        SetPlayerLVL(Own()._playerLVL + 1);
        SetPlayerExperience(Own()._playerExperience - maximum);
    }
}

double PlayerUtils::GetSkillBonusDamage(SKILLS skill)
{
    (void)skill;
    return 0.0;
}

void PlayerUtils::Test() { Engine::Log::Info("PlayerUtils experience " + std::to_string(Own()._playerExperience)); }

} // namespace Utils
