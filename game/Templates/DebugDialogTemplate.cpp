/*
 * Lays out the debug dialog and connects its controls to the DebugDialog component. The build
 * creates the shadow and panel, adds the component, then works down the panel row by row: title,
 * tap attacks, tap area slider, level selector and a two-column grid of commands. Each control the
 * dialog works with is stored in one of its fields as it is made; no click handlers are attached
 * here. Row positions are chained constants measured from the panel's centre, so moving the title
 * moves everything below it.
 */
#include "Templates/DebugDialogTemplate.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/DebugDialog.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Templates/GenericDialogTemplates.h"

namespace Templates
{
namespace
{
using Dialogs::DebugDialog;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Scenes::AddImage;
using Scenes::MakeRect;

constexpr float PanelWidth = 680.0f;
constexpr float PanelHeight = 1240.0f;
constexpr float ButtonHeight = Scenes::FingerSize;
constexpr float RowStep = 98.0f;
constexpr float TitleY = 548.0f;
constexpr float TouchRowY = TitleY - 102.0f;
constexpr float AoeRowY = TouchRowY - RowStep;
constexpr float LevelRowY = AoeRowY - RowStep;
// The chain gives y = 548 for the title, 446 for the taps, 348 for the area, 250 for the level and
// 152 for the first grid row.
constexpr float GridTop = LevelRowY - RowStep;
// Columns 312 wide centred at -162 and 162 leave 12 units between them and 22 to each side of the
// 680 wide panel.
constexpr float ColumnX = 162.0f;
constexpr float ColumnWidth = 312.0f;
/// Room between a caption and the edge of its button.
constexpr float CaptionPadding = 18.0f;
const Color TrackColor{0.22f, 0.20f, 0.32f, 1.0f};
const Color FillColor{0.55f, 0.45f, 0.95f, 1.0f};

std::string Term(const char* term) { return Engine::Localization::Translate(term); }

Engine::Ui::Button& AddButton(GameObject& panel, const std::string& name, const std::string& label, Vector2 position,
                              float width, const std::string& sprite = "ui_button")
{
    auto& button = DialogParts::AddLabelledButton(panel, name, label, position, {width, ButtonHeight}, sprite);
    // Long captions stay on one line and shrink to fit their button.
    if (auto* text = button.gameObject().Find("Label")->GetComponent<Engine::Ui::Text>())
    {
        text->SetHorizontalOverflow(Engine::Ui::HorizontalWrapMode::Overflow);
        text->SetAutoSize(true);
        text->SetFontSizeMin(16.0f);
        text->SetFontSizeMax(28.0f);
        // The negative delta insets the label within its button, 18 units on each side. A 118 wide
        // tap button thus keeps 82 units for its caption, and longer text shrinks from 28 down to
        // 16.
        text->GetComponent<Engine::Ui::RectTransform>()->SetSizeDelta({-2.0f * CaptionPadding, -12.0f});
    }
    return button;
}

Engine::Ui::Text& AddRowLabel(GameObject& panel, const std::string& name, const std::string& text, float y)
{
    // Labels run from x = -323 to -133 and are left-aligned, so the rows share one edge. The
    // slider and the level selector both begin at -120, just to the right.
    auto& label = DialogParts::AddLabel(panel, name, text, {-228.0f, y}, {190.0f, ButtonHeight}, 28.0f, false);
    label.SetAlignment(Engine::TextAnchor::MiddleLeft);
    return label;
}

/// A horizontal slider with a filled track and a round handle; the whole row height takes the touch.
Engine::Ui::Slider& AddSlider(GameObject& panel, Vector2 position, float width, float value)
{
    constexpr float KnobSize = 56.0f;
    GameObject& root = MakeRect(panel, "SliderAOE", {0.5f, 0.5f}, {0.5f, 0.5f}, position, {width, ButtonHeight});
    // This invisible image covers the full row and receives the touch; the track, fill and handle
    // all decline raycasts, so the thin bar does not limit where a finger can land.
    AddImage(root, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
    GameObject& track = MakeRect(root, "Background", {0.0f, 0.5f}, {1.0f, 0.5f}, {}, {0.0f, 14.0f});
    AddImage(track, "", TrackColor).SetRaycastTarget(false);
    GameObject& fillArea = MakeRect(root, "Fill Area", {0.0f, 0.5f}, {1.0f, 0.5f}, {}, {0.0f, 14.0f});
    // Starts with no width at the left end. Its extent is left to the slider, which is given this
    // rect below.
    GameObject& fill = MakeRect(fillArea, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {0.0f, 0.0f});
    AddImage(fill, "", FillColor).SetRaycastTarget(false);
    // Narrower than the slider by one knob, so the knob's centre stops 28 units short of each end
    // and the knob does not stick out. A 300 wide slider has 244 units of travel.
    GameObject& handleArea = MakeRect(root, "Handle Slide Area", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-KnobSize, 0.0f});
    // The handle is stretched over the row's height, so a delta of KnobSize - ButtonHeight brings
    // it back to exactly 56 and keeps it round.
    GameObject& handle =
        MakeRect(handleArea, "Handle", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {KnobSize, KnobSize - ButtonHeight});
    AddImage(handle, "ui_switch_knob", Color::white()).SetRaycastTarget(false);
    Engine::Ui::SliderDef def;
    def.minValue = DebugDialog::MinAOERange;
    def.maxValue = DebugDialog::MaxAOERange;
    def.value = value;
    auto& slider = root.AddComponent<Engine::Ui::Slider>(def);
    slider.SetFillRect(fill.GetComponent<Engine::Ui::RectTransform>());
    slider.SetHandleRect(handle.GetComponent<Engine::Ui::RectTransform>());
    return slider;
}

/// The level numbers "1" to the number of cities of the world map.
std::vector<std::string> LevelOptions()
{
    std::vector<std::string> options;
    const Setups::KingdomConfigs* configs = Utils::GlobalMapUtils::KingdomConfigsAsset();
    // Without the configs the count is 0 and the selector gets no options. With three cities the
    // list is "1", "2", "3", so the option at index i stands for level i + 1.
    const size_t count = configs ? configs->GetAllCities().size() : 0;
    for (size_t level = 1; level <= count; ++level)
        options.push_back(std::to_string(level));
    return options;
}

Engine::Ui::Dropdown& AddLevelSelector(GameObject& panel, Vector2 position, float width)
{
    GameObject& root =
        MakeRect(panel, "DropDownSelectorLVL", {0.5f, 0.5f}, {0.5f, 0.5f}, position, {width, ButtonHeight});
    AddImage(root, "", TrackColor);
    // Shifted left and 60 narrower than the selector to leave room for the arrow. At a width of
    // 200 the caption covers -88 to 52 and the arrow 54 to 94.
    auto& caption =
        DialogParts::AddLabel(root, "Label", "", {-18.0f, 0.0f}, {width - 60.0f, ButtonHeight}, 30.0f, true);
    DialogParts::AddLabel(root, "Arrow", "\xE2\x96\xBC", {width * 0.5f - 26.0f, 0.0f}, {40.0f, ButtonHeight}, 22.0f,
                          false);
    Engine::Ui::DropdownDef def;
    def.options = LevelOptions();
    auto& dropdown = root.AddComponent<Engine::Ui::Dropdown>(def);
    dropdown.SetCaptionText(&caption);
    return dropdown;
}

void Build(GameObject& root)
{
    DialogParts::MakeRoot(root);
    // Made before the panel so that it is drawn behind it.
    DialogParts::AddShadow(root, "HideArea").GetComponent<Engine::Ui::Image>()->SetAlpha(0.6f);
    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {PanelWidth, PanelHeight});
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    DialogParts::AddLabel(panel, "Title", Term("DEBUG_TITLE"), {0.0f, TitleY}, {440.0f, 80.0f}, 46.0f, true);

