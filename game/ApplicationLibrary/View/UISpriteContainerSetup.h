#pragma once
// The small pictures the interface shows for the same things everywhere: currencies, perks, equipment, skills,
// damage areas and dialog header icons, each list a sequence of (key, sprite) pairs. The asset is
// assets/config/UISpriteContainerSetup.json; the sprites are in assets/ui_sprites.json.
#include <string_view>
#include <vector>

#include "ApplicationLibrary/View/DialogTopIcon.h"
#include "ApplicationLibrary/View/EquipmentProduct.h"
#include "Engine/ConfigAsset.h"
#include "Scripts/Entities/EQUIPMENT.h"
#include "Scripts/Entities/EQUIPMENT_TYPE.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Entities/SkillDamageAreaType.h"
#include "Scripts/Utils/ResourceType.h"

class UISpriteContainerSetup : public Engine::ConfigAsset
{
public:
    template <class K> struct Pair
    {
        K Key{};
        Engine::SpriteRef Value;
        void Read(Engine::ConfigReader& reader) { reader.Field("Key", Key).Field("Value", Value); }
    };

    static constexpr std::string_view AssetPath = "config/UISpriteContainerSetup.json";

    /// The asset over the class defaults (no sprites). A missing file gives the defaults and one warning; a
    /// malformed file or field throws Engine::ConfigError naming the file and the field.
    static UISpriteContainerSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    // Each lookup gives the sprite of the first pair with that key, or null.
    const Engine::SpriteRef* GetResourceIcon(Utils::ResourceType resourceType) const;
    /// isGold is ignored.
    const Engine::SpriteRef* GetPerkIcon(PerkType bonusType, bool isGold) const;
    /// Searches the gold list when isGold, else the basic list.
    const Engine::SpriteRef* GetEquipmentProductIcon(EquipmentProduct equipmentProduct, bool isGold) const;
    /// Staffs, then necklaces, then catchers (built by Initialize).
    const Engine::SpriteRef* GetEquipmentIcon(EQUIPMENT equipmentType) const;
    const Engine::SpriteRef* GetEquipmentDefaultIcon(EQUIPMENT_TYPE equipmentType) const;
    const Engine::SpriteRef& GetUnknownEquipmentIcon() const { return _unknownEquipmentItemIcon; }
    const Engine::SpriteRef* GetSkillDamageIcon(SkillDamageAreaType skillDamageAreaType) const;
    const Engine::SpriteRef* GetSkillSmallIcon(SKILLS skill) const;
    const Engine::SpriteRef* GetDialogTopIcon(DialogTopIcon iconType) const;

    /// Builds the merged equipment list: staffs, then necklaces, then catchers.
    void Initialize();

    std::vector<Pair<Utils::ResourceType>> _resouresIcons;
    std::vector<Pair<EquipmentProduct>> _equipmentsProductBasicSprites;
    std::vector<Pair<EquipmentProduct>> _equipmentsProductGoldSprites;
    std::vector<Pair<PerkType>> _perkIcons;
    std::vector<Pair<EQUIPMENT>> _weaponIcons;
    std::vector<Pair<EQUIPMENT>> _necklaceIcons;
    std::vector<Pair<EQUIPMENT>> _catcherIcons;
    std::vector<Pair<EQUIPMENT_TYPE>> _defaultEquipmentIcons;
    Engine::SpriteRef _unknownEquipmentItemIcon;
    std::vector<Pair<SkillDamageAreaType>> _skillDamageIcons;
    std::vector<Pair<SKILLS>> _skillSmallIcons;
    std::vector<Pair<DialogTopIcon>> _dialogTopIcons;

private:
    std::vector<Pair<EQUIPMENT>> _allEquipmentIcons;
};
