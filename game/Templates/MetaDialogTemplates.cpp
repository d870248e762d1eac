/*
 * Builds the widget trees of the shop, cinema, profit and guardian dialogs, plus one standalone
 * shop row. A public function here only pairs a name with a builder lambda; the tree and its
 * translated texts come into being when that lambda runs on a root object. A builder prepares the
 * root, adds child rectangles with the local helpers, and writes raw pointers to the finished
 * widgets into the fields of the view or dialog component. Those pointers refer to objects inside
 * the same tree, so they hold only as long as that tree does. The component is added before its
 * fields are filled, so code running inside AddComponent cannot rely on them.
 */
#include "Templates/MetaDialogTemplates.h"

#include <string>

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/HorizontalLayoutGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectMask2D.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/CinemaDialog.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Dialogs/GetProfitDialog.h"
#include "Scripts/Dialogs/GuardianInfoDialog.h"
#include "Scripts/Dialogs/PremShopDialog.h"
#include "Scripts/Shop/LeasingShopItemView.h"
#include "Scripts/Shop/SemiFreeShopItemView.h"
#include "Templates/GenericDialogTemplates.h"

namespace Templates
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using Engine::Localization;
using Scenes::AddImage;
using Scenes::AddText;
using Scenes::MakeFullRect;
using Scenes::MakeRect;
using TimerView = Corvinth::Hexmoor::Library::View::CountdownTimer;
using ApplicationLibrary::View::TIMER_TYPE;

const Color Gold{1.0f, 0.88f, 0.42f, 1.0f};
const Color Pale{0.92f, 0.9f, 1.0f, 1.0f};
// Background tint shared by ShopRow and the leasing row, which keeps the two kinds of row looking
// alike.
const Color RowColor{0.22f, 0.18f, 0.34f, 1.0f};

// Anchored to the middle of the root, so the position is an offset from the screen centre and the
// default puts the panel exactly there. Children placed by Picture and Label are in turn measured
// from the panel's centre.
GameObject& Panel(GameObject& root, Engine::Vector2 size, Engine::Vector2 position = {})
{
    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    // Sliced drawing keeps the sprite's borders at their own size, which lets one sprite serve
    // panels and rows of quite different proportions.
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    return panel;
}

Engine::Ui::Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite,
                           Engine::Vector2 position, Engine::Vector2 size)
{
    auto& image = AddImage(MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size), sprite, Color::white());
    // Pictures often lie on top of a button. With raycasts off they do not take the pointer hit,
    // and the press reaches the button's own graphic.
    image.SetRaycastTarget(false);
    // The size passed in is a box to fit into: a sprite of another shape is scaled inside it
    // rather than stretched.
    image.SetPreserveAspect(true);
    return image;
}

// Text counterpart of Picture, with the same centre anchoring and the same raycast rule, so a
// label on a button does not swallow its presses. Text is bold unless the caller passes false, as
// the captions of secondary weight do.
Engine::Ui::Text& Label(GameObject& parent, const std::string& name, const std::string& text, Engine::Vector2 position,
                        Engine::Vector2 size, float fontSize, Color color, bool bold = true)
{
    auto& label = AddText(MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size), text, fontSize, color);
    label.SetBold(bold);
    label.SetRaycastTarget(false);
    return label;
}

/// A full-screen dark backdrop that closes nothing by itself.
Engine::Ui::Image& Backdrop(GameObject& root, float alpha)
{
    auto& image = AddImage(MakeFullRect(root, "Backdrop"), "", Color{0.0f, 0.0f, 0.0f, alpha});
    return image;
}