    // Added before the controls because the code below writes each control straight into the
    // component's fields.
    auto& dialog = root.AddComponent<DebugDialog>();
    dialog._btnClose = &DialogParts::AddCloseButton(panel, {284.0f, TitleY + 4.0f});
    dialog._btnClose->GetComponent<Engine::Ui::RectTransform>()->SetSizeDelta({ButtonHeight, ButtonHeight});

    // The five tap attacks, one row.
    Engine::Ref<Engine::Ui::Button>* touches[] = {&dialog._btnTouch1, &dialog._btnTouch2, &dialog._btnTouch3,
                                                  &dialog._btnTouch4, &dialog._btnTouch5};
    for (int i = 0; i < 5; ++i)
    {
        // Buttons count from 1 while the index counts from 0. Their centres run -256, -128, 0,
        // 128, 256, and a width of 118 leaves gaps of 10.
        const std::string number = std::to_string(i + 1);
        *touches[i] = &AddButton(panel, "BtnTouch" + number, Term("DEBUG_TAP") + " " + number,
                                 {-256.0f + 128.0f * static_cast<float>(i), TouchRowY}, 118.0f);
    }

    AddRowLabel(panel, "AoeLabel", Term("DEBUG_TAP_AREA"), AoeRowY);
    const auto* attack = Core::Context::PlayerAttackSetup();
    // The slider opens at the tap area currently set in the attack setup, or at 1 when there is no
    // setup.
    dialog._sliderAOE = &AddSlider(panel, {30.0f, AoeRowY}, 300.0f, attack ? attack->touchSkillArea : 1.0f);
    char range[32];
    // Uses the same two limits as the slider, so the text follows them if they change. The lower
    // limit shows one decimal and the upper none: limits of 0.5 and 10 would read "0.5-10".
    std::snprintf(range, sizeof range, "%.1f-%.0f", static_cast<double>(DebugDialog::MinAOERange),
                  static_cast<double>(DebugDialog::MaxAOERange));
    dialog._txtAoeRange =
        &DialogParts::AddLabel(panel, "TxtAoeRange", range, {250.0f, AoeRowY}, {120.0f, 50.0f}, 26.0f, false);

