/*
 * Builds the season tasks screen and the banner that announces a task. The dialog template lays
 * out the season header, the main prize, the progress bar and a scrolling list, and gives the
 * list's script the row template along with the content object that holds the rows. The layout
 * group, size fitter and scroll rect then work together: row heights set the content's height, and
 * that decides how far the list scrolls. Unlike the two templates, the banner is built at once,
 * straight into the canvas passed in.
 */
#include "Templates/SeasonTasksTemplates.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ContentSizeFitter.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/RectMask2D.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayoutGroup.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/SeasonTasksDialog.h"
#include "Scripts/Dialogs/SeasonsTaskItem.h"
#include "Scripts/LocationUpgrades/SeasonsPanelScrollView.h"
#include "Scripts/Tasks/TaskNotificator.h"
#include "Scripts/Tasks/TaskSeasonSlider.h"
#include "Scripts/UI/UIBtnScale.h"
#include "Templates/GenericDialogTemplates.h"

namespace Templates
{
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Scenes::AddImage;
using Scenes::AddText;
using Scenes::MakeFullRect;
using Scenes::MakeRect;

namespace
{
const Color Title{0.96f, 0.93f, 1.0f, 1.0f};
const Color Soft{0.8f, 0.77f, 0.93f, 1.0f};
const Color Gold{1.0f, 0.84f, 0.28f, 1.0f};

// The single anchor serves as both minimum and maximum, so the label has a fixed size and its
// position is measured from that point of the parent: anchor x 1 with an offset of -190 means 190
// left of the right edge. The text starts empty, and raycasts are off so that labels do not take
// touches from what lies under them.
Engine::Ui::Text& Label(GameObject& parent, const std::string& name, Engine::Vector2 anchor, Engine::Vector2 at,
                        Engine::Vector2 size, float fontSize, Color color, TextAnchor alignment, bool bold = false)
{
    GameObject& object = MakeRect(parent, name, anchor, anchor, at, size);
    auto& text = AddText(object, "", fontSize, color, alignment);
    text.SetBold(bold);
    text.SetRaycastTarget(false);
    return text;
}

/// A horizontal bar whose fill follows a slider from min to max (no handle: it only shows).
Engine::Ui::Slider& ProgressBar(GameObject& parent, const std::string& name, Engine::Vector2 anchor, Engine::Vector2 at,
                                Engine::Vector2 size, Color fill)
{
    GameObject& back = MakeRect(parent, name, anchor, anchor, at, size);
    AddImage(back, "ui_bar_back", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    // Stretched over the bar with a size delta of -8, which leaves a border of 4 on each side: a
    // bar of 330 by 30 gets a fill area of 322 by 22.
    GameObject& area = MakeRect(back, "FillArea", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-8.0f, -8.0f});
    GameObject& inner = MakeRect(area, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    AddImage(inner, "white", fill).SetRaycastTarget(false);
    auto& slider = back.AddComponent<Engine::Ui::Slider>();
    slider.SetInteractable(false);
    // The slider shows its value by resizing this rectangle within FillArea, so the fill needs no
    // size of its own.
    slider.SetFillRect(inner.GetComponent<Engine::Ui::RectTransform>());
    // Together with the fill's disabled raycast, this lets a drag that starts on the bar reach the
    // scrolling list behind it.
    back.GetComponent<Engine::Ui::Image>()->SetRaycastTarget(false);
    return slider;
}
} // namespace

// One task row. State, title and progress are anchored to the left edge, reward and claim button
// to the right edge, so both groups keep to their sides when the list changes the row's width. In
// a row 660 wide the bar ends at 420 and the reward plate starts at 424, so a longer bar would run
// under the plate.
Engine::Template SeasonsTaskItemTemplate()
{
    return Engine::Template{
        "SeasonsTaskItem", [](GameObject& root) {
            root.SetLayer(Engine::Layers::UI);
            auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
            rect.SetSizeDelta({640.0f, 118.0f});
            // The list's layout group controls the height of its children, so the size delta alone
            // would not hold. Equal minimum and preferred heights fix the row at 118.
            auto& element = root.AddComponent<Engine::Ui::LayoutElement>();
            element.SetMinHeight(118.0f);
            element.SetPreferredHeight(118.0f);
            auto& background = AddImage(root, "ui_panel", Color{0.82f, 0.8f, 0.95f, 1.0f});
            background.SetType(Engine::Ui::ImageType::Sliced);
            background.SetRaycastTarget(false);
            // Added before the widgets because the state icon below takes its first sprite from
            // the component's _icoAvailableTask.
            auto& item = root.AddComponent<Dialogs::SeasonsTaskItem>();

            GameObject& state = MakeRect(root, "StateIcon", {0.0f, 0.5f}, {0.0f, 0.5f}, {44.0f, 12.0f}, {52.0f, 52.0f});
            auto& stateIcon = AddImage(state, item._icoAvailableTask, Color::white());
            stateIcon.SetRaycastTarget(false);
            item._icoStateTask = &stateIcon;
            item._txtStateTask = &Label(root, "StateText", {0.0f, 0.5f}, {44.0f, -32.0f}, {84.0f, 28.0f}, 20.0f, Soft,
                                        TextAnchor::MiddleCenter);
            item._txtTaskName = &Label(root, "TaskName", {0.0f, 0.5f}, {258.0f, 28.0f}, {336.0f, 40.0f}, 28.0f, Title,
                                       TextAnchor::MiddleLeft, true);
            // Long titles shrink to one line rather than run into the bar.
            item._txtTaskName.Get()->SetAutoSize(true);
            // The upper limit equals the normal size, so short titles stay at 28 and only long
            // ones shrink, down to 18 at the least.
            item._txtTaskName.Get()->SetFontSizeMin(18.0f);
            item._txtTaskName.Get()->SetFontSizeMax(28.0f);
            // Must be built before the progress text, which is placed inside this bar.
            item._progressSlider = &ProgressBar(root, "Progress", {0.0f, 0.5f}, {255.0f, -22.0f}, {330.0f, 30.0f},
                                                Color{0.55f, 0.45f, 0.95f, 1.0f});
            // Looks up the child by the name ProgressBar gives it and dereferences the result at
            // once, so the two names must stay equal. As a later sibling of the fill, the text is
            // drawn over it.
            item._txtProgress =
                &Label(*item._progressSlider.Get()->gameObject().Find("FillArea"), "ProgressText", {0.5f, 0.5f}, {},
                       {320.0f, 30.0f}, 22.0f, Color::white(), TextAnchor::MiddleCenter, true);

            // The reward box is a plate of its own; the icon and count stay when a claim hides it.
            GameObject& box = MakeRect(root, "RewardBox", {1.0f, 0.5f}, {1.0f, 0.5f}, {-190.0f, 0.0f}, {92.0f, 96.0f});
            AddImage(box, "ui_panel", Color{0.5f, 0.45f, 0.75f, 1.0f}).SetType(Engine::Ui::ImageType::Sliced);
            // The field takes the whole plate object although its name speaks of an image.
            item._rewardBoxImage = &box;
            GameObject& icon =
                MakeRect(root, "RewardIcon", {1.0f, 0.5f}, {1.0f, 0.5f}, {-190.0f, 12.0f}, {56.0f, 56.0f});
            auto& iconImage = AddImage(icon, "ui_icon_money", Color::white());
            iconImage.SetRaycastTarget(false);
            // An image goes into this field, despite the txt in its name.
            item._txtIcoReward = &iconImage;
            item._txtCountReward = &Label(root, "RewardCount", {1.0f, 0.5f}, {-190.0f, -32.0f}, {110.0f, 30.0f}, 24.0f,
                                          Gold, TextAnchor::MiddleCenter, true);

            Scenes::ButtonDef claimLook;
            claimLook.sprite = "ui_button_green";
            claimLook.sliced = true;
            claimLook.label = Engine::Localization::Translate("CLAIM");
            claimLook.fontSize = 26.0f;
            claimLook.boldLabel = true;
            // Covers 10 to 134 from the right edge, while the reward plate begins at 144, so a
            // wider button would touch the plate.
            item._btnClaim = &Scenes::MakeButton(root, "BtnClaim", {1.0f, 0.5f}, {1.0f, 0.5f}, {-72.0f, 0.0f},
                                                 {124.0f, 90.0f}, claimLook);
        }};
}

// The dialog itself. The header parts are anchored to the panel's top edge and the list stretches
// with the panel, so a change of panel height is taken up by the list.
Engine::Template SeasonTasksDialogTemplate()
{
    return Engine::Template{
        "SeasonTasksDialog", [](GameObject& root) {
            DialogParts::MakeRoot(root);
            // Added early because the main prize picture below reads its starting sprite from the
            // dialog's _rewardMental.
            auto& dialog = root.AddComponent<Dialogs::SeasonTasksDialog>();
            GameObject& shade = MakeFullRect(root, "HideArea");
            dialog.HideArea = &AddImage(shade, "white", Color{0.0f, 0.0f, 0.0f, 0.65f});
            GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, {690.0f, 1180.0f});
            AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);

            // Top: the season, its theme and time left on the left, the main prize on the right.
            dialog._txtSeasonCounter = &Label(panel, "SeasonCounter", {0.5f, 1.0f}, {-110.0f, -60.0f}, {420.0f, 56.0f},
                                              42.0f, Title, TextAnchor::MiddleLeft, true);
            dialog._txtNameSeason = &Label(panel, "SeasonName", {0.5f, 1.0f}, {-110.0f, -110.0f}, {420.0f, 40.0f},
                                           30.0f, Gold, TextAnchor::MiddleLeft);
            Label(panel, "EndsIn", {0.5f, 1.0f}, {-110.0f, -155.0f}, {420.0f, 34.0f}, 24.0f, Soft,
                  TextAnchor::MiddleLeft)
                .SetText(Engine::Localization::Translate("SEASONS_ENDS_IN"));
            dialog._txtTimeToEndSeason = &Label(panel, "TimeToEndSeason", {0.5f, 1.0f}, {-110.0f, -190.0f},
                                                {420.0f, 40.0f}, 30.0f, Title, TextAnchor::MiddleLeft, true);
            GameObject& prize =
                MakeRect(panel, "MainPrize", {1.0f, 1.0f}, {1.0f, 1.0f}, {-120.0f, -130.0f}, {180.0f, 180.0f});
            AddImage(prize, "ui_panel", Color{0.45f, 0.38f, 0.7f, 1.0f}).SetType(Engine::Ui::ImageType::Sliced);
            prize.AddComponent<Engine::Ui::Button>();
            // Starts disabled, so the scale effect does nothing until something enables it.
            prize.AddComponent<UIBtnScale>().SetEnabled(false);
            dialog._mainPrize = &prize;
            GameObject& picture =
                MakeRect(prize, "Reward", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {160.0f, 160.0f});
            auto& pictureImage = AddImage(picture, dialog._rewardMental, Color::white());
            pictureImage.SetRaycastTarget(false);
            dialog._imgReward = &pictureImage;
            Label(prize, "PrizeLabel", {0.5f, 0.0f}, {0.0f, 16.0f}, {180.0f, 30.0f}, 20.0f, Gold,
                  TextAnchor::MiddleCenter, true)
                .SetText(Engine::Localization::Translate("SEASONS_MAIN_PRIZE"));

            // The season's claimed levels out of all.
            GameObject& seasonBar =
                MakeRect(panel, "SeasonProgress", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -265.0f}, {620.0f, 40.0f});
            // The bar covers x -305 to 215 inside its holder and the counter starts at 225, so
            // they do not overlap. TaskSeasonSlider sits on the holder and drives both through the
            // references set below.
            auto& seasonSlider = ProgressBar(seasonBar, "Bar", {0.5f, 0.5f}, {-45.0f, 0.0f}, {520.0f, 34.0f}, Gold);
            auto& slider = seasonBar.AddComponent<TaskSeasonSlider>();
            slider._slider = &seasonSlider;
            slider._txtCounter = &Label(seasonBar, "Counter", {1.0f, 0.5f}, {-40.0f, 0.0f}, {90.0f, 40.0f}, 28.0f,
                                        Title, TextAnchor::MiddleCenter, true);
            dialog._sliderSeasonProgress = &slider;

