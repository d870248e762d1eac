#pragma once
// The information panel of the active building spot: the building's name and description, the conditions of
// construction and one action button for the spot's next step. A click re-checks every condition at that
// moment and pays the resource conditions only when all are met, all or nothing.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

class CameraMovementController;
class UISpriteContainerSetup;
namespace Engine::Ui
{
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine::Ui

namespace PlayerMainLocation
{
namespace Entities
{
class BuildingSpot;
class PlayerMainBaseController;
} // namespace Entities

namespace UI
{
class BuildingConditionUI;

class BuildingInfoPanel : public Engine::Behaviour
{
public:
    static constexpr float HiddenOffset = 15.0f;
    static constexpr float MoveTime = 0.15f;
    static constexpr float FadeTime = 0.07f;
    static constexpr const char* ConvertTerm = "BUILDING_SPOT_CONVERT";
    static constexpr const char* ConstructTerm = "BUILDING_SPOT_CONSTRUCT";
    static constexpr const char* UpgradeTerm = "BUILDING_SPOT_UPGRADE";

    Engine::Ref<Engine::Ui::Text> _nameText;
    Engine::Ref<Engine::Ui::Text> _descrText;
    Engine::Ref<Engine::Ui::Button> _constructButton;
    Engine::Ref<Engine::Ui::Text> _constructButtonText;
    Engine::Ref<Engine::Ui::Image> _buttonImage;
    Engine::Ref<Engine::GameObject> _buildingConditionsParent;
    /// A row (its root carries a BuildingConditionUI).
    Engine::Template _conditionPrefab;
    Engine::Ref<Engine::Ui::CanvasGroup> _cg;
    float defaultYPos = 0.0f;

    /// For the base controller's active spot.
    void Setup();
    void Show();
    void Hide();
    void SetupButton(const std::string& text, std::function<void()> onClick);
    void UpdateButtonView(bool isConditionsDone);
    void SpawnConditions(Entities::BuildingSpot& spot);
    void UpdateView();

    const std::vector<Engine::Ref<BuildingConditionUI>>& conditions() const { return _buildingConditions; }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    /// Every row met (an empty list counts as met).
    bool AllConditionsDone() const;
    void OnButtonClick();

    Engine::Ref<Entities::PlayerMainBaseController> _mainBaseController;
    Engine::Ref<CameraMovementController> _cameraMovementController;
    const UISpriteContainerSetup* _spriteSetup = nullptr;
    std::vector<Engine::Ref<BuildingConditionUI>> _buildingConditions;
    std::function<void()> _onClick;
    /// The conditions the action needs at the click (the Construct step).
    bool _needsConditions = false;
};
} // namespace UI
} // namespace PlayerMainLocation
