/*
 * Builds the object trees of the result and level dialogs. Calling a public function builds
 * nothing yet: it returns an Engine::Template holding a name and a builder, and the builder fills
 * the root object it is given. Each builder adds the dialog's script, sets up the root and the
 * shade, then creates the widgets and stores references to them in the script's fields. Labels and
 * pictures created empty are left for the script to fill, while fixed texts are translated on the
 * spot. Creation order matters, because later siblings are drawn over earlier ones and get the
 * touches first.
 */
#include "Templates/ResultDialogTemplates.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Audio.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SkeletonView.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ParticleGraphic.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/SkeletonGraphic.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Ads/AdsChecker.h"
#include "Scripts/Dialogs/CounterAnimator.h"
#include "Scripts/Dialogs/DefeatDialog.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Dialogs/GetCompensationDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/LevelUpDialog.h"
#include "Scripts/Dialogs/MapLevelInfoDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/Dialogs/Prize.h"
#include "Templates/GenericDialogTemplates.h"

namespace Templates
{
using Engine::Color;
using Engine::GameObject;
using Scenes::AddImage;
using Scenes::MakeFullRect;
using Scenes::MakeRect;

namespace
{
// Called inside the builders, so a text is looked up when the dialog is built, not when its
// template is requested.
std::string Translate(std::string_view term) { return Engine::Localization::Translate(term); }

const Color Gold{1.0f, 0.88f, 0.42f, 1.0f};
// An alpha of 0.72 lets 28 percent of the scene behind the dialog show through.
const Color Shadow{0.0f, 0.0f, 0.0f, 0.72f};

// Both anchors sit at the parent's middle, so the position is an offset from there with y pointing
// up, and the size is absolute. The sliced type keeps the corners of the plate undistorted, which
// lets one sprite serve panels of different sizes.
GameObject& MakePanel(GameObject& root, const std::string& name, Engine::Vector2 position, Engine::Vector2 size)
{
    GameObject& panel = MakeRect(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    return panel;
}

// Returns the image, not the object, so that callers can store it or tint it directly. Raycasts
// are off because pictures may lie on top of a button, as the video icon does on BtnX2, and would
// otherwise take its taps.
Engine::Ui::Image& AddPicture(GameObject& parent, const std::string& name, const std::string& sprite,
                              Engine::Vector2 position, Engine::Vector2 size)
{
    GameObject& object = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& image = AddImage(object, sprite, Color::white());
    image.SetRaycastTarget(false);
    return image;
}

// Call this before creating the panel or other widgets: added after them, the shade would cover
// them and take the touches meant for their buttons.
void AddShadow(GameObject& root)
{
    // A full-screen dim that also takes every touch beside the panel.
    DialogParts::AddShadow(root, "Shadow").GetComponent<Engine::Ui::Image>()->SetColor(Shadow);
}
} // namespace

// The level-complete dialog, stacked from the header at y 370 down to the two buttons at y -282.
// The time, the money counter and the prize text start empty and are reached only through the
// script's fields.
Engine::Template NextLvlDialogTemplate()
{
    return Engine::Template{
        "NextLvlDialog", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::NextLvlDialog>();
            DialogParts::MakeRoot(root);
            root.SetTag(std::string(Dialogs::DialogWidgets::CloseButton));
            AddShadow(root);

            // The starting size is a constant of the dialog class, and the script also receives
            // the rectangle. The rows are placed from the panel's centre, so resizing it moves its
            // edges but not the rows.
            GameObject& panel = MakePanel(root, "PopupBG", {0.0f, 30.0f}, Dialogs::NextLvlDialog::TwoRowsBackground);
            dialog._popupBGArea = panel.GetComponent<Engine::Ui::RectTransform>();

            // The sprite names are data for the script. Until it changes them, the header shows
            // the city sprite and the prize picture the money sprite, as set where those images
            // are made.
            dialog.spriteBoss = "ui_header_boss";
            dialog.spriteCity = "ui_header_city";
            dialog.spriteStaff = "ui_equip_staff_2";
            dialog.spriteMoney = "ui_icon_money";
            dialog._headerImg = &AddPicture(panel, "HeaderImg", "ui_header_city", {0.0f, 370.0f}, {440.0f, 120.0f});
            dialog._txtCityTypeInfo =
                &DialogParts::AddLabel(panel, "TxtCityTypeInfo", "", {0.0f, 372.0f}, {380.0f, 70.0f}, 42.0f, true);
            DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title), Translate("LEVEL_COMPLETED"),
                                  {0.0f, 268.0f}, {540.0f, 64.0f}, 40.0f, true);

