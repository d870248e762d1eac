#pragma once
// The player's levels: the tap and fireball levels that price the quick upgrades, the attack level read by the
// damage formula, and a dormant player level with experience (nothing in the game adds experience).
#include <cstdint>

#include "Engine/Enum.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}
enum class SKILLS : int32_t;

namespace Utils
{
#define NH_PLAYER_TOUCH_ATTACK(X) X(MULTY_TOUCHING, 0) X(AMOUNT_TOUCHING, 1)
NH_ENUM(PLAYER_TOUCH_ATTACK, int32_t, NH_PLAYER_TOUCH_ATTACK)

class PlayerUtils
{
public:
    static constexpr const char* STR_TOUCH_LVL = "TouchLvl";
    static constexpr const char* STR_FIREBALL_LVL = "FireballLvl";
    static constexpr const char* STR_ATTACK_LVL = "AttackLvl";
    static constexpr const char* STR_EXPERIENCE = "Experience";
    static constexpr const char* STR_LVL = "Lvl";

    static void Initialize();
    static void InitializePlayer();
    static void InitializeAttackLVL();

    static int64_t GetTouchLVL() { return Own().touchLVL; }
    static void SetTouchLVL(int64_t lvl);
    static void IncreaseTouchLVL(int64_t lvl);
    static int64_t GetFireballLVL() { return Own().fireballLVL; }
    static void SetFireballLVL(int64_t lvl);
    static void IncreaseFireballLVL(int64_t lvl);

    static int64_t GetAttackLevel() { return Own()._attackLevel; }
    /// Adds positive levels and saves; returns the new level.
    static int64_t IncreaseAttackLevel(int32_t levels);

    static int64_t GetPlayerLVL() { return Own()._playerLVL; }
    static void SetPlayerLVL(int64_t lvl);
    static int64_t GetPlayerExperience() { return Own()._playerExperience; }
    static void SetPlayerExperience(int64_t experience);
    static void AddPlayerExperience(int64_t exp, bool recheckLVL);
    /// Levels up while the experience reaches the level's maximum.
    static void RecheckLVLExp();

    static double GetSkillBonusDamage(SKILLS skill);
    /// Logs the experience (a debug leftover).
    static void Test();

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int64_t touchLVL = 0;
        int64_t fireballLVL = 0;
        PLAYER_TOUCH_ATTACK playerTouchAttackType = PLAYER_TOUCH_ATTACK::MULTY_TOUCHING;
        int64_t _playerExperience = 0;
        int64_t _playerLVL = 0;
        int64_t _attackLevel = 0;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

private:
    static void SaveLong(const char* key, int64_t value);
};
} // namespace Utils
