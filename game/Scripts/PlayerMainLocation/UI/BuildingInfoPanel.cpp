/*
 * Fills the information panel for the active building spot and makes its single button perform the
 * next step of that spot. Setup chooses caption and handler by the spot's state and, for converted
 * land, spawns a row per condition. A click goes through OnButtonClick, which checks the rows
 * again, pays, runs the handler, clears the active spot and hides the panel. The rows carry their
 * own copies of the conditions, and checking and paying both work from them. Hide also drops rows,
 * listeners and handler, so it has to run between two calls of Setup.
 */
#include "Scripts/PlayerMainLocation/UI/BuildingInfoPanel.h"

#include <cmath>

#include "ApplicationLibrary/View/UISpriteContainerSetup.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/ServiceRegistry.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/CameraPack/CameraMovementController.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpot.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuilding.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuildingsConfig.h"
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"
#include "Scripts/PlayerMainLocation/UI/BuildingConditionUI.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace PlayerMainLocation::UI
{
using Entities::BuildingSpot;
using Entities::BuildingSpotState;
using Entities::Buildings::BuildingConfig;
using Entities::Buildings::ConstructConditionType;
using Entities::Buildings::PlayerBuildingsConfig;

namespace
{
// Null when there is no spot, the spot has no building or the building has no configuration.
const BuildingConfig* ConfigOf(const BuildingSpot* spot)
{
    const auto* building = spot ? spot->Building.Get() : nullptr;
    return building ? building->Config() : nullptr;
}
} // namespace

void BuildingInfoPanel::OnCreate()
{
    _mainBaseController = Engine::ServiceRegistry::TryGet<Entities::PlayerMainBaseController>();
    _cameraMovementController = Engine::ServiceRegistry::TryGet<CameraMovementController>();
    _spriteSetup = Engine::ServiceRegistry::TryGet<UISpriteContainerSetup>();
}

void BuildingInfoPanel::OnBegin()
{
    if (auto* rect = GetComponent<Engine::Ui::RectTransform>())
    {
        // The authored height must be read before the panel is moved down, because Show and Hide
        // both count from it.
        defaultYPos = rect->anchoredPosition().y;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, defaultYPos - HiddenOffset});
    }
    gameObject().SetActive(false);
}

void BuildingInfoPanel::Show()
{
    gameObject().SetActive(true);
    auto* rect = GetComponent<Engine::Ui::RectTransform>();
    if (rect)
    {
        // A tween still running from an earlier call would work against the new one on the same
        // property, so it is ended first.
        Engine::Tweens::Kill(*rect);
        Engine::Tweens::AnchorPosY(*rect, defaultYPos, MoveTime);
    }
    if (auto* group = _cg.Get())
    {
        Engine::Tweens::Kill(*group);
        group->SetAlpha(0.0f);
        Engine::Tweens::Fade(*group, 1.0f, FadeTime);
    }
}

void BuildingInfoPanel::Hide()
{
    gameObject().SetActive(false);
    if (auto* rect = GetComponent<Engine::Ui::RectTransform>())
    {
        Engine::Tweens::Kill(*rect);
        // Back to the lowered position, so that the next Show slides up from there again.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, defaultYPos - HiddenOffset});
    }
    if (auto* group = _cg.Get())
        Engine::Tweens::Kill(*group);
    // Everything under this parent is destroyed, so it must hold nothing but condition rows.
    if (auto* parent = _buildingConditionsParent.Get())
        for (const auto& row : parent->children())
            Engine::Destroy(row.get());
    _buildingConditions.clear();
    if (auto* button = _constructButton.Get())
        button->onClick.RemoveAllListeners();
    _onClick = {};
    // Otherwise the check meant for converted land would carry over to the next spot.
    _needsConditions = false;
}

void BuildingInfoPanel::Setup()
{
    auto* base = _mainBaseController.Get();
    BuildingSpot* spot = base ? base->CurrentActiveSpot() : nullptr;
    if (!spot)
        return;
    if (const BuildingConfig* config = ConfigOf(spot))
    {
        if (auto* name = _nameText.Get())
            name->SetText(config->TermName.GetLocalizationText());
        if (auto* descr = _descrText.Get())
            descr->SetText(config->TermDescription.GetLocalizationText());
    }
    // The handlers run long after this call, so they capture a Ref and resolve it on the click; if
    // the spot is gone by then, its state is not touched.
    Engine::Ref<BuildingSpot> target(spot);
    switch (spot->CurrentSpotState())
    {
    case BuildingSpotState::Default:
        SetupButton(Engine::Localization::Translate(ConvertTerm), [target] {
            if (auto* s = target.Get())
                s->SetState(BuildingSpotState::ConvertedLand, true);
        });
        UpdateButtonView(true);
        break;
    case BuildingSpotState::ConvertedLand:
        SpawnConditions(*spot);
        SetupButton(Engine::Localization::Translate(ConstructTerm), [target] {
            if (auto* s = target.Get())
                s->SetState(BuildingSpotState::ConstructionProcess, true);
        });
        // Only the step from converted land to construction depends on conditions; the other
        // states leave the flag alone.
        _needsConditions = true;
        UpdateView();
        break;
    case BuildingSpotState::ConstructionProcess:
        SetupButton("", [target] {
            if (auto* s = target.Get())
                s->SetState(BuildingSpotState::Constructed, false);
        });
        UpdateButtonView(true);
        break;
    case BuildingSpotState::Constructed:
        // With an empty handler a click changes no state: OnButtonClick then just clears the
        // active spot and hides the panel.
        SetupButton(Engine::Localization::Translate(UpgradeTerm), {});
        break;
    }
}

