/*
 * Builds the consent window as a template whose Build function fills an empty root when the
 * template is instantiated. Build first defines the extra font families, then puts the canvas
 * parts and the window controller on the root, and finally creates the widgets from top to bottom.
 * Each widget's address goes straight into a field of the controller, or of its Hindi block
 * controller, so the controllers hold references and need no search by name. Captions and texts
 * start empty, apart from the Hindi description and the version number.
 */
#include "Templates/GDPRWindowTemplate.h"

#include <string>

#include "ApplicationLibrary/Canvas/CanvasResizer.h"
#include "Engine/EventSystem.h"
#include "Engine/FontFamilies.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Templates/GenericDialogTemplates.h"
#include "UserConsentManager/GDPRWindowController.h"
#include "UserConsentManager/HindiBlockController.h"
#include "UserConsentManager/UnicodeToKruti.h"
#include "UserConsentManager/UserConsentManager.h"
#include "UserConsentManager/hindiGlyph.h"

namespace Templates
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using Scenes::AddImage;
using Scenes::MakeFullRect;
using Scenes::MakeRect;

// Widgets below are placed from the panel's centre, so its edges lie at x = ±320 and y = ±500. On
// the 720 x 1280 screen that leaves 40 px at each side and 140 px above and below.
constexpr float PanelWidth = 640.0f;
constexpr float PanelHeight = 1000.0f;
constexpr float ButtonHeight = Scenes::FingerSize;
/// Room between a caption and its button's edges, each side.
constexpr float CaptionMarginX = 20.0f;
constexpr float CaptionMarginY = 10.0f;
constexpr float HeaderSize = 40.0f;

// These names are both the keys the fonts are defined under and the values handed to the
// controller and the labels, so a change must go through the constants.
constexpr const char* ThaiFamily = "Loma";
constexpr const char* DevanagariFamily = "Lohit-Devanagari";
constexpr const char* KrutiFamily = "Kruti Dev 010";

/// The Hindi description of the Hindi block, in Unicode (a hindiGlyph turns it into Kruti Dev codes when that
/// font is installed); the company's name stands on its own line above it.
constexpr const char* HindiDescription =
    "और हमारे साझेदार खेल को बेहतर बनाने और आपके लिए उपयुक्त विज्ञापन दिखाने के लिए डिवाइस डेटा का उपयोग करते हैं। "
    "स्वीकार करें दबाकर आप हमारी सेवा की शर्तों और गोपनीयता नीति से सहमत होते हैं।";

/// The families of the scripts DejaVu does not cover; the packaged fonts first, then assets/fonts/.
void DefineFonts()
{
    // The guards let the window be built more than once without defining a family twice. Each
    // family is checked on its own, so one defined elsewhere is kept.
    const std::filesystem::path own = Engine::Resources::Root() / "fonts";
    if (!Engine::FontFamilies::IsDefined(ThaiFamily))
        Engine::FontFamilies::Define(ThaiFamily, {"/usr/share/fonts/truetype/tlwg/Loma.ttf", own / "Loma.ttf"},
                                     {"/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf", own / "Loma-Bold.ttf"});
    if (!Engine::FontFamilies::IsDefined(DevanagariFamily))
        Engine::FontFamilies::Define(
            DevanagariFamily,
            {"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf", own / "Lohit-Devanagari.ttf"}, {});
    if (!Engine::FontFamilies::IsDefined(KrutiFamily))
        Engine::FontFamilies::Define(KrutiFamily, {UserConsentManager::UnicodeToKruti::FontFile()}, {});
}

// Makes an empty label whose fontSize is an upper limit: auto-sizing may shrink the text down to
// 12 so that a long translation still fits its fixed box.
Engine::Ui::Text& Label(GameObject& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size,
                        float fontSize, bool bold)
{
    auto& label = DialogParts::AddLabel(parent, name, "", position, size, fontSize, bold);
    label.SetAutoSize(true);
    label.SetFontSizeMin(12.0f);
    label.SetFontSizeMax(fontSize);
    return label;
}

/// One layout of the Hindi description: the company name (in the default font, it is Latin) over the Hindi text.
GameObject& HindiLayout(GameObject& block, const std::string& name, float nameHeight,
                        Engine::Ref<Engine::Ui::Text>& nameLabel)
{
    // The layout fills the 380 px block, so its edges are at y = ±190. The name hangs from the
    // top, the text stands on the bottom, and 10 px stay between them. With nameHeight 50 the name
    // covers 140 to 190, and the text is 320 high around -30, covering -190 to 130. With 90 the
    // text shrinks to 280 and ends at 90.
    GameObject& layout = MakeFullRect(block, name);
    auto& company = Label(layout, "CompanyName", {0.0f, 190.0f - nameHeight * 0.5f}, {570.0f, nameHeight}, 34.0f, true);
    // An output parameter: it fills the caller's controller field while the function returns the
    // layout object itself.
    nameLabel = &company;
    const float textHeight = 380.0f - nameHeight - 10.0f;
    auto& text = Label(layout, "Text", {0.0f, -190.0f + textHeight * 0.5f}, {570.0f, textHeight}, 30.0f, false);
    text.SetText(HindiDescription);
    // Uses the same availability test as the glyph conversion is described by: the Kruti Dev
    // family needs its own codes, while the Devanagari family reads the Unicode text as it is.
    text.SetFont(UserConsentManager::UnicodeToKruti::FontAvailable() ? KrutiFamily : DevanagariFamily);
    layout.AddComponent<UserConsentManager::hindiGlyph>().hindiText = &text;
    return layout;
}

