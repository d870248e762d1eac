// The UI sprite catalogue: lookups, the static container, and the shipped asset against the shipped sprites.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Enum.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteCatalogue.h"
#include "TestSupport.h"

namespace
{
using Utils::ResourceType;

// A file that can't be opened gives an empty string rather than an error here, so a wrong name
// shows only in what the caller makes of the text.
std::string ReadAsset(const std::string& name)
{
    std::ifstream in(TestSupport::AssetsDir() / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fills the lists by hand with deliberate duplicates, so that each lookup has to choose between
// two entries and the order of precedence becomes visible.
TEST(UISpriteContainerSetupTest, LookupsTakeTheFirstPairAndStaffsComeFirst)
{
    UISpriteContainerSetup setup;
    setup._weaponIcons = {{EQUIPMENT::STUFF_1, {"staff"}}};
    // STUFF_1 stands in both the weapon and the necklace list. After the merge the weapon entry
    // has to win, so the lookup gives "staff" and not "necklace", while NECKLACE_1 is still found
    // behind the duplicate.
    setup._necklaceIcons = {{EQUIPMENT::STUFF_1, {"necklace"}}, {EQUIPMENT::NECKLACE_1, {"n1"}}};
    setup._perkIcons = {{PerkType::initial_dmg, {"first"}}, {PerkType::initial_dmg, {"second"}}};
    setup._equipmentsProductBasicSprites = {{EquipmentProduct::SPEED, {"basic"}}};
    setup._equipmentsProductGoldSprites = {{EquipmentProduct::SPEED, {"gold"}}};
    EXPECT_EQ(setup.GetEquipmentIcon(EQUIPMENT::STUFF_1), nullptr) << "the merged list is built by Initialize";
    setup.Initialize();
    EXPECT_EQ(setup.GetEquipmentIcon(EQUIPMENT::STUFF_1)->name, "staff");
    EXPECT_EQ(setup.GetEquipmentIcon(EQUIPMENT::NECKLACE_1)->name, "n1");
    EXPECT_EQ(setup.GetEquipmentIcon(EQUIPMENT::CATCHER_1), nullptr);
    // This compares pointers, not names: both values of the flag must lead to the very same entry.
    // The next line then pins which of the two duplicates that is.
    EXPECT_EQ(setup.GetPerkIcon(PerkType::initial_dmg, true), setup.GetPerkIcon(PerkType::initial_dmg, false));
    EXPECT_EQ(setup.GetPerkIcon(PerkType::initial_dmg, false)->name, "first");
    EXPECT_EQ(setup.GetEquipmentProductIcon(EquipmentProduct::SPEED, true)->name, "gold");
    EXPECT_EQ(setup.GetEquipmentProductIcon(EquipmentProduct::SPEED, false)->name, "basic");
    setup.Initialize();
    EXPECT_EQ(setup.GetEquipmentIcon(EQUIPMENT::NECKLACE_1)->name, "n1") << "a second Initialize rebuilds the list";
}

TEST(UISpriteContainerSetupTest, IconColours)
{
    EXPECT_EQ(UISpriteContainer::GetColorForIcon(true), Engine::Color::FromRGBA8(238, 230, 128, 255));
    EXPECT_EQ(UISpriteContainer::GetColorForIcon(false), Engine::Color::FromRGBA8(190, 240, 238, 255));
}

// Every key of every list has an icon, and each icon is drawn by the UI sprite file without clashing with the
// main catalogue's names.
TEST(UISpriteContainerSetupTest, TheShippedAssetHasAnIconForEveryKey)
{
    // The load is asserted because every lookup below depends on it; going on without the asset
    // would bury the cause under one failure per key.
    UISpriteContainerSetup setup;
    ASSERT_TRUE(setup.LoadAssetFile(TestSupport::AssetsDir() / UISpriteContainerSetup::AssetPath));
    setup.Initialize();
    const auto ui = Engine::SpriteCatalogue::Parse(ReadAsset("ui_sprites.json"), "ui_sprites.json");
    const auto main = Engine::SpriteCatalogue::Parse(ReadAsset("sprites.json"), "sprites.json");
    for (const std::string& name : ui.Names())
        EXPECT_FALSE(main.Contains(name)) << name << " is also in sprites.json";
    // An ASSERT inside a lambda returns from the lambda only. A key without an icon therefore
    // skips just its own catalogue check, and the loops go on to report every other missing key in
    // the same run.
    auto check = [&](const Engine::SpriteRef* sprite, const std::string& key) {
        ASSERT_NE(sprite, nullptr) << key;
        EXPECT_TRUE(ui.Contains(sprite->name)) << key << ": " << sprite->name;
    };
    // NONE stands for no resource and has no icon to look up; the last test of this suite expects
    // null for it. The loops below leave out their own none values in the same way.
    for (auto type : Engine::EnumValues<ResourceType>())
        if (type != ResourceType::NONE)
            check(setup.GetResourceIcon(type), Engine::EnumName(type));
    for (auto type : Engine::EnumValues<PerkType>())
        if (type != PerkType::none)
            check(setup.GetPerkIcon(type, false), Engine::EnumName(type));
    for (auto id : Engine::EnumValues<EQUIPMENT>())
        if (id != EQUIPMENT::NONE)
            check(setup.GetEquipmentIcon(id), Engine::EnumName(id));
    for (auto type : Engine::EnumValues<EQUIPMENT_TYPE>())
        if (type != EQUIPMENT_TYPE::NONE)
            check(setup.GetEquipmentDefaultIcon(type), Engine::EnumName(type));
    // No value is left out here, so a new SKILLS value needs a small icon in the asset straight
    // away.
    for (auto skill : Engine::EnumValues<SKILLS>())
        check(setup.GetSkillSmallIcon(skill), Engine::EnumName(skill));
    for (auto area : Engine::EnumValues<SkillDamageAreaType>())
        if (area != SkillDamageAreaType::NONE)
            check(setup.GetSkillDamageIcon(area), Engine::EnumName(area));
    // Each product needs two entries, one in the basic and one in the gold list, so both values of
    // the flag are tried.
    for (auto product : Engine::EnumValues<EquipmentProduct>())
        if (product != EquipmentProduct::NONE)
        {
            check(setup.GetEquipmentProductIcon(product, false), Engine::EnumName(product));
            check(setup.GetEquipmentProductIcon(product, true), Engine::EnumName(product));
        }
    check(setup.GetDialogTopIcon(DialogTopIcon::LOCK), "LOCK");
    // This getter returns a reference, so the null check in the lambda can't fail here; what
    // counts is that the name is in the UI catalogue.
    check(&setup.GetUnknownEquipmentIcon(), "unknown item");
}

class UISpriteContainerTest : public TestSupport::HeadlessAppTest
{
protected:
    // The container keeps static state that outlives a single test. It is cleared before the
    // application starts, so that the null expected at the start of the test doesn't depend on
    // what ran earlier.
    void SetUp() override
    {
        UISpriteContainer::ResetForTests();
        HeadlessAppTest::SetUp();
    }
    // The order mirrors SetUp: the application goes first, and the static state is cleared once
    // nothing of it is left running.
    void TearDown() override
    {
        HeadlessAppTest::TearDown();
        UISpriteContainer::ResetForTests();
    }
};

TEST_F(UISpriteContainerTest, GettersForwardToTheLastContainerUntilItsSceneGoes)
{
    EXPECT_EQ(UISpriteContainer::GetResourceIcon(ResourceType::MONEY), nullptr);
    // The test hands no icon lists to the component, so the names expected below come from what
    // the container loads for itself.
    LoadTestScene([](Engine::Scene& scene) { scene.CreateObject("Icons").AddComponent<UISpriteContainer>(); });
    ASSERT_NE(UISpriteContainer::GetResourceIcon(ResourceType::MONEY), nullptr);
    EXPECT_EQ(UISpriteContainer::GetResourceIcon(ResourceType::MONEY)->name, "ui_icon_money");
    EXPECT_EQ(UISpriteContainer::GetEquipmentIcon(EQUIPMENT::STUFF_1)->name, "ui_equip_staff_1");
    EXPECT_EQ(UISpriteContainer::GetResourceIcon(ResourceType::NONE), nullptr);
    // Loading another scene takes the first one away together with its container. The static
    // getters must then answer null again instead of reaching into a destroyed component.
    LoadTestScene([](Engine::Scene&) {}, "Empty");
    EXPECT_EQ(UISpriteContainer::GetResourceIcon(ResourceType::MONEY), nullptr);
}
} // namespace
