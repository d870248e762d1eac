// The inventory: the dressed figure, the slots and their lock, the closing on any popup, the picture.
#include <gtest/gtest.h>

#include "Engine/Localization.h"
#include "Engine/SkeletonView.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/SkeletonGraphic.h"
#include "Engine/Ui/Text.h"
#include "InventoryFixture.h"
#include "PictureFixture.h"
#include "Scripts/Dialogs/EquipmentListView.h"
#include "Scripts/Dialogs/EquipmentSlotView.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/PlayerCustomizationDialog.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace
{
using Dialogs::PlayerCustomizationDialog;
using GameTests::ScreenRect;

// Opens the inventory dialog and checks what it shows for a given level, number of destroyed
// cities and set of worn equipment. The tests reach the dialog through Open, which sets the
// current level before the dialog is shown, since that level decides whether the slots are
// visible. Equipment is changed through the shared EquipmentUtils items while the dialog is open,
// and a Messenger broadcast follows before the figure's skins are compared. Closing is driven the
// same way, by a broadcast instead of a call on the dialog.
class PlayerCustomizationDialogTest : public GameTests::InventoryFixture
{
protected:
    // The default of 5 is the level at which the slots are visible, so tests that click or picture
    // them need not name one.
    PlayerCustomizationDialog& Open(int32_t levelId = 5)
    {
        Utils::GlobalMapUtils::SetCurrentLevelGlobalId(levelId);
        OpenDialogsScene().ShowPlayerCustomizationDialog();
        app().RunFrame();
        return *Find<PlayerCustomizationDialog>();
    }
};

TEST_F(PlayerCustomizationDialogTest, TheSlotsShowFromLevelFiveOn)
{
    // Levels 4 and 5 lie on the two sides of the limit. At 4 the slot objects must exist but be
    // inactive, so the null check comes before the visibility check.
    for (int32_t level : {4, 5})
    {
        PlayerCustomizationDialog& dialog = Open(level);
        for (EquipmentSlotView* slot : {dialog._staffSlot.Get(), dialog._necklaceSlot.Get(), dialog._catcherSlot.Get()})
        {
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->gameObject().activeSelf(), level == 5) << "level " << level;
        }
        if (level == 5)
        {
            EXPECT_EQ(dialog._staffSlot->CurrentItem(), Utils::EquipmentUtils::CurrentStaff());
            EXPECT_EQ(dialog._staffSlot->_icon->sprite(), "ui_equip_staff_1");
        }
    }
}

TEST_F(PlayerCustomizationDialogTest, TheFigureWearsStaffEyesNecklaceAndCatcherInThatOrder)
{
    PlayerCustomizationDialog& dialog = Open();
    Engine::SkeletonView* skeleton = dialog._skeletonGraphic->skeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->skins(), (std::vector<std::string>{"stuff_1", "eyes_normal", "catcher_1"}))
        << "the empty necklace draws nothing";
    EXPECT_EQ(skeleton->CurrentAnimation(0), "idle");
    // Both items are put on before the one broadcast. The comparison is on the whole list, so the
    // necklace must land between the eyes and the catcher, not at the end where a later addition
    // would go.
    Utils::EquipmentUtils::GetEquipmentItem(EQUIPMENT::NECKLACE_1)->Equip();
    Utils::EquipmentUtils::GetEquipmentItem(EQUIPMENT::CATCHER_2)->Open();
    Utils::EquipmentUtils::GetEquipmentItem(EQUIPMENT::CATCHER_2)->Equip();
    Messenger::Broadcast(Keys::ON_CATCHER_CHANGED);
    EXPECT_EQ(skeleton->skins(), (std::vector<std::string>{"stuff_1", "eyes_normal", "necklace_1", "catcher_2"}));
}

TEST_F(PlayerCustomizationDialogTest, TheNecklaceSlotIsLockedBeforeTheThirdCity)
{
    // 0 and 2 are below the limit and 3 is on it, so the last pass proves that the third city
    // itself unlocks the slot.
    for (int64_t cities : {0, 2, 3})
    {
        store.SetLong("CityDestroyed", cities);
        // The new count is in the store before CitiesUtils is initialized, so that this pass
        // starts from it and not from the previous one.
        Utils::CitiesUtils::Initialize();
        PlayerCustomizationDialog& dialog = Open();
        dialog._necklaceSlot->_showListButton->Click();
        app().RunFrame();
        // The same click has two possible results. Both are looked up in each pass, so that the
        // message and the list are shown to exclude each other.
        auto* message = Find<Dialogs::MessageDialog>();
        auto* list = Find<Dialogs::EquipmentListView>();
        if (cities < 3)
        {
            ASSERT_NE(message, nullptr) << cities;
            EXPECT_EQ(message->header(), Engine::Localization::Translate("UI_LOCKED"));
            EXPECT_EQ(list, nullptr);
        }
        else
        {
            EXPECT_EQ(message, nullptr);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->equipmentType(), EQUIPMENT_TYPE::NECKLACE);
        }
    }
}

TEST_F(PlayerCustomizationDialogTest, AnyPopupClosesItAndTheClosingIsAnnounced)
{
    int closed = 0;
    Messenger::AddListener(Keys::ON_PLAYER_CUSTOMS_DIALOG_CLOSED, Messenger::BroadcastHandler([&] { ++closed; }));
    // Engine::Ref reads as null once its object is destroyed, which the last check relies on; a
    // plain pointer would be left dangling.
    Engine::Ref<PlayerCustomizationDialog> dialog(&Open());
    Messenger::Broadcast(Keys::ON_POPUP_OPEN);
    app().RunFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialog.Get(), nullptr);
}

TEST_F(PlayerCustomizationDialogTest, ThePictureShowsTheDressedFigureAndTheSlots)
{
    OpenSkills();
    PlayerCustomizationDialog& dialog = Open();
    // Rows are counted from the bottom of the surface, so a height measured from the top is
    // subtracted from 1280: 480 from the top is row 800, and 700 is row 580.
    Engine::IPaintSurface* surface = Picture("inventory.png");
    ASSERT_NE(surface, nullptr);
    // The spirit's pale body in the middle of the figure's place (about 360, 480 from the top).
    const Engine::Color body = surface->ReadPixel(360, 1280 - 480);
    EXPECT_GT(Brightness(body), 1.6f);
    // The staff slot (centre about 160, 730 from the top) is lighter than the panel around it.
    const Engine::Color slot = surface->ReadPixel(95, 1280 - 700);
    // Taken on the same row as the slot sample, 47 pixels to its left, so that the two differ only
    // in what is drawn there.
    const Engine::Color panel = surface->ReadPixel(48, 1280 - 700);
    EXPECT_GT(Brightness(slot), Brightness(panel));
    // The figure keeps clear of the settings and hall buttons: no part of its staff shows in the gap between them.
    const Engine::Rect settings = ScreenRect(dialog._settingsButton->gameObject());
    const Engine::Rect hall = ScreenRect(dialog._hallButton->gameObject());
    // Ten pixels in from the left edge of the settings button, halfway between its lower edge and
    // the upper edge of the hall button. With edges at 900 and 880 the row would be 890.
    const Engine::Color gap = surface->ReadPixel(static_cast<int>(settings.xMin() + 10.0f),
                                                 static_cast<int>((settings.yMin() + hall.yMax()) * 0.5f));
    EXPECT_LT(Brightness(gap), 1.2f) << "the staff reaches under the buttons";
}
} // namespace
