/*
 * Loads the backgrounds and the three per-location icon lists, then serves icons from one merged
 * copy. Load does not build that copy: Initialize has to run after it, and again after a change to
 * the location lists, before the lookup can see their icons.
 */
#include "Scripts/Setups/UpgradeSpriteContainerSetup.h"

void UpgradeSpriteContainerSetup::LocationUpgradeIcon::Read(Engine::ConfigReader& reader)
{
    reader.Field("Type", Type).Field("Sprite", Sprite);
}

UpgradeSpriteContainerSetup UpgradeSpriteContainerSetup::Load()
{
    UpgradeSpriteContainerSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void UpgradeSpriteContainerSetup::Read(Engine::ConfigReader& reader)
{
    reader.Field("_basicBackground", _basicBackground)
        .Field("_selectedBackground", _selectedBackground)
        .Field("_asylumLocationUpgradeIcons", _asylumLocationUpgradeIcons)
        .Field("_forestLocationUpgradeIcons", _forestLocationUpgradeIcons)
        .Field("_vampireLocationUpgradeIcons", _vampireLocationUpgradeIcons);
}

void UpgradeSpriteContainerSetup::Initialize()
{
    // Cleared first so that a second call does not append every icon twice.
    _allLocationUpgradeIcons.clear();
    for (const auto* list : {&_asylumLocationUpgradeIcons, &_forestLocationUpgradeIcons, &_vampireLocationUpgradeIcons})
        _allLocationUpgradeIcons.insert(_allLocationUpgradeIcons.end(), list->begin(), list->end());
}

// The pointer leads into the merged list, so another Initialize call invalidates it.
const Engine::SpriteRef* UpgradeSpriteContainerSetup::GetLocationUpgradeIcon(LocationUpgradeType type) const
{
    for (const LocationUpgradeIcon& icon : _allLocationUpgradeIcons)
        if (icon.Type == type)
            return &icon.Sprite;
    return nullptr;
}