            // The rows.
            GameObject& viewport =
                MakeRect(panel, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -160.0f}, {-30.0f, -340.0f});
            viewport.AddComponent<Engine::Ui::RectMask2D>();
            // Almost invisible, but it gives the viewport a graphic to catch drags between the
            // rows and on those row parts that ignore touches.
            AddImage(viewport, "white", Color{0.0f, 0.0f, 0.0f, 0.01f});
            GameObject& content = MakeRect(viewport, "Content", {0.0f, 1.0f}, {1.0f, 1.0f}, {}, {0.0f, 0.0f});
            // The pivot at the top edge makes the content grow downwards, so the first row stays
            // in place as rows are added.
            content.GetComponent<Engine::Ui::RectTransform>()->SetPivot({0.5f, 1.0f});
            auto& layout = content.AddComponent<Engine::Ui::VerticalLayoutGroup>();
            layout.SetSpacing(8.0f);
            layout.SetChildControlWidth(true);
            layout.SetChildControlHeight(true);
            layout.SetChildForceExpandHeight(false);
            // Sets the content's height from its rows: each takes 118 plus 8 of spacing between
            // neighbours. Six rows need 748 and fit the 840 high viewport; seven need 874 and
            // scroll.
            content.AddComponent<Engine::Ui::ContentSizeFitter>().SetVerticalFit(Engine::Ui::FitMode::PreferredSize);
            auto& scroll = viewport.AddComponent<Engine::Ui::ScrollRect>();
            scroll.SetContent(content.GetComponent<Engine::Ui::RectTransform>());
            scroll.SetViewport(viewport.GetComponent<Engine::Ui::RectTransform>());
            scroll.SetHorizontal(false);
            auto& panelView = viewport.AddComponent<SeasonsPanelScrollView>();
            panelView._content = &content;
            // Holds the recipe for a row, not a finished row; the content is still empty when this
            // builder ends.
            panelView._taskItemTemplate = SeasonsTaskItemTemplate();
            dialog._seasonsPanelScrollView = &panelView;