/// A sliced button with its label as a separate text, for the window to fill.
Engine::Ui::Button& WindowButton(GameObject& panel, const std::string& name, Engine::Vector2 position, float width,
                                 const std::string& sprite, Engine::Ref<Engine::Ui::Text>& label)
{
    // The object carries the image and the button, and the caption is a child of it. The caption's
    // address goes back through label, so the controller can set the words without looking for the
    // child.
    GameObject& object = MakeRect(panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {width, ButtonHeight});
    AddImage(object, sprite, Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    auto& button = object.AddComponent<Engine::Ui::Button>();
    // The margins are taken off both sides: a 290 px button gives its caption a box of 250 x 60.
    auto& text =
        Label(object, "Label", {}, {width - 2.0f * CaptionMarginX, ButtonHeight - 2.0f * CaptionMarginY}, 28.0f, true);
    text.SetColor(Color::white());
    text.SetLineSpacing(0.9f);
    // A caption breaks only where its text says; a long line shrinks instead, so a right-to-left caption keeps
    // its reading order.
    text.SetHorizontalOverflow(Engine::Ui::HorizontalWrapMode::Overflow);
    label = &text;
    return button;
}

void Build(GameObject& root)
{
    // Comes before any label is made, because HindiLayout sets its text's font by these family
    // names.
    DefineFonts();
    root.SetLayer(Engine::Layers::UI);
    Engine::Ui::CanvasDef canvas;
    canvas.sortingLayerName = "Overlay";
    canvas.sortingOrder = GDPRWindowSortingOrder;
    root.AddComponent<Engine::Ui::Canvas>(canvas);
    root.AddComponent<Engine::Ui::CanvasScaler>();
    root.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::CanvasResizer>();
    root.AddComponent<Engine::GraphicRaycaster>();
    // The controller is added before the widgets, since the rest of the function writes their
    // addresses into it.
    auto& window = root.AddComponent<UserConsentManager::GDPRWindowController>();
    window.thaiFont = ThaiFamily;
    window.hindiFontChankaya = KrutiFamily;
    window.hindiFontUnicode = DevanagariFamily;
    window.defaultFont = "";

    // The dimmed screen takes every touch beside the panel.
    AddImage(MakeFullRect(root, "Dim"), "", Color{0.0f, 0.0f, 0.0f, 0.72f});

    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {PanelWidth, PanelHeight});
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);

    // The logo starts without a sprite. Preserving the aspect fits a wide or tall logo into the
    // 180 px square without stretching it.
    GameObject& logo = MakeRect(panel, "Logo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 360.0f}, {180.0f, 180.0f});
    auto& logoImage = AddImage(logo, "", Color::white());
    logoImage.SetRaycastTarget(false);
    logoImage.SetPreserveAspect(true);
    window.logoImage = &logoImage;

    window._headerText = &Label(panel, "Header", {0.0f, 225.0f}, {580.0f, 60.0f}, HeaderSize, true);
    auto& description = Label(panel, "Description", {0.0f, -10.0f}, {570.0f, 380.0f}, 30.0f, false);
    description.SetLineSpacing(1.05f);
    window._gdprText = &description;

    // Has the same position and size as the description above, so either one can be shown without
    // moving anything else. It starts hidden, leaving the plain description as the initial state.
    GameObject& hindi = MakeRect(panel, "HindiBlock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, {570.0f, 380.0f});
    auto& block = hindi.AddComponent<UserConsentManager::HindiBlockController>();
    // Both layouts cover the whole block and differ in the name's height, 50 px or 90 px; the
    // taller one gives a long company name more room at the cost of the text.
    block.shortCompanyNameBlock = &HindiLayout(hindi, "ShortCompanyName", 50.0f, block.shortCompanyNameTextView);
    block.longCompanyNameBlock = &HindiLayout(hindi, "LongCompanyName", 90.0f, block.longCompanyNameTextView);
    window.hindiBlockController = &block;
    hindi.SetActive(false);

    // At 290 px wide and centred on ±152, the two buttons cover -297 to -7 and 7 to 297, which
    // leaves a 14 px gap.
    window._termsButton =
        &WindowButton(panel, "TermsButton", {-152.0f, -270.0f}, 290.0f, "ui_button", window._termsText);
    window._privacyButton =
        &WindowButton(panel, "PrivacyButton", {152.0f, -270.0f}, 290.0f, "ui_button", window._privacyText);
    window._acceptButton =
        &WindowButton(panel, "AcceptButton", {0.0f, -390.0f}, 440.0f, "ui_button_green", window._acceptText);

    // Made with AddLabel directly, so this small text keeps its 18 px size. Its box ends at x =
    // 300, and the right alignment holds the last digit 20 px from the panel's edge however long
    // the number gets.
    auto& iso = DialogParts::AddLabel(panel, "IsoText", "", {230.0f, -470.0f}, {140.0f, 30.0f}, 18.0f, false);
    const auto& version = UserConsentManager::UserConsentManager::ManagerVersion;
    iso.SetText(std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                std::to_string(version.build));
    iso.SetAlignment(Engine::TextAnchor::MiddleRight);
    window.isoIosText = &iso;
}
} // namespace

// Nothing is created here: the template just carries the name and the Build function.
Engine::Template GDPRWindowTemplate() { return Engine::Template{std::string(GDPRWindowTemplateName), Build}; }

Engine::Template FindGDPRWindowTemplate(std::string_view name)
{
    if (name == GDPRWindowTemplateName)
        return GDPRWindowTemplate();
    return {};
}
} // namespace Templates
