/*
 * Builds the settings dialog's object tree in code and wires it to the SettingsDialog component.
 * Build puts the component on the root first, then works down the panel from title to bottom
 * buttons, storing the address of each control the dialog uses in one of its fields as it goes.
 * The helpers above it make the repeated pieces: a banded row, its left label, an on/off switch
 * and a square icon button. Positions are offsets from the centre of the parent, with y growing
 * upwards. Captions are translated while building, so a later language change does not reach them
 * unless the dialog holds their text and sets it again.
 */
#include "Templates/SettingsDialogTemplate.h"

#include <string>

#include "ApplicationLibrary/UI_Button/UITrigger.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/SettingsDialog.h"
#include "Templates/GenericDialogTemplates.h"

namespace Templates
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using Scenes::AddImage;
using Scenes::MakeRect;

// Rows are 580 wide, so they run from -290 to 290 around the panel's centre line. A 300 px label
// at LabelX covers -280 to 20, and a 140 px switch track at ControlX covers 100 to 240. Check both
// spans when changing any of these values.
constexpr float PanelWidth = 620.0f;
constexpr float PanelHeight = 1060.0f;
constexpr float LabelX = -130.0f;
constexpr float ControlX = 170.0f;

/// One row of the panel, centred at y, 90 px high, with a faint band behind it.
GameObject& Row(GameObject& panel, const std::string& name, float y)
{
    GameObject& row = MakeRect(panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {PanelWidth - 40.0f, 90.0f});
    // The band ignores raycasts so that a plain row does not catch touches; a row that should be
    // pressed has to turn this back on, as Privacy does.
    AddImage(row, "", Color{1.0f, 1.0f, 1.0f, 0.05f}).SetRaycastTarget(false);
    return row;
}

// Takes a localization key, not finished text. The returned text lets a caller hand the label to
// the dialog, which the switches need and the language row does not.
Engine::Ui::Text& RowLabel(GameObject& row, const std::string& term)
{
    auto& label = DialogParts::AddLabel(row, "Label", Engine::Localization::Translate(term), {LabelX, 0.0f},
                                        {300.0f, 80.0f}, 32.0f, false);
    label.SetAlignment(Engine::TextAnchor::MiddleLeft);
    return label;
}

// Borrowed pointers into one switch row. The row's game objects own the components, so this is
// only a carrier for copying them into the dialog's fields and can be dropped afterwards.
struct Switch
{
    UITrigger* trigger;
    Engine::Ui::Slider* slider;
    Engine::Ui::Toggle* toggle;
    Engine::Ui::Text* text;
    Engine::Ui::Image* background;
};

/// The label on the left and, on the right, a track with a knob: the green "on" track under a grey "off" cover
/// whose alpha is 1 while off, and a knob the slider moves from left (off) to right (on). A pointer-down trigger
/// over it takes the press.
Switch AddSwitch(GameObject& panel, const std::string& name, float y, const std::string& term)
{
    GameObject& row = Row(panel, name, y);
    Switch s{};
    s.text = &RowLabel(row, term);
    GameObject& track = MakeRect(row, "Track", {0.5f, 0.5f}, {0.5f, 0.5f}, {ControlX, 0.0f}, {140.0f, 64.0f});
    AddImage(track, "ui_switch_track_on", Color::white()).SetRaycastTarget(false);
    GameObject& cover = Scenes::MakeFullRect(track, "Background");
    s.background = &AddImage(cover, "ui_switch_track_off", Color::white());
    s.background->SetRaycastTarget(false);
    s.toggle = &track.AddComponent<Engine::Ui::Toggle>();
    // The area is the track less one knob width: 140 - 64 = 76 px. A 64 px knob centred on either
    // end of it reaches exactly the track's edge, so changing the knob's width means changing this
    // inset too.
    GameObject& area = MakeRect(track, "HandleSlideArea", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-64.0f, 0.0f});
    GameObject& knob = MakeRect(area, "Knob", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {64.0f, 0.0f});
    AddImage(knob, "ui_switch_knob", Color::white()).SetRaycastTarget(false);
    s.slider = &track.AddComponent<Engine::Ui::Slider>();
    s.slider->SetHandleRect(knob.GetComponent<Engine::Ui::RectTransform>());
    // The press area is 15 px wider than the track on both sides and 10 px taller above and below,
    // for easier touch. It is a sibling added after the track, so it lies on top of it.
    GameObject& press = MakeRect(row, "Switch", {0.5f, 0.5f}, {0.5f, 0.5f}, {ControlX, 0.0f}, {170.0f, 84.0f});
    // Fully transparent but still a raycast target, unlike the track, cover and knob; without this
    // image the trigger would have nothing to be hit on.
    AddImage(press, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
    s.trigger = &press.AddComponent<UITrigger>();
    return s;
}

Engine::Ui::Button& IconButton(GameObject& parent, const std::string& name, const std::string& sprite,
                               Engine::Vector2 position, float size)
{
    GameObject& object = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
    AddImage(object, sprite, Color::white());
    return object.AddComponent<Engine::Ui::Button>();
}

