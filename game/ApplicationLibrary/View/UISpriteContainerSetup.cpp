/*
 * Fills lists of key and sprite pairs from the config asset and answers each lookup by scanning
 * one of them from the front. Load reads the asset into a fresh object through the field mapping
 * in Read. Initialize has to follow, because equipment icons are searched in a merged copy and not
 * in the three source lists. Returned pointers aim into this object's own storage, so they hold
 * only until the list concerned changes or the object is destroyed.
 */
#include "ApplicationLibrary/View/UISpriteContainerSetup.h"

namespace
{
// Duplicate keys are allowed: with the pairs (A, x), (B, y), (A, z) the key A gives x, and z is
// never reached. An empty list gives null. The list is taken by reference because the result
// points into it.
template <class K> const Engine::SpriteRef* FindPair(const std::vector<UISpriteContainerSetup::Pair<K>>& list, K key)
{
    for (const auto& pair : list)
        if (pair.Key == key)
            return &pair.Value;
    return nullptr;
}
} // namespace

UISpriteContainerSetup UISpriteContainerSetup::Load()
{
    UISpriteContainerSetup setup;
    setup.LoadAsset(AssetPath);
    // The merged equipment list is still empty at this point; UISpriteContainer calls Initialize
    // once it has stored the setup.
    return setup;
}

void UISpriteContainerSetup::Read(Engine::ConfigReader& reader)
{
    // The strings are the field names in the asset, so odd spellings such as _resouresIcons must
    // match it. _allEquipmentIcons is left out because it is derived from three of these lists.
    reader.Field("_resouresIcons", _resouresIcons)
        .Field("_equipmentsProductBasicSprites", _equipmentsProductBasicSprites)
        .Field("_equipmentsProductGoldSprites", _equipmentsProductGoldSprites)
        .Field("_perkIcons", _perkIcons)
        .Field("_weaponIcons", _weaponIcons)
        .Field("_necklaceIcons", _necklaceIcons)
        .Field("_catcherIcons", _catcherIcons)
        .Field("_defaultEquipmentIcons", _defaultEquipmentIcons)
        .Field("_unknownEquipmentItemIcon", _unknownEquipmentItemIcon)
        .Field("_skillDamageIcons", _skillDamageIcons)
        .Field("_skillSmallIcons", _skillSmallIcons)
        .Field("_dialogTopIcons", _dialogTopIcons);
}

const Engine::SpriteRef* UISpriteContainerSetup::GetResourceIcon(Utils::ResourceType resourceType) const
{
    return FindPair(_resouresIcons, resourceType);
}

const Engine::SpriteRef* UISpriteContainerSetup::GetPerkIcon(PerkType bonusType, bool isGold) const
{
    (void)isGold;
    return FindPair(_perkIcons, bonusType);
}

const Engine::SpriteRef* UISpriteContainerSetup::GetEquipmentProductIcon(EquipmentProduct equipmentProduct,
                                                                         bool isGold) const
{
    // Both branches are members of the same type, so the conditional picks one by reference and
    // the result does not point into a temporary. A product found only in the other list gives
    // null; there is no fallback between them.
    return FindPair(isGold ? _equipmentsProductGoldSprites : _equipmentsProductBasicSprites, equipmentProduct);
}

const Engine::SpriteRef* UISpriteContainerSetup::GetEquipmentIcon(EQUIPMENT equipmentType) const
{
    return FindPair(_allEquipmentIcons, equipmentType);
}

const Engine::SpriteRef* UISpriteContainerSetup::GetEquipmentDefaultIcon(EQUIPMENT_TYPE equipmentType) const
{
    return FindPair(_defaultEquipmentIcons, equipmentType);
}

const Engine::SpriteRef* UISpriteContainerSetup::GetSkillDamageIcon(SkillDamageAreaType skillDamageAreaType) const
{
    return FindPair(_skillDamageIcons, skillDamageAreaType);
}

const Engine::SpriteRef* UISpriteContainerSetup::GetSkillSmallIcon(SKILLS skill) const
{
    return FindPair(_skillSmallIcons, skill);
}

const Engine::SpriteRef* UISpriteContainerSetup::GetDialogTopIcon(DialogTopIcon iconType) const
{
    return FindPair(_dialogTopIcons, iconType);
}

void UISpriteContainerSetup::Initialize()
{
    // Clearing first lets the method run again without doubling the entries. It also invalidates
    // equipment pointers handed out earlier.
    _allEquipmentIcons.clear();
    _allEquipmentIcons.reserve(_weaponIcons.size() + _necklaceIcons.size() + _catcherIcons.size());
    // The order matters when a key is in two lists: the weapon entry comes before a necklace or
    // catcher entry and wins the lookup.
    for (const auto* list : {&_weaponIcons, &_necklaceIcons, &_catcherIcons})
        _allEquipmentIcons.insert(_allEquipmentIcons.end(), list->begin(), list->end());
}