            // Three star slots with the stars that grow onto them, the middle one raised.
            const Engine::Vector2 starPlaces[] = {{-165.0f, 150.0f}, {0.0f, 172.0f}, {165.0f, 150.0f}};
            // The stars are three separate fields, so the loop reaches them through pointers to
            // the references: stars[0] is the address of dialog._star1.
            Engine::Ref<Engine::Ui::Image>* stars[] = {&dialog._star1, &dialog._star2, &dialog._star3};
            for (int i = 0; i < 3; ++i)
            {
                // The slot is made before the star and has the same place and size, so a
                // full-grown star covers its slot exactly.
                AddPicture(panel, "StarSlot" + std::to_string(i + 1), "ui_star_slot", starPlaces[i], {124.0f, 124.0f});
                *stars[i] = &AddPicture(panel, "Star" + std::to_string(i + 1), "ui_icon_stars", starPlaces[i],
                                        {124.0f, 124.0f});
            }

            AddPicture(panel, "TimeIcon", "ui_clock", {-118.0f, 40.0f}, {56.0f, 56.0f});
            dialog._txtTime =
                &DialogParts::AddLabel(panel, "TxtTime", "", {30.0f, 40.0f}, {240.0f, 64.0f}, 44.0f, true);

            // Built by hand instead of with AddPicture because the script's field takes the
            // object, not the image.
            GameObject& moneyIcon =
                MakeRect(panel, "MoneyIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {-150.0f, -62.0f}, {84.0f, 84.0f});
            AddImage(moneyIcon, "ui_icon_money", Color::white()).SetRaycastTarget(false);
            dialog._moneyIcon = &moneyIcon;
            dialog._txtCounterMoney =
                &DialogParts::AddLabel(panel, "TxtCounterMoney", "", {40.0f, -62.0f}, {300.0f, 80.0f}, 54.0f, true);
            dialog._txtCounterMoney->SetColor(Gold);
            dialog._txtCounterMoney->SetOutlineWidth(2.0f);
            // The animator lives on the label's own object and receives the label as a constructor
            // argument, so the label must exist first.
            dialog._counterAnimator = &dialog._txtCounterMoney->gameObject().AddComponent<Dialogs::CounterAnimator>(
                dialog._txtCounterMoney.Get());

            // Icon and text share one parent, so the whole prize row can be hidden or moved
            // through the single _prize reference. Their x values are offsets from the row's
            // centre, not from the panel's.
            GameObject& prize = MakeRect(panel, "Prize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -160.0f}, {320.0f, 76.0f});
            dialog._prize = &prize;
            dialog._imgPrize = &AddPicture(prize, "ImgPrize", "ui_icon_money", {-70.0f, 0.0f}, {64.0f, 64.0f});
            dialog._txtPize =
                &DialogParts::AddLabel(prize, "TxtPrize", "", {50.0f, 0.0f}, {180.0f, 64.0f}, 40.0f, true);
            dialog._txtPize->SetColor(Gold);

            // At x -150 and 150 with a width of 250, the two bottom buttons cover -275 to -25 and
            // 25 to 275, which leaves a gap of 50 between them.
            auto& x2 =
                DialogParts::AddLabelledButton(panel, "BtnX2", "x2", {-150.0f, -282.0f}, {250.0f, 96.0f}, "ui_button");
            // The video icon and the loading picture sit at the same spot, 80 left of the button's
            // centre, so only one of them should be visible at a time.
            auto& x2Icon = AddPicture(x2.gameObject(), "PlayVideoIcon", "ui_video", {-80.0f, 0.0f}, {52.0f, 52.0f});
            GameObject& loading =
                MakeRect(x2.gameObject(), "AdLoading", {0.5f, 0.5f}, {0.5f, 0.5f}, {-80.0f, 0.0f}, {44.0f, 44.0f});
            AddImage(loading, "ui_loading", Color::white()).SetRaycastTarget(false);
            // Starts hidden, so the video icon is what shows until something switches the two.
            loading.SetActive(false);
            // The checker sits on the button's object and needs all three references: the button,
            // the play icon and the loading object.
            auto& checker = x2.gameObject().AddComponent<AdsChecker>();
            checker._adButton = &x2;
            checker._playVideoIcon = &x2Icon;
            checker._adLoadingAnim = &loading;
            dialog._btnX2 = &x2;

            dialog._btnGoToMap = &DialogParts::AddLabelledButton(panel, "BtnGoToMap", Translate("TO_MAP"),
                                                                 {150.0f, -282.0f}, {250.0f, 96.0f}, "ui_button_green");
        }};
}

// The defeat dialog. Its texts are fixed at build time, so the script receives only the two
// buttons. The object names come from the DialogWidgets constants shared with the other dialogs,
// so keep using those constants here.
Engine::Template DefeatDialogTemplate()
{
    return Engine::Template{
        "DefeatDialog", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::DefeatDialog>();
            DialogParts::MakeRoot(root);
            AddShadow(root);
            GameObject& panel = MakePanel(root, "Panel", {0.0f, 0.0f}, {620.0f, 620.0f});
            // Centred at y 250 with a half height of 85, the sun reaches y 335 and stands 25 above
            // the panel's top edge at 310.
            AddPicture(panel, "SunIcon", "sun", {0.0f, 250.0f}, {170.0f, 170.0f});
            DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title), Translate("DEFEAT_TITLE"),
                                  {0.0f, 120.0f}, {540.0f, 70.0f}, 46.0f, true);
            DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Message), Translate("DEFEAT_MESSAGE"),
                                  {0.0f, 20.0f}, {540.0f, 120.0f}, 32.0f, false);
            dialog._restartButton = &DialogParts::AddLabelledButton(
                panel, std::string(Dialogs::DialogWidgets::OkButton), Translate("RETRY"), {0.0f, -120.0f},
                {320.0f, 100.0f}, "ui_button_green");
            dialog._toMapButton =
                &DialogParts::AddLabelledButton(panel, std::string(Dialogs::DialogWidgets::SecondButton),
                                                Translate("TO_MAP"), {0.0f, -235.0f}, {320.0f, 90.0f}, "ui_button");
        }};
}