            // Centred 20 inside the corner, so it stands 20 out of the panel. It also covers a
            // small corner of the main prize, 30 by 20, and being created last it gets the touches
            // there.
            GameObject& close =
                MakeRect(panel, "CloseDialog", {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {80.0f, 80.0f});
            AddImage(close, "ui_close", Color::white());
            dialog._onClose = &close.AddComponent<Engine::Ui::Button>();
        }};
}

// Builds the banner and returns its holder. The offset is measured upwards from the canvas top, so
// it has to be negative: -100 puts the panel 70 to 130 below the top edge. The width must stay
// within 720 to fit the screen when the panel is centred.
GameObject& AddTaskNotificator(GameObject& canvas, float centreFromTop, float width)
{
    // The holder is a point on the left edge, so the panel's local x is its centre's distance from that edge:
    // at -600 the whole panel is off screen, at 360 it is centred on the 720-wide canvas. The panel is a slim
    // band, so that each screen finds a strip of that height free of its buttons, counters and tap places.
    constexpr float height = 60.0f;
    GameObject& holder =
        MakeRect(canvas, "TaskNotificator", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, centreFromTop}, {0.0f, height});
    GameObject& panel = MakeRect(holder, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {width, height});
    AddImage(panel, "tutor_helper_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    // The icon takes 18 to 62 from the panel's left edge and the title runs from 80 to 20 short of
    // the right edge: with a width of 500, from 80 to 480.
    GameObject& icon = MakeRect(panel, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {44.0f, 44.0f});
    AddImage(icon, "ui_task_available", Color::white()).SetRaycastTarget(false);
    // The script sits on the holder, so it keeps running even while the panel object is switched
    // off.
    auto& notificator = holder.AddComponent<TaskNotificator>();
    // The longest titles shrink to stay on the panel.
    notificator._txtTaskName = &Label(panel, "TaskName", {0.5f, 0.5f}, {30.0f, 0.0f}, {width - 100.0f, height - 8.0f},
                                      28.0f, Title, TextAnchor::MiddleLeft, true);
    notificator._txtTaskName->SetAutoSize(true);
    notificator._txtTaskName->SetFontSizeMin(16.0f);
    notificator._txtTaskName->SetFontSizeMax(28.0f);
    notificator._objNotificator = &panel;
    notificator._startXPosition = -600.0f;
    notificator._endXPosition = 360.0f;
    // Icon and title ignore touches as well, so the banner never blocks what lies under it while
    // it is on screen.
    panel.GetComponent<Engine::Ui::Image>()->SetRaycastTarget(false);
    return holder;
}
} // namespace Templates
