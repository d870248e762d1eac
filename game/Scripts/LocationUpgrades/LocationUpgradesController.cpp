/*
 * Keeps one number, _progressLevel, and derives from it which views are shown and where the open
 * button stands. Views below the level are placed, and the view at index _progressLevel is the
 * next spot. OnCreate reads the level from the game state and clamps it to the views; UpgradeLevel
 * raises it, stores it and fades in the new view. The button is projected from the view's world
 * position into its parent's rectangle and then pushed back inside the canvas.
 */
#include "Scripts/LocationUpgrades/LocationUpgradesController.h"

#include <algorithm>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Core/Context.h"
#include "Scripts/LocationUpgrades/LocationUpgradeView.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// With 5 views, 3 stays 3, 7 becomes 5 with a warning, -1 becomes 0 silently and -2 becomes 0 with
// a warning.
int LocationUpgradesController::ClampLevel(int32_t stored, size_t viewCount)
{
    const int count = static_cast<int>(viewCount);
    if (stored >= 0 && stored <= count)
        return stored;
    if (stored != -1)
        Engine::Log::Warning("Location level " + std::to_string(stored) + " outside 0.." + std::to_string(count) +
                             ", read as " + std::to_string(std::clamp(stored, 0, count)));
    return std::clamp(stored, 0, count);
}

void LocationUpgradesController::OnCreate()
{
    if (auto* button = _openUpgradeButton.Get())
        _buttonCanvas = button->gameObject().GetComponentInParent<Engine::Ui::Canvas>();
    // The order matters: the location selects the stored level, and the level has to be set before
    // the views and the button are refreshed from it.
    _currentLocation = LocationUpgradesUtils::GetCurrentLocation();
    _progressLevel =
        ClampLevel(LocationUpgradesUtils::GetUpgradeLocationLevel(_currentLocation), _locationUpgradeViews.size());
    UpdateAllViews(false);
    RefreshUpgradeBtn();
}

void LocationUpgradesController::OnBegin() { RefreshUpgradeBtn(); }

void LocationUpgradesController::OnEnable()
{
    if (auto* button = _openUpgradeButton.Get())
        button->onClick.AddListener({this, &LocationUpgradesController::UpgradeLevel});
    Messenger::AddListener(MessengerKeys::ON_LOCATION_UPGRADED,
                           Messenger::BroadcastHandler(this, &LocationUpgradesController::ShowOpenButton));
    _listening = true;
}

void LocationUpgradesController::OnDisable()
{
    if (!_listening)
        return;
    if (auto* button = _openUpgradeButton.Get())
        button->onClick.RemoveListener({this, &LocationUpgradesController::UpgradeLevel});
    Messenger::RemoveListener(MessengerKeys::ON_LOCATION_UPGRADED,
                              Messenger::BroadcastHandler(this, &LocationUpgradesController::ShowOpenButton));
    _listening = false;
}

void LocationUpgradesController::UpdateAllViews(bool animated)
{
    // At level 2 views 0 and 1 show and the rest hide; an empty reference is skipped but still
    // takes up its index.
    for (size_t i = 0; i < _locationUpgradeViews.size(); ++i)
        if (auto* view = _locationUpgradeViews[i].Get())
            view->SetVisible(static_cast<int>(i) < _progressLevel, animated);
}

bool LocationUpgradesController::IsNeedToShowUpgradeButton() const
{
    return LocationUpgradesUtils::IsNeedToShowAppearingObject();
}

void LocationUpgradesController::ShowButton(bool show)
{
    if (auto* button = _openUpgradeButton.Get())
        button->gameObject().SetActive(show);
}

void LocationUpgradesController::RefreshUpgradeBtn()
{
    // The level is within the views, so the next spot exists only below their number.
    if (!IsNeedToShowUpgradeButton() || _progressLevel >= static_cast<int>(_locationUpgradeViews.size()))
    {
        ShowButton(false);
        return;
    }
    PlaceButtonAt(static_cast<size_t>(_progressLevel));
    ShowButton(true);
}

