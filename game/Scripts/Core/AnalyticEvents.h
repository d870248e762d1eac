/*
 * Two lists of analytics names are kept as X-macros, so that an identifier, its number and its
 * text sit in one row and cannot drift apart. The event list is expanded twice: once into the
 * enumerators of AnalyticEvents, and once into a table pairing each enumerator with its text. The
 * two functions after the enum offer that table and the type's name to code that has only the enum
 * type. The parameter list carries no text column and goes through NH_ENUM instead. To add an
 * event, add one row; nothing else here needs to change.
 */
#pragma once
// Analytics event identifiers and property names. An event's name, as sent, is its member's name; a property's
// key (and a currency category's value) is the name of its AnalyticParams member.
#include <array>
#include <cstdint>

#include "Engine/Enum.h"

// X(identifier, sent name, number). The sent name of level_continue keeps the Cyrillic letter of the original
// event name.
// clang-format off
#define NH_ANALYTIC_EVENTS(X) \
    X(test, "test", 0) \
    X(level_started, "level_started", 11) \
    X(level_completed, "level_completed", 12) \
    X(level_continue, "level_\u0441ontinue", 13) \
    X(tutor_house_started, "tutor_house_started", 103) \
    X(tutor_house_tap, "tutor_house_tap", 104) \
    X(tutor_house_completed, "tutor_house_completed", 105) \
    X(tutor_tap_1_started, "tutor_tap_1_started", 106) \
    X(tutor_tap1_show, "tutor_tap1_show", 107) \
    X(tutor_tap1_completed, "tutor_tap1_completed", 108) \
    X(tutor_tap2_started, "tutor_tap2_started", 109) \
    X(tutor_tap2_show, "tutor_tap2_show", 110) \
    X(tutor_tap2_completed, "tutor_tap2_completed", 111) \
    X(tutor_open_inventory_completed, "tutor_open_inventory_completed", 112) \
    X(tutor_taps_upgrade_completed, "tutor_taps_upgrade_completed", 113) \
    X(tutor_skill_started, "tutor_skill_started", 114) \
    X(tutor_skill_completed, "tutor_skill_completed", -114) \
    X(tutor_skill_up_started, "tutor_skill_up_started", 115) \
    X(tutor_skill_up_inventory_opened, "tutor_skill_up_inventory_opened", -115) \
    X(tutor_skill_up_ability_clicked, "tutor_skill_up_ability_clicked", 116) \
    X(tutor_skill_up_completed, "tutor_skill_up_completed", 117) \
    X(tutor_necklace_started, "tutor_necklace_started", 118) \
    X(tutor_necklace_inventory_opened, "tutor_necklace_inventory_opened", 119) \
    X(tutor_necklace_inventory_slot_clicked, "tutor_necklace_inventory_slot_clicked", 120) \
    X(tutor_necklace_equipped, "tutor_necklace_equipped", 121) \
    X(tutor_upgrade_started, "tutor_upgrade_started", 122) \
    X(tutor_upgrade_inventory_opened, "tutor_upgrade_inventory_opened", 123) \
    X(tutor_upgrade_ability_upgraded, "tutor_upgrade_ability_upgraded", 124) \
    X(tutor_upgrade_perks_opened, "tutor_upgrade_perks_opened", 125) \
    X(tutor_upgrade_perk_clicked, "tutor_upgrade_perk_clicked", 126) \
    X(tutor_upgrade_completed, "tutor_upgrade_completed", 127) \
    X(comics_started, "comics_started", 201) \
    X(comics_finished, "comics_finished", 202) \
    X(inventory_item_purchased, "inventory_item_purchased", 253) \
    X(inventory_item_equipped, "inventory_item_equipped", 254) \
    X(screen_inventory_slot_shown, "screen_inventory_slot_shown", 302) \
    X(screen_hall_shown, "screen_hall_shown", 303) \
    X(screen_hall_comics_shown, "screen_hall_comics_shown", 304) \
    X(upgrade_purchased, "upgrade_purchased", 305) \
    X(screen_inventory_shown, "screen_inventory_shown", 306) \
    X(screen_map_shown, "screen_map_shown", 307) \
    X(screen_abilities_shown, "screen_abilities_shown", 308) \
    X(screen_premshop, "screen_premshop", 309) \
    X(ability_used, "ability_used", 500) \
    X(ad_reward_show, "ad_reward_show", 771) \
    X(ad_reward_shown, "ad_reward_shown", 772) \
    X(ad_reward_cancel, "ad_reward_cancel", 773) \
    X(ad_interstitial_show, "ad_interstitial_show", 780) \
    X(ad_interstitial_shown, "ad_interstitial_shown", 781) \
    X(ad_shown_5, "ad_shown_5", 790) \
    X(ad_shown_10, "ad_shown_10", 791) \
    X(ad_shown_15, "ad_shown_15", 792) \
    X(season_1_start, "season_1_start", 800) \
    X(season_1_end, "season_1_end", 801) \
    X(season_2_start, "season_2_start", 802) \
    X(season_2_end, "season_2_end", 803) \
    X(season_3_start, "season_3_start", 804) \
    X(season_3_end, "season_3_end", 805) \
    X(video_ads_available, "video_ads_available", 10101) \
    X(video_ads_started, "video_ads_started", 10102) \
    X(video_ads_watch, "video_ads_watch", 10103) \
    X(tutorial, "tutorial", 10104) \
    X(soft_currency, "soft_currency", 10106) \
    X(hard_currency, "hard_currency", 10107) \
    X(structure_create, "structure_create", 10108) \
    X(upgrade, "upgrade", 10109) \
    X(reset_upgrade, "reset_upgrade", 10110) \
    X(technical, "technical", 10111) \
    X(rate_us, "rate_us", 10112) \
    X(return_bonus, "return_bonus", 10113) \
    X(use_bonus, "use_bonus", 10114) \
    X(speed_up, "speed_up", 10115) \
    X(level_start, "level_start", 10116) \
    X(level_finish, "level_finish", 10117)
