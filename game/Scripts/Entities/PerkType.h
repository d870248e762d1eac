#pragma once
#include <cstdint>

#include "Engine/Enum.h"

// One numeric effect of an item, a skill level or an upgrades-map upgrade. The numbers appear in asset data.
// clang-format off
#define NH_PERK_TYPE(X) \
    X(none, 0) \
    X(increasing_dmg_percent, 1) \
    X(increasing_dmg_simple, 2) \
    X(increasing_duration_simple, 3) \
    X(increasing_count, 4) \
    X(decreasing_cooldown_simple, 5) \
    X(initial_dmg, 6) \
    X(increasingAOETap_percent, 7) \
    X(increasingGhostCount, 8) \
    X(increasingHandCount, 9) \
    X(increasing_duration_fog, 10) \
    X(increasing_attack_speed, 11) \
    X(affected_houses_count, 20) \
    X(scratches_count, 21) \
    X(cooldown_seconds, 22) \
    X(increasing_money_percent, 23) \
    X(increasing_ricochet_fireball, 30) \
    X(increasing_all_skills_damage_simple, 31) \
    X(increasing_all_skills_damage_percent, 32) \
    X(additional_target_chance, 33) \
    X(additional_fireballs_chance, 34) \
    X(fireball_ricochet_chance, 35) \
    X(tap_echo_chance, 36) \
    X(tap_bonus_money_chance, 37) \
    X(additional_fireballs_count, 38) \
    X(additional_targets_count, 39) \
    X(decreasing_cooldown_percents, 40) \
    X(critical_damage_chance, 41) \
    X(additional_waves_count, 42) \
    X(skill_opened, 43) \
    X(spooky_wave_radius_percent, 44) \
    X(increasing_duration_percent, 45) \
    X(decrease_white_members_speed_percent, 46) \
    X(decrease_white_members_count_percent, 47) \
    X(open_white_members_barrier, 48) \
    X(skill_level_up, 49) \
    X(debuff_basic_fire_chance, 50) \
    X(debuff_golden_fire_chance, 51) \
    X(debuff_poison_chance, 52) \
    X(debuff_basic_fire_damage_simple, 53) \
    X(debuff_golden_fire_damage_simple, 54) \
    X(debuff_poison_damage_simple, 55)
// clang-format on
NH_ENUM(PerkType, int32_t, NH_PERK_TYPE)