// Puts the timer component on the same object as its text, so the two share one rectangle and one
// lifetime. The text starts out empty.
TimerView& Countdown(GameObject& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                     float fontSize, Color color)
{
    auto& text = Label(parent, name, "", position, size, fontSize, color);
    (void)text;
    TimerView::Def def;
    // No concrete timer is chosen here. A shop row carries its type in the item's _timerType
    // field, while the cinema dialog just receives the pointer to the view.
    def.timerType = Corvinth::Hexmoor::Library::View::TIMER_TYPE::NONE;
    return text.gameObject().AddComponent<TimerView>(def);
}

/// One row of the shop: icon, name, the button with its label, video mark and dot, the countdown under it.
Shop::SemiFreeShopItemView& ShopRow(GameObject& content, const std::string& name, TIMER_TYPE type, float y,
                                    const std::string& title, const std::string& freeSprite,
                                    const std::string& rewardedSprite)
{
    // Anchored to the top centre of the content, so y is negative and grows downwards. The callers
    // use -130 and -390: a step of 260 for a row height of 240, which leaves a gap of 20.
    GameObject& row = MakeRect(content, name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {640.0f, 240.0f});
    AddImage(row, "ui_panel", RowColor).SetType(Engine::Ui::ImageType::Sliced);
    auto& icon = Picture(row, "Icon", freeSprite, {-210.0f, 0.0f}, {140.0f, 140.0f});
    // Measured around centres, the right-hand column stacks without overlap: title from 61 to 107,
    // button from -38 to 58, countdown from -100 to -56, all within the row's half height of 120.
    Label(row, "Title", title, {60.0f, 84.0f}, {420.0f, 46.0f}, 30.0f, Pale);

    GameObject& buttonObject = MakeRect(row, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {160.0f, 10.0f}, {250.0f, 96.0f});
    auto& background = AddImage(buttonObject, "ui_button_green", Color::white());
    background.SetType(Engine::Ui::ImageType::Sliced);
    auto& button = buttonObject.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&background);
    // Shifted 20 to the right to leave space for the video mark on the left of the button. The
    // shift also stays when the mark is hidden.
    auto& price = Label(buttonObject, "Label", "", {20.0f, 0.0f}, {190.0f, 80.0f}, 36.0f, Color::white());
    auto& video = Picture(buttonObject, "VideoMark", "ui_video", {-90.0f, 0.0f}, {56.0f, 56.0f});
    // Pinned to the button's top right corner instead of its centre, so the dot stays on the
    // corner if the button is resized.
    auto& dot = MakeRect(buttonObject, "Notifier", {1.0f, 1.0f}, {1.0f, 1.0f}, {-6.0f, -6.0f}, {36.0f, 36.0f});
    AddImage(dot, "menu_dot", Color::white()).SetRaycastTarget(false);
    auto& timer = Countdown(row, "Countdown", {160.0f, -78.0f}, {250.0f, 44.0f}, 30.0f, Gold);

    // Added once the widgets exist, because the assignments below need their addresses. A new
    // widget that the item has to control must be created above this point and wired here.
    auto& item = row.AddComponent<Shop::SemiFreeShopItemView>();
    item._timerType = type;
    item._priceText = &price;
    item._tryPurchaseButton = &button;
    // Same white as the label was created with, so going back to the base colour restores the look
    // of the template.
    item._basePriceTextColor = Color::white();
    item._disabledPriceTextColor = {0.75f, 0.78f, 0.86f, 1.0f};
    item._adArrow = &video.gameObject();
    item._timer = &timer;
    item._image = &icon;
    // Both looks are handed over as sprite names: free and rewarded, for the icon here and for the
    // button background below. The free pair matches the sprites already set above, so the initial
    // picture agrees with the free state.
    item._freeImage = freeSprite;
    item._rewardedImage = rewardedSprite;
    item._buttonBackground = &background;
    item._freeButtonBackground = "ui_button_green";
    item._rewardedButtonBackground = "ui_button";
    item._notifier = &dot;
    // The template's look is the free one with the dot off until the item decides.
    dot.SetActive(false);
    video.gameObject().SetActive(false);
    // Fills the label that was created empty, using the term constant of ShopItemView instead of a
    // literal of its own.
    price.SetText(Localization::Translate(Shop::ShopItemView::FreeTerm));
    return item;
}