// clang-format on

#define NH_ANALYTIC_VALUE_(id, text, number) id = number,
#define NH_ANALYTIC_ENTRY_(id, text, number) {AnalyticEvents::id, text},
// The numbers are written out in the list and are neither contiguous nor sorted: -114 stands
// between 114 and 115, and the values run from -115 to 10117. Do not use them as array indexes or
// loop from the first to the last. Because they are explicit, a row can be inserted or moved
// without renumbering the others.
enum class AnalyticEvents : int32_t
{
    // Each row becomes one enumerator, for example X(level_started, "level_started", 11) gives
    // level_started = 11. A new row needs a number that is not taken: the language accepts two
    // enumerators with the same value, and a lookup by value could then not tell the two events
    // apart.
    NH_ANALYTIC_EVENTS(NH_ANALYTIC_VALUE_)
};
// The pointer parameter is only a tag that picks the overload for this enum; it is unnamed and not
// read, so a null pointer of the right type will do. The function has to stay in the enum's own
// namespace for argument-dependent lookup to find it. Its return type is deduced, so the body must
// come before the first use.
inline constexpr auto NhEnumEntries(AnalyticEvents*)
{
    // to_array takes the length from the rows, so there is no count to keep in step with the list.
    // The comma after the last row is allowed in a braced list.
    return std::to_array<::Engine::EnumEntry<AnalyticEvents>>({NH_ANALYTIC_EVENTS(NH_ANALYTIC_ENTRY_)});
}
// Chosen by the same pointer tag as NhEnumEntries. The view points at a string literal, which
// lives as long as the program, so it can be kept.
inline constexpr std::string_view NhEnumTypeName(AnalyticEvents*) { return "AnalyticEvents"; }
#undef NH_ANALYTIC_VALUE_
#undef NH_ANALYTIC_ENTRY_

// Property keys and currency categories. none marks "no category". The numbers of ad_watch, buy and the level
// properties are ours (they are sent by name only).
// clang-format off
#define NH_ANALYTIC_PARAMS(X) \
    X(none, -1) \
    X(step_name, 4) \
    X(category, 9) \
    X(item_id, 10) \
    X(value, 11) \
    X(structure_name, 12) \
    X(structure_count_global, 15) \
    X(upgrade_category, 17) \
    X(upgrade_type, 19) \
    X(upgrade_level, 20) \
    X(upgrade_name, 21) \
    X(first_start, 22) \
    X(passive_income, 28) \
    X(level_number, 30) \
    X(level_name, 31) \
    X(level_count, 32) \
    X(time, 33) \
    X(bonus_name, 34) \
    X(use_type, 35) \
    X(claim, 200) \
    X(ad_watch, 201) \
    X(upgrade, 202) \
    X(buy, 203)
// clang-format on
NH_ENUM(AnalyticParams, int32_t, NH_ANALYTIC_PARAMS)
