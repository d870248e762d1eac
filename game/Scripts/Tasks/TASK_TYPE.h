#pragma once
// Kinds of seasonal tasks. Their names appear as text in logs and reward labels; the last letter of
// ACTIVATE_WAVE's text is the Cyrillic capital Ie, as the season tables spell it.
#include <array>
#include <cstdint>

#include "Engine/Enum.h"

namespace Tasks
{
// X(identifier, name text, number).
// clang-format off
#define NH_TASK_TYPE(X) \
    X(NONE, "NONE", 0) \
    X(COLLECT_STARS, "COLLECT_STARS", 1) \
    X(ESCAPE_FROM_HOUSES, "ESCAPE_FROM_HOUSES", 2) \
    X(CATCH_BOSES, "CATCH_BOSES", 3) \
    X(USE_NEW_STAFF, "USE_NEW_STAFF", 4) \
    X(ACTIVATE_BOOSTERS, "ACTIVATE_BOOSTERS", 6) \
    X(ACTIVATE_GHOSTS, "ACTIVATE_GHOSTS", 7) \
    X(ACTIVATE_WAVE, "ACTIVATE_WAV\u0415", 8) \
    X(EVERY_DAY_ENTERING, "EVERY_DAY_ENTERING", 9) \
    X(UPGRADE_SKILLS, "UPGRADE_SKILLS", 10) \
    X(SCARE_WHITE_HUMANS, "SCARE_WHITE_HUMANS", 11) \
    X(STOP_DREAM, "STOP_DREAM", 12) \
    X(SEE_SUNRISES, "SEE_SUNRISES", 13) \
    X(TIME_IN_GAME, "TIME_IN_GAME", 14) \
    X(GAME_WITH_SOUND, "GAME_WITH_SOUND", 15) \
    X(GET_FREE_MONEY, "GET_FREE_MONEY", 16) \
    X(UPGRADE_SKILLS_AND_TAP, "UPGRADE_SKILLS_AND_TAP", 17) \
    X(GET_INCOME_FROM_CREATURES, "GET_INCOME_FROM_CREATURES", 18) \
    X(USE_SKILL_HAND, "USE_SKILL_HAND", 19) \
    X(USE_SKILL_FOG, "USE_SKILL_FOG", 20) \
    X(DESTROY_PRIESTS, "DESTROY_PRIESTS", 21)
// clang-format on

#define NH_TASK_TYPE_VALUE_(id, text, number) id = number,
#define NH_TASK_TYPE_ENTRY_(id, text, number) {TASK_TYPE::id, text},
enum class TASK_TYPE : int32_t
{
    NH_TASK_TYPE(NH_TASK_TYPE_VALUE_)
};
inline constexpr auto NhEnumEntries(TASK_TYPE*)
{
    return std::to_array<::Engine::EnumEntry<TASK_TYPE>>({NH_TASK_TYPE(NH_TASK_TYPE_ENTRY_)});
}
inline constexpr std::string_view NhEnumTypeName(TASK_TYPE*) { return "TASK_TYPE"; }
#undef NH_TASK_TYPE_VALUE_
#undef NH_TASK_TYPE_ENTRY_
} // namespace Tasks
