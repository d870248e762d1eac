#include "Scripts/Dialogs/DialogTemplates.h"

#include <type_traits>

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Dialogs/DefeatDialog.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Dialogs/GetCompensationDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/MapLevelInfoDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/Tags.h"
#include "Templates/GenericDialogTemplates.h"
#include "Templates/HomeBaseTemplates.h"
#include "Templates/InventoryTemplates.h"
#include "Templates/MetaDialogTemplates.h"
#include "Templates/ResultDialogTemplates.h"
#include "Templates/SeasonTasksTemplates.h"
#include "Templates/SettingsDialogTemplate.h"
#include "Templates/TutorialTemplates.h"

namespace Dialogs
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using Scenes::AddImage;
using Scenes::AddText;
using Scenes::ButtonDef;
using Scenes::MakeButton;
using Scenes::MakeFullRect;
using Scenes::MakeRect;

const Color kTitleColor{0.93f, 0.90f, 1.0f, 1.0f};
const Color kTextColor{0.80f, 0.78f, 0.92f, 1.0f};

struct Layout
{
    std::string title;
    /// Empty: no such button.
    std::string okLabel;
    std::string secondLabel;
};

Engine::Ui::Button& AddButton(GameObject& parent, std::string_view name, const std::string& label,
                              Engine::Vector2 position, Engine::Vector2 size, const std::string& sprite)
{
    ButtonDef def;
    def.sprite = sprite;
    def.sliced = true;
    def.label = label;
    return MakeButton(parent, std::string(name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, def);
}

/// The frame every dialog shares: the dimming background, the panel, its title, message, icon, value and the
/// close button, and the buttons of the layout.
GameObject& BuildFrame(GameObject& root, const Layout& layout)
{
    root.SetLayer(Engine::Layers::UI);
    Engine::Ui::RectTransformDef rect;
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {};
    root.AddComponent<Engine::Ui::RectTransform>(rect);
    root.AddComponent<Engine::Ui::CanvasGroup>();
    AddImage(MakeFullRect(root, "HideArea"), "", Color{0.0f, 0.0f, 0.0f, 0.6f});

    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600.0f, 560.0f});
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    AddText(MakeRect(panel, std::string(DialogWidgets::Title), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -60.0f},
                     {-120.0f, 80.0f}),
            layout.title, 44.0f, kTitleColor)
        .SetBold(true);
    AddText(MakeRect(panel, std::string(DialogWidgets::Message), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 70.0f},
                     {-80.0f, 120.0f}),
            "", 30.0f, kTextColor);
    AddImage(
        MakeRect(panel, std::string(DialogWidgets::Icon), {0.5f, 0.5f}, {0.5f, 0.5f}, {-70.0f, -40.0f}, {96.0f, 96.0f}),
        "", Color{1.0f, 1.0f, 1.0f, 0.0f})
        .SetRaycastTarget(false);
    AddText(MakeRect(panel, std::string(DialogWidgets::Value), {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, -40.0f},
                     {200.0f, 70.0f}),
            "", 38.0f, Color{1.0f, 0.92f, 0.5f, 1.0f});
    AddButton(panel, DialogWidgets::CloseButton, "X", {260.0f, 240.0f}, {72.0f, 72.0f}, "ui_button")
        .gameObject()
        .SetTag(std::string(DialogWidgets::CloseButton));
    if (!layout.okLabel.empty())
        AddButton(panel, DialogWidgets::OkButton, layout.okLabel,
                  {layout.secondLabel.empty() ? 0.0f : -140.0f, -200.0f}, {240.0f, 84.0f}, "ui_button_green");
    if (!layout.secondLabel.empty())
        AddButton(panel, DialogWidgets::SecondButton, layout.secondLabel, {140.0f, -200.0f}, {240.0f, 84.0f},
                  "ui_button");
    return panel;
}

template <class T> Engine::Template MakeDialogTemplate(std::string name, Layout layout)
{
    return Engine::Template{std::move(name), [layout](GameObject& root) {
                                BuildFrame(root, layout);
                                T& dialog = root.AddComponent<T>();
                                dialog.HideArea = root.Find("HideArea")->GetComponent<Engine::Ui::Image>();
                                dialog.CanvasGroup = root.GetComponent<Engine::Ui::CanvasGroup>();
                                if constexpr (std::is_base_of_v<CloseableDialog, T>)
                                    dialog._closeButton = DialogWidgets::FindButton(root, DialogWidgets::CloseButton);
                            }};
}

Engine::Template DebugDialogTemplate()
{
    return Engine::Template{
        "DebugDialog", [](GameObject& root) {
            BuildFrame(root, {"Debug", "", ""});
            Engine::Ref<GameObject> self(&root);
            DialogWidgets::FindButton(root, DialogWidgets::CloseButton)->onClick.AddListener([self] {
                if (GameObject* object = self.Get())
                    Engine::Destroy(object);
            });
        }};
}
} // namespace

void AssignDialogTemplates(DialogsContainer& c)
{
    c._debugDialog = DebugDialogTemplate();
    c._messageDialog = Templates::MessageDialogTemplate();
    c._buildinDialog = Templates::DialogBuildLevelTemplate();
    c._bonusInfoDialog = Templates::BonusInfoDialogTemplate();
    c._confirmDialog = Templates::ConfirmDialogTemplate();
    c._playerCustomizationDialog = Templates::PlayerCustomizationDialogTemplate();
    c._settingsDialog = Templates::SettingsDialogTemplate();
    c._guardianInfoDialog = Templates::GuardianInfoDialogTemplate();
    c._equipmentListView = Templates::EquipmentListViewTemplate();
    c._skillUpgradeDialog = Templates::SkillUpgradeDialogTemplate();
    c._exitDialog = Templates::ExitDialogTemplate();
    c._nextLvlDialog = Templates::NextLvlDialogTemplate();
    c._mapLevelInfoDialog = Templates::MapLevelInfoDialogTemplate();
    c._premShopDialog = Templates::PremShopDialogTemplate();
    c._defeatDialog = Templates::DefeatDialogTemplate();
    c._cinemaDialog = Templates::CinemaDialogTemplate();
    c._seasonTasksDialog = Templates::SeasonTasksDialogTemplate();
    c._getProfitDialog = Templates::GetProfitDialogTemplate();
    c._getPrizeDialog = Templates::GetPrizeDialogTemplate();
    c._getCompensationDialog = Templates::GetCompensationDialogTemplate();
    c._tutorHumanDialog = Templates::DialogTutorHumanTemplate();
    c._tutorSunriseDialog = Templates::DialogTutorSunriseTemplate();
    c._tutorTowersDialog = Templates::DialogTutorTowerTemplate();
    c._tutorShamansDialog = Templates::DialogTutorShamanTemplate();
}

GameObject& AddDialogsCanvas(Engine::Scene& scene)
{
    GameObject& canvas = Scenes::MakeCanvas(scene, "DialogsCanvas", "UIDialogs", 0);
    GameObject& root = MakeFullRect(canvas, "DialogsContainer");
    root.SetTag(Assets::Scripts::Tags::DialogsContainer);
    auto& container = root.AddComponent<DialogsContainer>();
    AssignDialogTemplates(container);
    canvas.AddComponent<CanvasDialogsController>()._dialogsContainer = &container;
    return canvas;
}

} // namespace Dialogs