void Build(GameObject& root)
{
    auto& dialog = root.AddComponent<Dialogs::SettingsDialog>();
    DialogParts::MakeRoot(root);
    auto& shadow = DialogParts::AddShadow(root, "HideArea");
    shadow.GetComponent<Engine::Ui::Image>()->SetAlpha(0.6f);
    dialog._hideArea = &shadow;

    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {PanelWidth, PanelHeight});
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    DialogParts::AddLabel(panel, "Title", Engine::Localization::Translate("SETTINGS_TITLE"), {0.0f, 470.0f},
                          {440.0f, 80.0f}, 46.0f, true);
    dialog._closeButton = &DialogParts::AddCloseButton(panel, {262.0f, 478.0f});

    // Rows from here to LastSave are 105 px apart, which leaves a 15 px gap between the 90 px
    // bands. A new row has to shift those below it, as nothing is laid out automatically.
    GameObject& language = Row(panel, "Language", 360.0f);
    RowLabel(language, "SETTINGS_LANGUAGE");
    dialog._leftArrow = &IconButton(language, "LeftArrow", "ui_arrow_left", {ControlX - 90.0f, 0.0f}, 80.0f);
    dialog._rightArrow = &IconButton(language, "RightArrow", "ui_arrow_right", {ControlX + 90.0f, 0.0f}, 80.0f);
    // Left empty here; the dialog receives the text and fills in the code.
    auto& code = DialogParts::AddLabel(language, "LanguageCode", "", {ControlX, 0.0f}, {110.0f, 80.0f}, 38.0f, true);
    dialog._currentLanguageText = &code;

    const Switch sound = AddSwitch(panel, "Sound", 255.0f, std::string(Dialogs::SettingsDialog::SoundTerm));
    dialog._soundSwitchButton = sound.trigger;
    dialog._soundSlider = sound.slider;
    dialog._soundToggle = sound.toggle;
    dialog._soundToggleText = sound.text;
    dialog._soundToggleBackground = sound.background;
    const Switch consent = AddSwitch(panel, "Consent", 150.0f, std::string(Dialogs::SettingsDialog::GDPRTerm));
    dialog._gdprSwitchButton = consent.trigger;
    dialog._gdprSlider = consent.slider;
    dialog._gdprToggle = consent.toggle;
    dialog._gdprToggleText = consent.text;
    dialog._gdprToggleBackground = consent.background;

    GameObject& privacy = Row(panel, "Privacy", 45.0f);
    // Row switched raycasts off for its band, but here the whole band is the button, so it must
    // take touches again.
    privacy.GetComponent<Engine::Ui::Image>()->SetRaycastTarget(true);
    dialog._privacyLink = &privacy.AddComponent<Engine::Ui::Button>();
    DialogParts::AddLabel(privacy, "Label", Engine::Localization::Translate("SETTINGS_PRIVACY"), {0.0f, 0.0f},
                          {520.0f, 80.0f}, 32.0f, false)
        .SetColor({0.55f, 0.78f, 1.0f, 1.0f});

    GameObject& save = Row(panel, "LastSave", -60.0f);
    RowLabel(save, "SETTINGS_LAST_SAVE");
    // Date and time are two 40 px boxes stacked around the row's centre, from 36 down to -42, so
    // both stay inside the 90 px band.
    dialog._lastSaveDateText =
        &DialogParts::AddLabel(save, "Date", "", {ControlX - 20.0f, 16.0f}, {220.0f, 40.0f}, 30.0f, false);
    dialog._lastSaveTimeText =
        &DialogParts::AddLabel(save, "Time", "", {ControlX - 20.0f, -22.0f}, {220.0f, 40.0f}, 30.0f, false);

    GameObject& social = Row(panel, "Social", -170.0f);
    // Not made with RowLabel, whose box would run to x 20 and under the first icon. This one ends
    // at -105, and the group icon starts at -80.
    DialogParts::AddLabel(social, "Label", Engine::Localization::Translate("SETTINGS_COMMUNITY"), {-195.0f, 0.0f},
                          {180.0f, 80.0f}, 30.0f, false);
    // The four icons are 80 px wide and 90 px apart; the last ends at 270, within the row's edge
    // at 290.
    dialog._groupButton = &IconButton(social, "GroupButton", "ui_social_group", {-40.0f, 0.0f}, 80.0f);
    dialog._socialButton = &IconButton(social, "SocialButton", "ui_social_page", {50.0f, 0.0f}, 80.0f);
    dialog._photoButton = &IconButton(social, "PhotoButton", "ui_social_photo", {140.0f, 0.0f}, 80.0f);
    dialog._videoButton = &IconButton(social, "VideoButton", "ui_social_video", {230.0f, 0.0f}, 80.0f);

    dialog._mailButton =
        &DialogParts::AddLabelledButton(panel, "MailButton", Engine::Localization::Translate("SETTINGS_SUPPORT"),
                                        {0.0f, -280.0f}, {400.0f, 88.0f}, "ui_button");
    // The two bottom buttons are 260 px wide at x -140 and 140, which leaves 20 px between them.
    dialog._btnBackToMap = &DialogParts::AddLabelledButton(panel, "BackToMapButton",
                                                           Engine::Localization::Translate("SETTINGS_BACK_TO_MAP"),
                                                           {-140.0f, -410.0f}, {260.0f, 96.0f}, "ui_button_green");
    dialog._btnRestart =
        &DialogParts::AddLabelledButton(panel, "RestartButton", Engine::Localization::Translate("SETTINGS_RESTART"),
                                        {140.0f, -410.0f}, {260.0f, 96.0f}, "ui_button");
}
} // namespace

// Only pairs the name with the build function; no objects are made by this call.
Engine::Template SettingsDialogTemplate() { return Engine::Template{"SettingsDialog", Build}; }
} // namespace Templates