// Builds one step row and returns the view by value; the pointers inside it refer to the row's
// widgets, which the panel's tree owns. The id becomes part of the object name, so it must differ
// between steps of one panel: ids 0 to 4 give Step0 to Step4.
Dialogs::CinemaDialog::BoosterBonusView CinemaStep(GameObject& panel, int id, int count, float y, bool free)
{
    GameObject& row =
        MakeRect(panel, "Step" + std::to_string(id), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {600.0f, 128.0f});
    auto& background = AddImage(row, "ui_panel", Color::white());
    background.SetType(Engine::Ui::ImageType::Sliced);
    background.SetRaycastTarget(false);
    Label(row, "Count", "x" + std::to_string(count), {-240.0f, 0.0f}, {90.0f, 70.0f}, 44.0f, Gold);
    // The loop below runs exactly three times over this array, so a fourth icon needs both
    // changed. The icons are centred at -150, -72 and 6; being 72 wide, they sit 6 apart and end
    // at 42, short of the claim button's left edge at 70.
    const char* icons[] = {"ui_icon_booster_raven", "ui_icon_booster_eye", "ui_icon_booster_multishot"};
    for (int i = 0; i < 3; ++i)
        Picture(row, std::string("Booster") + std::to_string(i), icons[i], {-150.0f + 78.0f * i, 0.0f}, {72.0f, 72.0f});

    GameObject& buttonObject = MakeRect(row, "Claim", {0.5f, 0.5f}, {0.5f, 0.5f}, {175.0f, 0.0f}, {210.0f, 88.0f});
    auto& buttonImage = AddImage(buttonObject, free ? "ui_button_green" : "ui_button", Color::white());
    buttonImage.SetType(Engine::Ui::ImageType::Sliced);
    auto& button = buttonObject.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&buttonImage);
    // The free step has no video mark, so its caption is centred. Otherwise the caption moves 26
    // to the right to make room for the mark at -68.
    Label(buttonObject, "Label", Localization::Translate(free ? "free" : "CLAIM"), {free ? 0.0f : 26.0f, 0.0f},
          {150.0f, 70.0f}, 34.0f, Color::white());
    // Stays null for the free step. The check further down is what keeps the null pointer from
    // being dereferenced when the view is filled.
    Engine::Ui::Image* mark = nullptr;
    if (!free)
        mark = &Picture(buttonObject, "VideoMark", "ui_video", {-68.0f, 0.0f}, {52.0f, 52.0f});

    Dialogs::CinemaDialog::BoosterBonusView view;
    view._id = id;
    view._background = &background;
    view._claimButton = &button;
    if (mark)
        view._adArrow = &mark->gameObject();
    return view;
}
} // namespace

