#pragma once
// Small queries of the interface: the hall button's accent and whether the inventory is open yet.
class ExtensionUtils
{
public:
    /// True when the preference "HallAccent" is 1.
    static bool GetAccentHallBtn();
    /// Stores the preference "HallAccent" = 1 or 0.
    static void SetAccentHallBtn(bool state);
    /// True once a destroy time is stored for city 1 of kingdom 0.
    static bool IsAvailableInventory();
};