    AddRowLabel(panel, "LevelLabel", Term("UI_LEVEL"), LevelRowY);
    dialog._dropDownSelectorLVL = &AddLevelSelector(panel, {-20.0f, LevelRowY}, 200.0f);
    // Spans x = 90 to 310, clear of the selector, which ends at 80.
    dialog._btnCityOpen =
        &AddButton(panel, "BtnCityOpen", Term("DEBUG_OPEN_CITY"), {200.0f, LevelRowY}, 220.0f, "ui_button_green");

    struct Command
    {
        // Points at the dialog's field rather than at a button, so the loop below can create the
        // button and store it there.
        Engine::Ref<Engine::Ui::Button>* field;
        const char* name;
        const char* term;
    };
    // The order here is the order on screen, left to right and then down. The 16 entries fill
    // eight rows; a further pair would add a row 98 units lower.
    const Command commands[] = {
        {&dialog._btnGiveMoney, "BtnGiveMoney", "DEBUG_GIVE_MONEY"},
        {&dialog._btnIncreaseDMG, "BtnIncreaseDMG", "DEBUG_INCREASE_DAMAGE"},
        {&dialog._btnOpenAllEquip, "BtnOpenAllEquip", "DEBUG_OPEN_ALL_EQUIPMENT"},
        {&dialog._btnCloseAllEquip, "BtnCloseAllEquip", "DEBUG_CLOSE_ALL_EQUIPMENT"},
        {&dialog._btnOpenAllCreatures, "BtnOpenAllCreatures", "DEBUG_OPEN_ALL_CREATURES"},
        {&dialog._btnKillAllHouses, "BtnKillAllHouses", "DEBUG_KILL_ALL_HOUSES"},
        {&dialog._btnRestoreAllBuildingsHP, "BtnRestoreAllBuildingsHP", "DEBUG_RESTORE_HOUSES"},
        {&dialog._btnDuskOn, "BtnDuskOn", "DEBUG_DUSK"},
        {&dialog._btnNullTimeCurrentCity, "BtnNullTimeCurrentCity", "DEBUG_CITY_TIME_ZERO"},
        {&dialog._btn10mTimeCurrentCity, "Btn10mTimeCurrentCity", "DEBUG_CITY_TIME_10M"},
        {&dialog._btn9m50sTime, "Btn9m50sTime", "DEBUG_CITY_TIME_9M50S"},
        {&dialog._clearPreviousDestroyinTimeCurrentCityData, "ClearPreviousDestroyinTimeCurrentCityData",
         "DEBUG_CLEAR_LAST_TIME"},
        {&dialog._btnStatsMonitor, "BtnStatsMonitor", "DEBUG_STATS_MONITOR"},
        {&dialog._btnHideUI, "BtnHideUI", "DEBUG_HIDE_UI"},
        {&dialog._btnHideDebug, "BtnHideDebug", "DEBUG_HIDE_DEBUG"},
        {&dialog._btnClearAll, "BtnClearAll", "DEBUG_CLEAR_ALL"},
    };
    for (size_t i = 0; i < std::size(commands); ++i)
    {
        const float x = i % 2 == 0 ? -ColumnX : ColumnX;
        // The integer division puts two entries on each row. Entry 5 goes to the right column at
        // 152 - 2 * 98 = -44, and the last row lands at -534, with the panel's lower edge at -620.
        const float y = GridTop - RowStep * static_cast<float>(i / 2);
        // The wipe of all progress stands out in red.
        const bool wipe = commands[i].field == &dialog._btnClearAll;
        auto& button = AddButton(panel, commands[i].name, Term(commands[i].term), {x, y}, ColumnWidth);
        // The button is recognised by its field and not by its index, so the tint stays with it
        // when the table is reordered.
        if (wipe)
            button.GetComponent<Engine::Ui::Image>()->SetColor({1.0f, 0.45f, 0.45f, 1.0f});
        *commands[i].field = &button;
    }

    dialog._globalConfig = &Setups::GlobalConfig::Current();
}
} // namespace

// Texts, the level list and the slider's start value are read inside Build, so each new dialog
// shows the language and setup in force when it is built.
Engine::Template DebugDialogTemplate() { return Engine::Template{"DebugDialog", Build}; }
} // namespace Templates