// Shop dialog: a backdrop, then a panel with a clipped vertical list and two ways to close it. The
// rows are built by ShopRow, which wires them completely, so the references it returns are dropped
// and the dialog receives no pointers to them here.
Engine::Template PremShopDialogTemplate()
{
    return Engine::Template{
        "PremShopDialog", [](GameObject& root) {
            DialogParts::MakeRoot(root);
            auto& dialog = root.AddComponent<Dialogs::PremShopDialog>();
            Backdrop(root, 0.7f);
            GameObject& panel = Panel(root, {680.0f, 1000.0f}, {0.0f, 40.0f});
            Label(panel, std::string(Dialogs::DialogWidgets::Title), Localization::Translate("SHOP_TITLE"),
                  {0.0f, 440.0f}, {520.0f, 80.0f}, 48.0f, Pale);
            dialog._closeButton = &DialogParts::AddCloseButton(panel, {290.0f, 450.0f});

            GameObject& viewport =
                MakeRect(panel, "Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, {650.0f, 760.0f});
            // Clips the rows to the 650 x 760 viewport, so scrolled content does not run over the
            // title or the bottom button.
            viewport.AddComponent<Engine::Ui::RectMask2D>();
            // Fully transparent, so nothing is drawn, but it gives the viewport a graphic that
            // pointer hits can land on. Without it a drag starting in the gap between rows would
            // have nothing to hit.
            AddImage(viewport, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
            // Stretched between the left and right edges of the viewport, so a width of 0 means no
            // difference from the viewport's 650. The height is set by hand for two rows: the
            // second one ends at about -510. A third at -650 would need around 820, which is more
            // than the viewport shows and would therefore scroll.
            GameObject& content =
                MakeRect(viewport, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 560.0f});
            // With the pivot on the top edge and a position of zero, the content hangs from the
            // top of the viewport, and a change of its height extends it downwards only.
            content.GetComponent<Engine::Ui::RectTransform>()->SetPivot({0.5f, 1.0f});
            Engine::Ui::ScrollRectDef scrollDef;
            scrollDef.horizontal = false;
            // Clamped stops the list at its ends without the elastic overshoot.
            scrollDef.movementType = Engine::Ui::MovementType::Clamped;
            auto& scroll = viewport.AddComponent<Engine::Ui::ScrollRect>(scrollDef);
            // The scroll view needs both rectangles: it compares the content's size with the
            // viewport's to find how far the list may move.
            scroll.SetViewport(viewport.GetComponent<Engine::Ui::RectTransform>());
            scroll.SetContent(content.GetComponent<Engine::Ui::RectTransform>());
            dialog._scrollRect = &scroll;
            dialog._content = content.GetComponent<Engine::Ui::RectTransform>();

            // The timer type is what ties a row to its countdown, so two rows should not share
            // one. The last two arguments are the free and the rewarded icon.
            ShopRow(content, "MoneyPack", TIMER_TYPE::DAILY_PACK, -130.0f, Localization::Translate("SHOP_MONEY_PACK"),
                    "shop_money_pack", "shop_money_pack_video");
            ShopRow(content, "BoostersBundle", TIMER_TYPE::BOOSTERS_BUNDLE, -390.0f,
                    Localization::Translate("SHOP_BOOSTERS_BUNDLE"), "shop_boosters_bundle",
                    "shop_boosters_bundle_video");

            dialog._additionalCloseButton = &DialogParts::AddLabelledButton(
                panel, "CloseBottom", Localization::Translate("UI_OK"), {0.0f, -435.0f}, {260.0f, 90.0f}, "ui_button");
        }};
}

// A single row with the geometry of ShopRow, but here the root itself is the row, so it gets its
// own RectTransform instead of the full dialog root. Its look is the rewarded one from the start:
// video icon, plain button and visible video mark. The icon is not handed to the item.
Engine::Template LeasingShopItemTemplate()
{
    return Engine::Template{
        "LeasingShopItem", [](GameObject& root) {
            root.AddComponent<Engine::Ui::RectTransform>().SetSizeDelta({640.0f, 240.0f});
            AddImage(root, "ui_panel", RowColor).SetType(Engine::Ui::ImageType::Sliced);
            Picture(root, "Icon", "shop_money_pack_video", {-210.0f, 0.0f}, {140.0f, 140.0f});
            GameObject& buttonObject =
                MakeRect(root, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {160.0f, 10.0f}, {250.0f, 96.0f});
            auto& background = AddImage(buttonObject, "ui_button", Color::white());
            background.SetType(Engine::Ui::ImageType::Sliced);
            auto& button = buttonObject.AddComponent<Engine::Ui::Button>();
            button.SetTargetGraphic(&background);
            auto& price = Label(buttonObject, "Label", "", {20.0f, 0.0f}, {190.0f, 80.0f}, 36.0f, Color::white());
            auto& video = Picture(buttonObject, "VideoMark", "ui_video", {-90.0f, 0.0f}, {56.0f, 56.0f});
            auto& timer = Countdown(root, "Countdown", {160.0f, -78.0f}, {250.0f, 44.0f}, 30.0f, Gold);
            auto& item = root.AddComponent<Shop::LeasingShopItemView>();
            item._timerType = TIMER_TYPE::DAILY_PACK;
            item._priceText = &price;
            item._tryPurchaseButton = &button;
            item._adArrow = &video.gameObject();
            item._timer = &timer;
        }};
}

// Cinema dialog: a countdown above a column of five steps, the first free and the others marked
// with a video, and a button leading to the shop below them.
Engine::Template CinemaDialogTemplate()
{
    return Engine::Template{
        "CinemaDialog", [](GameObject& root) {
            DialogParts::MakeRoot(root);
            auto& dialog = root.AddComponent<Dialogs::CinemaDialog>();
            auto& shadow = DialogParts::AddShadow(root, "HideArea");
            // Relies on AddShadow putting an Image on the object it returns; the result of
            // GetComponent is used without a check. The same holds for the profit dialog.
            shadow.GetComponent<Engine::Ui::Image>()->SetAlpha(0.7f);
            // One shadow object is handed over twice, as its Image and as the object itself. Both
            // fields must keep pointing at the same object, or fading and switching would act on
            // different things.
            dialog.HideArea = shadow.GetComponent<Engine::Ui::Image>();
            dialog._hideArea = &shadow;
            GameObject& panel = Panel(root, {660.0f, 1020.0f}, {0.0f, 40.0f});
            Label(panel, std::string(Dialogs::DialogWidgets::Title), Localization::Translate("CINEMA_TITLE"),
                  {0.0f, 450.0f}, {500.0f, 80.0f}, 48.0f, Pale);
            dialog._closeButton = &DialogParts::AddCloseButton(panel, {280.0f, 455.0f});
            Label(panel, "ResetCaption", Localization::Translate("CINEMA_RESET"), {0.0f, 385.0f}, {560.0f, 44.0f},
                  28.0f, Pale, false);
            dialog._timer = &Countdown(panel, "Countdown", {0.0f, 340.0f}, {400.0f, 50.0f}, 38.0f, Gold);
            const int counts[] = {1, 2, 3, 4, 5};
            // Addresses of the dialog's own fields, in display order, so the loop can fill them by
            // index. The position in this array decides the id and the height on the panel;
            // reordering it changes which field receives which step.
            Dialogs::CinemaDialog::BoosterBonusView* steps[] = {&dialog._x1Free, &dialog._x1Ad, &dialog._x2Ad,
                                                                &dialog._x3Ad, &dialog._x5Ad};
            // The arrays hold five entries, so BonusesCount must not exceed that. Centres run 240,
            // 100, -40, -180, -320; rows 128 high leave gaps of 12. Only index 0 is built as free.
            for (int i = 0; i < Dialogs::CinemaDialog::BonusesCount; ++i)
                *steps[i] = CinemaStep(panel, i, counts[i], 240.0f - 140.0f * static_cast<float>(i), i == 0);
            dialog._toPremShopButton =
                &DialogParts::AddLabelledButton(panel, "ToPremShop", Localization::Translate("SHOP_TITLE"),
                                                {0.0f, -430.0f}, {300.0f, 96.0f}, "ui_button_green");
            dialog._flyDuration = 1.0f;
            dialog._radius = 1.0f;
        }};
}

// Profit dialog: a centred row with coin and amount, and two buttons under it, one to take the
// profit and one to take it doubled with the video mark.
Engine::Template GetProfitDialogTemplate()
{
    return Engine::Template{
        "GetProfitDialog", [](GameObject& root) {
            DialogParts::MakeRoot(root);
            auto& dialog = root.AddComponent<Dialogs::GetProfitDialog>();
            auto& shadow = DialogParts::AddShadow(root, "HideArea");
            shadow.GetComponent<Engine::Ui::Image>()->SetAlpha(0.65f);
            dialog.HideArea = shadow.GetComponent<Engine::Ui::Image>();
            dialog._hideArea = &shadow;
            GameObject& panel = Panel(root, {620.0f, 560.0f});
            Label(panel, std::string(Dialogs::DialogWidgets::Title), Localization::Translate("HALL_PROFIT_TITLE"),
                  {0.0f, 200.0f}, {500.0f, 80.0f}, 44.0f, Pale);
            dialog._closeButton = &DialogParts::AddCloseButton(panel, {270.0f, 230.0f});

            GameObject& row = MakeRect(panel, "ProfitRow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {460.0f, 110.0f});
            Engine::Ui::LinearLayoutDef layout;
            // The group centres its children and sets them 16 apart. With size control and forced
            // expansion off, they keep their own sizes: coin 88, gap 16 and text 300 make 404,
            // which fits the row's 460.
            layout.childAlignment = Engine::TextAnchor::MiddleCenter;
            layout.spacing = 16.0f;
            layout.childControlWidth = false;
            layout.childControlHeight = false;
            layout.childForceExpandWidth = false;
            layout.childForceExpandHeight = false;
            row.AddComponent<Engine::Ui::HorizontalLayoutGroup>(layout);
            // The position is left empty because the layout group places the children; an offset
            // given here would be overwritten.
            Picture(row, "Coin", "ui_icon_money", {}, {88.0f, 88.0f});
            auto& value =
                Label(row, std::string(Dialogs::DialogWidgets::Value), "+0", {}, {300.0f, 100.0f}, 64.0f, Gold);
            dialog._potentialProfitText = &value;
            dialog._potentialRrofitLayout = row.GetComponent<Engine::Ui::RectTransform>();

            auto& get = DialogParts::AddLabelledButton(panel, std::string(Dialogs::DialogWidgets::OkButton),
                                                       Localization::Translate("TAKE"), {-140.0f, -150.0f},
                                                       {250.0f, 100.0f}, "ui_button_green");
            // Depends on AddLabelledButton naming its text child "Label". The result of Find is
            // dereferenced directly, so a change of that name has to be made here too, and
            // likewise for the second button below.
            get.gameObject().Find("Label")->GetComponent<Engine::Ui::Text>()->SetFontSize(36.0f);
            dialog._getProfitButton = &get;
            auto& dot =
                MakeRect(get.gameObject(), "Notifier", {1.0f, 1.0f}, {1.0f, 1.0f}, {-6.0f, -6.0f}, {34.0f, 34.0f});
            AddImage(dot, "menu_dot", Color::white()).SetRaycastTarget(false);
            // Starts hidden; the dialog gets the pointer and can switch it on. The object is a
            // child of the button, so it also disappears with it.
            dot.SetActive(false);
            dialog._notifier = &dot;
            auto& x2 = DialogParts::AddLabelledButton(panel, std::string(Dialogs::DialogWidgets::SecondButton),
                                                      Localization::Translate("TAKE_X2"), {140.0f, -150.0f},
                                                      {250.0f, 100.0f}, "ui_button");
            auto* x2Label = x2.gameObject().Find("Label");
            // Moves the caption right to free the left side of the 250 wide button, where the mark
            // covers -110 to -54.
            x2Label->GetComponent<Engine::Ui::RectTransform>()->SetAnchoredPosition({28.0f, 0.0f});
            x2Label->GetComponent<Engine::Ui::Text>()->SetFontSize(36.0f);
            Picture(x2.gameObject(), "VideoMark", "ui_video", {-82.0f, 0.0f}, {56.0f, 56.0f});
            dialog._getX2ProfitButton = &x2;
        }};
}

// Guardian dialog: a panel that comes with three position markers, a name, an hourly profit row
// and a button for the comics. Unlike the cinema and profit dialogs, it leaves the shadow's alpha
// untouched here and passes the Image to the dialog.
Engine::Template GuardianInfoDialogTemplate()
{
    return Engine::Template{
        "GuardianInfoDialog", [](GameObject& root) {
            DialogParts::MakeRoot(root);
            auto& dialog = root.AddComponent<Dialogs::GuardianInfoDialog>();
            auto& shadow = DialogParts::AddShadow(root, "HideArea");
            dialog._hideArea = &shadow;
            dialog._shadowImage = shadow.GetComponent<Engine::Ui::Image>();
            // Makes an empty 10 x 10 object with no graphic, used purely as a position. It has the
            // same parent and anchors as the panel, so a marker's anchored position can be applied
            // to the panel directly. Capturing the root by reference is fine because the lambda is
            // used only while the builder runs.
            auto anchor = [&root](const std::string& name, float x) {
                return MakeRect(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {10.0f, 10.0f})
                    .GetComponent<Engine::Ui::RectTransform>();
            };
            // The side markers lie one full screen width of 720 from the centre. A panel 620 wide
            // placed at 720 spans 410 to 1030, entirely beyond the screen edge at 360; the left
            // marker mirrors this.
            dialog._rightPosition = anchor("RightPosition", 720.0f);
            dialog._centerPosition = anchor("CenterPosition", 0.0f);
            dialog._leftPosition = anchor("LeftPosition", -720.0f);

            GameObject& panel = Panel(root, {620.0f, 560.0f});
            dialog._child = panel.GetComponent<Engine::Ui::RectTransform>();
            dialog._closeButton = &DialogParts::AddCloseButton(panel, {270.0f, 240.0f});

            // The text component is added to this very object, so the point and the name text
            // handed to the dialog are one object, and moving the point moves the name with it.
            GameObject& main = MakeRect(panel, "MainText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 130.0f}, {540.0f, 90.0f});
            dialog._mainTextPoint = main.GetComponent<Engine::Ui::RectTransform>();
            auto& name = AddText(main, "", 48.0f, Pale);
            name.SetBold(true);
            name.SetRaycastTarget(false);
            dialog._guardianNameText = &name;

            GameObject& rate = MakeRect(panel, "ScareRate", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {520.0f, 90.0f});
            // Same packing as the profit row, with three children: 64, 170 and 200 plus two gaps
            // of 12 make 458 of the 520 available. A wider profit text has to stay within the
            // remaining 62.
            Engine::Ui::LinearLayoutDef layout;
            layout.childAlignment = Engine::TextAnchor::MiddleCenter;
            layout.spacing = 12.0f;
            layout.childControlWidth = false;
            layout.childControlHeight = false;
            layout.childForceExpandWidth = false;
            layout.childForceExpandHeight = false;
            rate.AddComponent<Engine::Ui::HorizontalLayoutGroup>(layout);
            Picture(rate, "Coin", "ui_icon_money", {}, {64.0f, 64.0f});
            dialog._profitText = &Label(rate, "Profit", "", {}, {170.0f, 80.0f}, 44.0f, Gold);
            Label(rate, "PerHour", Localization::Translate("GUARDIAN_PER_HOUR"), {}, {200.0f, 80.0f}, 30.0f, Pale,
                  false);
            // The dialog gets the whole row as an object, so coin, amount and caption can be shown
            // or hidden together, and separately its rectangle, on which the layout group works.
            dialog._scareRate = &rate;
            dialog._scareRatelayout = rate.GetComponent<Engine::Ui::RectTransform>();

            dialog._showComicsButton =
                &DialogParts::AddLabelledButton(panel, "ShowComics", Localization::Translate("GUARDIAN_COMICS"),
                                                {0.0f, -170.0f}, {300.0f, 96.0f}, "ui_button_green");
        }};
}
} // namespace Templates