// The prize box has no panel: everything hangs on the root over the shade. The widgets of both
// stages, the closed box with its tap area and the opened prize with its claim button, are built
// together and left active, so showing the right ones is up to the script.
Engine::Template GetPrizeDialogTemplate()
{
    return Engine::Template{
        "GetPrizeDialog", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::GetPrizeDialog>();
            DialogParts::MakeRoot(root);
            AddShadow(root);
            DialogParts::AddLabel(root, std::string(Dialogs::DialogWidgets::Title), Translate("PRIZE_TITLE"),
                                  {0.0f, 400.0f}, {620.0f, 80.0f}, 52.0f, true);
            // The hint covers y -370 to -290 and the claim button below covers -350 to -250. They
            // overlap, so they are readable only one at a time.
            DialogParts::AddLabel(root, std::string(Dialogs::DialogWidgets::Message), Translate("PRIZE_TAP_TO_OPEN"),
                                  {0.0f, -330.0f}, {620.0f, 80.0f}, 34.0f, false);

            // The box: a skeleton drawn by the canvas in its rectangle, its root at the bottom middle.
            GameObject& box = MakeRect(root, "MagicBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -20.0f}, {360.0f, 360.0f});
            auto& skeleton = box.AddComponent<Engine::SkeletonView>();
            skeleton.SetSkeleton("magic_box");
            // The pivot is a fraction of the rectangle: 0.12 of 360 puts the skeleton's root about
            // 43 above the bottom edge, which is roughly y -157 on the root.
            box.AddComponent<Engine::Ui::SkeletonGraphic>(
                Engine::Ui::SkeletonGraphicDef{.unitSize = 150.0f, .rootPivot = {0.5f, 0.12f}});
            // Despite its name the field receives the SkeletonView, which holds the skeleton, and
            // not the SkeletonGraphic that draws it.
            dialog._boxGraphic = &skeleton;

            // The burst when the box opens: drawn by the dialog's canvas over the box, in the box's rectangle.
            GameObject& burst =
                MakeRect(root, "OpenBoxExplosion", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {360.0f, 360.0f});
            auto& particles = burst.AddComponent<Engine::ParticleSystem>();
            auto& settings = particles.main();
            // With looping and play on awake both off, the burst stays silent until it is played
            // explicitly, and then runs once.
            settings.loop = false;
            settings.playOnAwake = false;
            settings.duration = 1.0f;
            // No steady emission: all particles come from the burst. The cap below equals the
            // burst count of 36, so raise both together or the extra particles are cut.
            settings.rateOverTime = 0.0f;
            settings.burstCount = 36;
            settings.maxParticles = 36;
            // A particle can live 1.2 seconds, longer than the 1 second duration, so the last ones
            // are still visible shortly after emission has ended.
            settings.startLifetime = {0.7f, 1.2f};
            settings.startSpeed = {1.2f, 2.6f};
            settings.startSize = {0.2f, 0.4f};
            settings.startColor = {Color{1.0f, 0.86f, 0.35f, 1.0f}, Color{0.78f, 0.55f, 1.0f, 1.0f}};
            settings.radius = 0.3f;
            settings.endSizeFactor = 0.4f;
            // Local simulation keeps the particles relative to the burst object, so they stay with
            // the dialog if it moves or scales.
            settings.worldSpace = false;
            burst.AddComponent<Engine::Ui::ParticleGraphic>(Engine::Ui::ParticleGraphicDef{.unitSize = 100.0f});
            dialog._openBoxExplosion = &particles;

            GameObject& prizeObject =
                MakeRect(root, "Prize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {200.0f, 200.0f});
            // The scale enlarges the 200 unit picture to 440 units on screen.
            prizeObject.transform().SetLocalScale({2.2f, 2.2f, 1.0f});
            auto& icon = AddImage(prizeObject, "", Color::white());
            icon.SetRaycastTarget(false);
            // The component gets its rectangle and icon through the Def, so both must be created
            // before this point.
            dialog._prize = &prizeObject.AddComponent<Dialogs::Prize>(Dialogs::Prize::Def{
                .rectTransform = prizeObject.GetComponent<Engine::Ui::RectTransform>(), .icon = &icon});
            // Maps each listed prize type to its icon sprite. The icon is created without one, so
            // a new prize type needs an entry here to have a picture.
            dialog._prizeIcons = {{Dialogs::PrizeType::BASIC_NECKLACE, "ui_equip_necklace_1"},
                                  {Dialogs::PrizeType::SECOND_STAFF, "ui_equip_staff_2"},
                                  {Dialogs::PrizeType::BASIC_CATCHER, "ui_equip_catcher_2"},
                                  {Dialogs::PrizeType::SEASON_1_PRIZE, "ui_equip_catcher_4"},
                                  {Dialogs::PrizeType::SEASON_2_PRIZE, "ui_equip_necklace_4"},
                                  {Dialogs::PrizeType::SEASON_3_PRIZE, "ui_equip_staff_8"}};

            // The tap area over the whole screen while the box is closed, and the claim button below the prize.
            GameObject& tap = MakeFullRect(root, "TapToGetPrize");
            // Fully transparent but still a raycast target: the button needs a graphic to receive
            // taps over the whole screen.
            AddImage(tap, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
            dialog._tapToGetPrizeButton = &tap.AddComponent<Engine::Ui::Button>();
            // Created after the tap area so that it lies above it and gets the touches where the
            // two overlap.
            dialog._claimButton =
                &DialogParts::AddLabelledButton(root, std::string(Dialogs::DialogWidgets::OkButton), Translate("CLAIM"),
                                                {0.0f, -300.0f}, {320.0f, 100.0f}, "ui_button_green");
        }};
}

// Tells the player that an item was replaced by money. Title, message and money icon are fixed;
// the item's picture and the amount start empty and are handed to the script.
Engine::Template GetCompensationDialogTemplate()
{
    return Engine::Template{
        "GetCompensationDialog", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::GetCompensationDialog>();
            DialogParts::MakeRoot(root);
            AddShadow(root);
            GameObject& panel = MakePanel(root, "Panel", {0.0f, 0.0f}, {620.0f, 600.0f});
            DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title), Translate("COMPENSATION_TITLE"),
                                  {0.0f, 225.0f}, {540.0f, 70.0f}, 44.0f, true);
            DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Message),
                                  Translate("COMPENSATION_MESSAGE"), {0.0f, 140.0f}, {540.0f, 90.0f}, 30.0f, false);
            dialog._itemIcon =
                &AddPicture(panel, std::string(Dialogs::DialogWidgets::Icon), "", {0.0f, 20.0f}, {140.0f, 140.0f});
            AddPicture(panel, "MoneyIcon", "ui_icon_money", {-90.0f, -95.0f}, {64.0f, 64.0f});
            dialog._compensationText = &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Value), "",
                                                              {40.0f, -95.0f}, {220.0f, 70.0f}, 48.0f, true);
            dialog._compensationText->SetColor(Gold);
            dialog._getCompensationButton = &DialogParts::AddLabelledButton(
                panel, std::string(Dialogs::DialogWidgets::OkButton), Translate("CLAIM"), {0.0f, -210.0f},
                {320.0f, 100.0f}, "ui_button_green");
        }};
}
// The level card shows a row of stars with a time under each, then the record and the play button.
// The terms for the level and record texts are constants of the dialog class, so change them
// there.
Engine::Template MapLevelInfoDialogTemplate()
{
    return Engine::Template{
        "MapLevelInfoDialog", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::MapLevelInfoDialog>();
            DialogParts::MakeRoot(root);
            AddShadow(root);
            GameObject& panel = MakePanel(root, "Panel", {0.0f, 0.0f}, {600.0f, 600.0f});
            dialog._levelText = &DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title),
                                                       Translate(Dialogs::MapLevelInfoDialog::LevelTerm),
                                                       {0.0f, 230.0f}, {440.0f, 80.0f}, 48.0f, true);
            dialog._closeButton = &DialogParts::AddCloseButton(panel, {250.0f, 250.0f});
            // Must be set before the loop, which reads _emptyStarSprite as the starting picture of
            // each star.
            dialog._emptyStarSprite = "map_star_empty";
            dialog._fullStarSprite = "map_star_full";
            for (size_t row = 0; row < dialog._stars.size(); ++row)
            {
                // Rows 0, 1 and 2 land at x -170, 0 and 170. Subtracting 1 centres a row of
                // exactly three, so another array size needs a different offset. The 160 wide time
                // labels fit within the step of 170.
                const float x = (static_cast<float>(row) - 1.0f) * 170.0f;
                const std::string number = std::to_string(row + 1);
                dialog._stars[row]._image =
                    &AddPicture(panel, "Star" + number, dialog._emptyStarSprite, {x, 110.0f}, {110.0f, 110.0f});
                dialog._stars[row]._timeText =
                    &DialogParts::AddLabel(panel, "StarTime" + number, "", {x, 30.0f}, {160.0f, 48.0f}, 34.0f, false);
            }
            dialog._recordTextHeader =
                &DialogParts::AddLabel(panel, "RecordHeader", Translate(Dialogs::MapLevelInfoDialog::YourRecordTerm),
                                       {0.0f, -50.0f}, {480.0f, 50.0f}, 34.0f, false);
            dialog._recordText =
                &DialogParts::AddLabel(panel, "Record", "", {0.0f, -110.0f}, {300.0f, 64.0f}, 48.0f, true);
            dialog._recordText->SetColor(Gold);
            dialog._playButton =
                &DialogParts::AddLabelledButton(panel, std::string(Dialogs::DialogWidgets::OkButton), Translate("PLAY"),
                                                {0.0f, -215.0f}, {300.0f, 96.0f}, "ui_button_green");
        }};
}