void BuildingInfoPanel::SetupButton(const std::string& text, std::function<void()> onClick)
{
    // The button is always wired to OnButtonClick and the step itself is kept aside, so no step
    // can run before the check and the payment.
    _onClick = std::move(onClick);
    if (auto* button = _constructButton.Get())
        button->onClick.AddListener({this, &BuildingInfoPanel::OnButtonClick});
    if (auto* caption = _constructButtonText.Get())
        caption->SetText(text);
}

void BuildingInfoPanel::OnButtonClick()
{
    // What held when the panel opened may not hold now: every condition is checked again, and the resources
    // are paid only when all of them are met.
    if (_needsConditions && !AllConditionsDone())
    {
        // The refresh shows the changed balance and marks, and greys the button.
        UpdateView();
        return;
    }
    // Payment comes before the handler starts construction. LinkedBuilding rows cost nothing.
    for (const auto& ref : _buildingConditions)
        if (auto* row = ref.Get(); row && row->ConstructCondition.ConditionType == ConstructConditionType::Resource)
            Utils::ResourcesUtils::SpendResource(row->ConstructCondition.ResourceType,
                                                 static_cast<double>(row->ConstructCondition.ResourceValue));
    // Called through a copy, because Hide resets _onClick and might be reached from inside the
    // handler, through a listener of the state change.
    auto onClick = _onClick;
    if (onClick)
        onClick();
    // This raises ActiveSpotChangedEvent, so its listeners run before the Hide below.
    if (auto* base = _mainBaseController.Get())
        base->UnfocusCamera();
    if (auto* button = _constructButton.Get())
        button->onClick.RemoveAllListeners();
    Hide();
}

// A greyed button takes no clicks, so the check in OnButtonClick matters for what changed since
// the last refresh.
void BuildingInfoPanel::UpdateButtonView(bool isConditionsDone)
{
    if (auto* image = _buttonImage.Get())
        image->SetColor(isConditionsDone ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                         : Engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
    if (auto* button = _constructButton.Get())
        button->SetInteractable(isConditionsDone);
}

void BuildingInfoPanel::SpawnConditions(BuildingSpot& spot)
{
    _buildingConditions.clear();
    const BuildingConfig* config = ConfigOf(&spot);
    auto* parent = _buildingConditionsParent.Get();
    if (config && parent && _conditionPrefab)
        for (const auto& condition : config->ConstructConditions)
        {
            auto& row = Engine::Instantiate(_conditionPrefab, parent);
            // The prefab needs a BuildingConditionUI in it: only conditions whose row has one are
            // listed, checked and paid.
            if (auto* ui = row.GetComponentInChildren<BuildingConditionUI>(true))
            {
                _buildingConditions.emplace_back(ui);
                ui->Init(condition);
            }
        }
    UpdateView();
}

// An empty list counts as done, so a building without conditions can be constructed at once. Rows
// that no longer exist are skipped.
bool BuildingInfoPanel::AllConditionsDone() const
{
    for (const auto& ref : _buildingConditions)
        if (auto* row = ref.Get(); row && !row->ConstructCondition.IsConditionDone())
            return false;
    return true;
}

void BuildingInfoPanel::UpdateView()
{
    const auto* buildings = Engine::ServiceRegistry::TryGet<PlayerBuildingsConfig>();
    for (const auto& ref : _buildingConditions)
    {
        auto* row = ref.Get();
        if (!row)
            continue;
        const auto& condition = row->ConstructCondition;
        const Engine::SpriteRef* icon = nullptr;
        std::string text;
        switch (condition.ConditionType)
        {
        case ConstructConditionType::Resource:
        {
            icon = _spriteSetup ? _spriteSetup->GetResourceIcon(condition.ResourceType) : nullptr;
            // Cut toward zero just as in IsConditionDone, so number and mark agree: 99.9 of 100
            // reads "99/100" and stays unmet.
            const auto balance =
                static_cast<int64_t>(std::trunc(Utils::ResourcesUtils::GetResourceCount(condition.ResourceType)));
            text = Engine::Format::Composite("{0}/{1}", balance, condition.ResourceValue);
            break;
        }
        case ConstructConditionType::LinkedBuilding:
            // When the linked type has no entry, the icon stays null and the text empty, so the
            // row clears its icon and keeps its old caption.
            if (const BuildingConfig* linked =
                    buildings ? buildings->GetBuildingConfig(condition.LinkedBuildingType) : nullptr)
            {
                icon = &linked->Icon;
                text = linked->TermName.GetLocalizationText();
            }
            break;
        default:
            break;
        }
        row->UpdateView(icon, text, condition.IsConditionDone());
    }
    // The button follows all rows together: one unmet condition is enough to disable it.
    UpdateButtonView(AllConditionsDone());
}
} // namespace PlayerMainLocation::UI
