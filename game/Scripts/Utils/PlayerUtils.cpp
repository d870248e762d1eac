#include "Scripts/Utils/PlayerUtils.h"

#include <algorithm>
#include <climits>
#include <string>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Log.h"
#include "Scripts/Core/Context.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"

using CodeBase::ApplicationLibrary::Data::IDataService;

namespace Utils
{
IDataService* PlayerUtils::Data() { return _data ? _data : Core::Context::DataHelper(); }
void PlayerUtils::SetDataService(IDataService* data) { _data = data; }

void PlayerUtils::SaveLong(const char* key, int64_t value)
{
    if (IDataService* data = Data())
        data->SetLong(key, value);
}

void PlayerUtils::Initialize()
{
    InitializePlayer();
    InitializeAttackLVL();
}

void PlayerUtils::InitializePlayer()
{
    IDataService* data = Data();
    playerTouchAttackType = PLAYER_TOUCH_ATTACK::AMOUNT_TOUCHING;
    _attackLevel = data ? data->GetLong(STR_ATTACK_LVL) : 0;
    _playerExperience = data ? data->GetLong(STR_EXPERIENCE) : 0;
    _playerLVL = data ? data->GetLong(STR_LVL) : 0;
    if (_playerLVL == 0)
        SetPlayerLVL(1);
}

void PlayerUtils::InitializeAttackLVL()
{
    IDataService* data = Data();
    touchLVL = data ? data->GetLong(STR_TOUCH_LVL) : 0;
    if (touchLVL <= 0)
        SetTouchLVL(1);
    fireballLVL = data ? data->GetLong(STR_FIREBALL_LVL) : 0;
    if (fireballLVL <= 0)
        SetFireballLVL(1);
}

void PlayerUtils::SetTouchLVL(int64_t lvl)
{
    touchLVL = lvl;
    SaveLong(STR_TOUCH_LVL, touchLVL);
}

void PlayerUtils::IncreaseTouchLVL(int64_t lvl)
{
    touchLVL += lvl;
    SaveLong(STR_TOUCH_LVL, touchLVL);
    // The touch level prices the next offer; the tap damage follows the tap upgrade's level, raised with it.
    if (lvl > 0)
        Setups::TapsUpgradeSetup::SetCurrentLevel(
            static_cast<int32_t>(Setups::TapsUpgradeSetup::CurrentLevel() + std::min<int64_t>(lvl, INT32_MAX / 2)));
}

void PlayerUtils::SetFireballLVL(int64_t lvl)
{
    fireballLVL = lvl;
    SaveLong(STR_FIREBALL_LVL, fireballLVL);
}

void PlayerUtils::IncreaseFireballLVL(int64_t lvl)
{
    fireballLVL += lvl;
    SaveLong(STR_FIREBALL_LVL, fireballLVL);
    // The fireball level prices the next offer; the damage follows the attack level, raised with it.
    if (lvl > 0)
        IncreaseAttackLevel(static_cast<int32_t>(std::min<int64_t>(lvl, INT32_MAX / 2)));
}

int64_t PlayerUtils::IncreaseAttackLevel(int32_t levels)
{
    if (levels > 0)
    {
        _attackLevel += levels;
        SaveLong(STR_ATTACK_LVL, _attackLevel);
    }
    return _attackLevel;
}

void PlayerUtils::SetPlayerLVL(int64_t lvl)
{
    _playerLVL = lvl;
    SaveLong(STR_LVL, _playerLVL);
}

void PlayerUtils::SetPlayerExperience(int64_t experience)
{
    _playerExperience = experience;
    SaveLong(STR_EXPERIENCE, _playerExperience);
}

void PlayerUtils::AddPlayerExperience(int64_t exp, bool recheckLVL)
{
    _playerExperience += exp;
    SaveLong(STR_EXPERIENCE, _playerExperience);
    if (recheckLVL)
    {
        RecheckLVLExp();
        SaveLong(STR_LVL, _playerLVL);
    }
}

void PlayerUtils::RecheckLVLExp()
{
    for (;;)
    {
        const int64_t maximum = GameBalance::GetMaximumExperienceForLVL(_playerLVL);
        // A non-positive step would never end the loop.
        if (maximum <= 0 || _playerExperience < maximum)
            break;
        SetPlayerLVL(_playerLVL + 1);
        SetPlayerExperience(_playerExperience - maximum);
    }
}

double PlayerUtils::GetSkillBonusDamage(SKILLS skill)
{
    (void)skill;
    return 0.0;
}

void PlayerUtils::Test() { Engine::Log::Info("PlayerUtils experience " + std::to_string(_playerExperience)); }

void PlayerUtils::ResetForTests()
{
    _data = nullptr;
    touchLVL = fireballLVL = _playerExperience = _playerLVL = _attackLevel = 0;
    playerTouchAttackType = PLAYER_TOUCH_ATTACK::MULTY_TOUCHING;
}
} // namespace Utils