// Unlike RefreshUpgradeBtn it does not ask whether a decoration is due, as the message itself says
// so; it only checks that a spot is left.
void LocationUpgradesController::ShowOpenButton()
{
    const int64_t finished = Tasks::TasksUtils::GetCountFinishedTasks();
    // With 6 views, 7 finished tasks or a level of 6 stops here and leaves the button as it was.
    if (static_cast<int64_t>(_locationUpgradeViews.size()) < finished ||
        _progressLevel >= static_cast<int>(_locationUpgradeViews.size()))
    {
        Engine::Log::Warning("Max Upgrades Level");
        return;
    }
    PlaceButtonAt(static_cast<size_t>(_progressLevel));
    ShowButton(true);
}

void LocationUpgradesController::PlaceButtonAt(size_t index)
{
    auto* button = _openUpgradeButton.Get();
    auto* view = index < _locationUpgradeViews.size() ? _locationUpgradeViews[index].Get() : nullptr;
    Engine::Camera* camera = Engine::Camera::main();
    if (!button || !view || !camera)
        return;
    auto* rect = button->gameObject().GetComponent<Engine::Ui::RectTransform>();
    Engine::GameObject* parent = button->gameObject().parent();
    auto* parentRect = parent ? parent->GetComponent<Engine::Ui::RectTransform>() : nullptr;
    if (!rect || !parentRect)
        return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(view->transform().position());
    Engine::Vector2 local{};
    // When the conversion fails the button keeps its former position, which is still corrected
    // below.
    if (Engine::Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, {screen.x, screen.y}, local))
        rect->SetAnchoredPosition(local);
    CorrectOpenButtonPosition();
}

void LocationUpgradesController::CorrectOpenButtonPosition()
{
    auto* button = _openUpgradeButton.Get();
    auto* canvas = _buttonCanvas.Get();
    if (!button || !canvas)
        return;
    auto* rect = button->gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto* canvasRect = canvas->gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!rect || !canvasRect)
        return;
    const Engine::Rect area = canvasRect->rect();
    const Engine::Rect own = rect->rect();
    // The limits lie evenly around 0: a canvas 1000 wide and a button 200 wide give 400, so x =
    // 450 is pulled back to 400. A button larger than the canvas gives 0 and is centred; a
    // negative half would hand std::clamp a lower bound above the upper one, which is undefined.
    const float halfX = std::max(0.0f, (area.width - own.width) * 0.5f);
    const float halfY = std::max(0.0f, (area.height - own.height) * 0.5f);
    const Engine::Vector2 position = rect->anchoredPosition();
    rect->SetAnchoredPosition({std::clamp(position.x, -halfX, halfX), std::clamp(position.y, -halfY, halfY)});
    // The anchored position covers only x and y, so depth is reset separately.
    Engine::Vector3 local = button->transform().localPosition();
    local.z = 0.0f;
    button->transform().SetLocalPosition(local);
}

void LocationUpgradesController::UpgradeLevel()
{
    // Also guards the index below: past this check the raised level minus one is a valid view.
    if (_progressLevel >= static_cast<int>(_locationUpgradeViews.size()))
        return;
    ++_progressLevel;
    // Stored before RefreshUpgradeBtn asks whether another decoration is due, so the answer counts
    // this one as placed.
    LocationUpgradesUtils::SetUpgradeLocationLevel(_currentLocation, _progressLevel);
    ShowButton(false);
    // The level is already raised: going from 2 to 3 shows view 2.
    if (auto* view = _locationUpgradeViews[static_cast<size_t>(_progressLevel - 1)].Get())
        view->SetVisible(true, true);
    City::PlaySound(transform(), SoundType::DREAMS_UPGRADE_ITEM_APPEAR, 0.3f, 1.0f);
    // Brings the button back at the following spot if another decoration is waiting.
    RefreshUpgradeBtn();
    if (auto* menu = Switcher::Instance())
        menu->UpdateNotifiers();
}

void LocationUpgradesController::ResetUpgrades()
{
    LocationUpgradesUtils::SetUpgradeLocationLevel(_currentLocation, 0);
    // _progressLevel is not touched here; the reloaded scene's controller reads the stored 0 in
    // OnCreate. With location NONE no scene is loaded.
    const SCENES_TYPE location = LocationUpgradesUtils::GetCurrentLocation();
    if (location != SCENES_TYPE::NONE)
        Core::Context::SceneManager::LoadScene(location);
}