// The level-up announcement: two layers of drifting pictures at the back, then the panel with the
// new level, the new power and an equipment row showing old and new side by side.
Engine::Template LevelUpDialogTemplate()
{
    return Engine::Template{
        "LevelUpDialog", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::LevelUpDialog>();
            DialogParts::MakeRoot(root);
            AddShadow(root);

            // Two columns of fear pictures rise behind the panel; a group reaching the restart point goes below
            // the last one.
            GameObject& fears = MakeFullRect(root, "Fears");
            // Builds one layer of four groups stacked downwards and returns their rectangles, top
            // group first. The xs list gives the pictures' places across each group. Capturing by
            // reference is fine because the lambda is used only within this builder.
            auto column = [&fears](const std::string& name, float startY, float pictureSize, float alpha,
                                   std::initializer_list<float> xs) {
                std::vector<Engine::Ref<Engine::Ui::RectTransform>> groups;
                for (int i = 0; i < 4; ++i)
                {
                    // The step of 400 equals the group's height, so the groups meet without gaps.
                    // With startY 400 their centres are 400, 0, -400 and -800.
                    GameObject& group = MakeRect(fears, name + std::to_string(i + 1), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {0.0f, startY - 400.0f * static_cast<float>(i)}, {720.0f, 400.0f});
                    int n = 0;
                    for (float x : xs)
                        AddPicture(group, "Fear" + std::to_string(++n), "icon_fear", {x, 0.0f},
                                   {pictureSize, pictureSize})
                            .SetColor(Color{1.0f, 1.0f, 1.0f, alpha});
                    groups.emplace_back(group.GetComponent<Engine::Ui::RectTransform>());
                }
                return groups;
            };
            // The back layer has larger, fainter pictures, three across. The front layer is made
            // second, so it is drawn over it, with two pictures placed near the gaps. Starting at
            // 600 instead of 400 shifts it by half a group, so the rows of the two layers
            // alternate.
            dialog._backgroundFearGroups = column("BackgroundFears", 400.0f, 130.0f, 0.25f, {-250.0f, 0.0f, 250.0f});
            dialog._foregroundFearGroups = column("ForegroundFears", 600.0f, 100.0f, 0.5f, {-140.0f, 140.0f});
            // An invisible marker with the same parent as the groups, so their positions compare
            // directly. When the first back group has risen from 400 to 800, the others stand at
            // 400, 0 and -400, so its next place is -800. At both ends its pictures lie outside
            // the screen, whose edges are at 640 and -640.
            dialog._restartPoint =
                MakeRect(fears, "RestartPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 800.0f}, {10.0f, 10.0f})
                    .GetComponent<Engine::Ui::RectTransform>();

            GameObject& panel = MakePanel(root, "Panel", {0.0f, 0.0f}, {600.0f, 640.0f});
            DialogParts::AddLabel(panel, std::string(Dialogs::DialogWidgets::Title), Translate("LEVEL_UP"),
                                  {0.0f, 250.0f}, {440.0f, 80.0f}, 52.0f, true);
            dialog._closeButton = &DialogParts::AddCloseButton(panel, {250.0f, 270.0f});
            dialog._levelNumberText =
                &DialogParts::AddLabel(panel, "LevelNumber", "", {0.0f, 150.0f}, {300.0f, 100.0f}, 84.0f, true);
            dialog._levelNumberText->SetColor(Gold);
            DialogParts::AddLabel(panel, "NewPowerHeader", Translate("NEW_POWER"), {0.0f, 60.0f}, {440.0f, 50.0f},
                                  34.0f, false);
            dialog._newPowerText =
                &DialogParts::AddLabel(panel, "NewPower", "", {0.0f, 5.0f}, {300.0f, 60.0f}, 46.0f, true);

            // Both icons and the arrow share this parent, so the row can be switched on or off as
            // a whole through _equipment.
            GameObject& equipment =
                MakeRect(panel, "Equipment", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -100.0f}, {420.0f, 120.0f});
            dialog._equipment = &equipment;
            dialog._oldEquipmentIcon = &AddPicture(equipment, "OldEquipment", "", {-130.0f, 0.0f}, {110.0f, 110.0f});
            DialogParts::AddLabel(equipment, "Arrow", "\xE2\x86\x92", {0.0f, 0.0f}, {80.0f, 80.0f}, 60.0f, true);
            dialog._newEquipmentIcon = &AddPicture(equipment, "NewEquipment", "", {130.0f, 0.0f}, {110.0f, 110.0f});

            dialog._okButton = &DialogParts::AddLabelledButton(panel, std::string(Dialogs::DialogWidgets::OkButton),
                                                               Translate("UI_OK"), {0.0f, -240.0f}, {300.0f, 96.0f},
                                                               "ui_button_green");
            // The source is added without a clip; this builder only hands it to the script.
            dialog._mainSound = &root.AddComponent<Engine::AudioSource>();
        }};
}
} // namespace Templates
