#pragma once
// Small flags of the interface shared by several screens: the interstitial request after a won attack, the hall
// button's accent, the hall's home button and whether the inventory is open yet.
#include <string_view>

class ExtensionUtils
{
public:
    static constexpr std::string_view STR_ACCENT_HALL = "HallAccent";
    /// Spelled as the stored preference is.
    static constexpr std::string_view STR_HOME_BUTTON_IN_HALL_SHOWN = "HomeButtinInHallShown";

    /// Set when a won attack leaves for the map or the hall; the world map reads and clears it. Not saved.
    static bool IsNeedToShowInterstitial() { return Own().isNeedToShowInterstitial; }
    static void SetIsNeedToShowInterstitial(bool value) { Own().isNeedToShowInterstitial = value; }

    /// True when the preference "HallAccent" is 1.
    static bool GetAccentHallBtn();
    /// Stores the preference "HallAccent" = state.
    static void SetAccentHallBtn(int state);
    /// The preference "HomeButtinInHallShown" as a flag (0 or 1).
    static bool HomeButtonInHallShown();
    static void SetHomeButtonInHallShown(bool value);
    /// True once a destroy time is stored for city 1 of kingdom 0.
    static bool IsAvailableInventory();

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        bool isNeedToShowInterstitial = false;
    };
    static State& Own();
};
