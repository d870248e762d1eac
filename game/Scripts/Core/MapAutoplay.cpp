/*
 * Drives the world map as a chain of priorities: Update asks one stage after another and stops at
 * the first that claims the frame. The upgrades board is asked first; then dialogs, menu animation
 * and camera commands must be settled before the home base, a trip to the board, the meta screens
 * and, last, a city tap get their turn. What to do is read anew from the saved state and the live
 * scene, while the members mainly hold timers that space the taps. Menu and dialog buttons are
 * clicked directly, but cities, buildings and upgrades receive simulated screen taps.
 */
#include "Scripts/Core/MapAutoplay.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/CameraPack/Commands/VectorTranslateTransparentCommand.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/ConfirmDialog.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/PopupDialog.h"
#include "Scripts/Dialogs/PremShopDialog.h"
#include "Scripts/GameUpgradesMap/TrackView.h"
#include "Scripts/GameUpgradesMap/Upgrade.h"
#include "Scripts/GameUpgradesMap/UpgradeView.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/GlobalMap/CityLevelView.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/GlobalMap/KingdomsController.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"
#include "Scripts/PlayerMainLocation/Building.h"
#include "Scripts/PlayerMainLocation/BuildingTimer.h"
#include "Scripts/PlayerMainLocation/DialogBuildLevel.h"
#include "Scripts/PlayerMainLocation/FogWar.h"
#include "Scripts/Setups/BuildConfig.h"
#include "Scripts/Shop/SemiFreeShopItemView.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/UI/SwitcherElement.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Core
{
namespace
{
using GlobalMap::CityLevelView;
using GlobalMap::GlobalMapScene;
using GlobalMap::NodeState;
using PlayerMainLocation::Buildings::DialogBuildLevel;

/// Screen pixels a city must keep from the edges (and from the bottom menu at the foot) to be tapped.
constexpr float SideMargin = 80.0f;
constexpr float BottomMargin = 260.0f;
constexpr float TopMargin = 130.0f;
/// Screen pixels above the bottom menu's top edge that a tap keeps clear of, for the width of a fingertip.
constexpr float MenuClearance = 40.0f;

// Besides the wanted state, the city needs an active object and an enabled touch collider, as a
// simulated tap has to hit something.
bool IsPlayable(CityLevelView& view, NodeState wanted)
{
    GlobalMap::CityNode* node = view.GetCityNode();
    if (!node || node->CurrentState() != wanted || !view.gameObject().activeInHierarchy())
        return false;
    auto* collider = view.TouchCollider();
    if (!collider || !collider->enabled())
        return false;
    // An open boss level also needs a positive hall of fame value in the saved state. A completed
    // one is not held to this and stays available for a replay.
    if (wanted == NodeState::OPENED && node->RelatedCity && node->RelatedCity->IsBossLevel())
    {
        if (Core::State().data.GetLong(CityLevelView::HallOfFameBuiltKey) <= 0)
            return false;
    }
    return true;
}

/// The bottom menu of the scene, null without one.
Switcher* Menu() { return Switcher::Instance(); }
} // namespace

// A refused press is not queued: false means that nothing was clicked, and the caller tries again
// on a later frame.
bool MapAutoplay::PressToggle(SwitcherElement* toggle)
{
    Switcher* menu = Menu();
    if (!menu || !toggle || menu->isAnimating() || !toggle->IsUnlocked())
        return false;
    Engine::Ui::Button* button = toggle->_button.Get();
    if (!button || !button->interactable() || !button->gameObject().activeInHierarchy())
        return false;
    button->Click();
    return true;
}

bool MapAutoplay::SwitchMapVariant()
{
    Switcher* menu = Menu();
    return PressToggle(menu ? menu->RoadmapToggle() : nullptr);
}

bool MapAutoplay::IsUnderMenu(Engine::Vector2 screen)
{
    Switcher* menu = Menu();
    auto* bar = menu ? menu->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    // A hidden menu covers nothing, so the point is then free to tap.
    if (!bar || !menu->gameObject().activeInHierarchy())
        return false;
    const Engine::Rect area = bar->rect();
    const Engine::Vector2 topLeft =
        Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*bar, {area.xMin(), area.yMax()});
    const Engine::Vector2 bottomLeft =
        Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*bar, {area.xMin(), area.yMin()});
    // The bar spans the screen's width; only the height decides (screen y may run either way).
    const float low = std::min(topLeft.y, bottomLeft.y) - MenuClearance;
    // The clearance widens the band on both sides: bar edges at y 0 and 200 make every y from -40
    // to 240 count as under the menu.
    const float high = std::max(topLeft.y, bottomLeft.y) + MenuClearance;
    return screen.y >= low && screen.y <= high;
}

// One pass keeps two candidates, the first open city and the last completed one. With A and B
// completed and C and D open, C is returned; with none open, B is replayed.
CityLevelView* MapAutoplay::NextPlayableCity()
{
    GlobalMapScene* scene = GlobalMapScene::Instance();
    GlobalMap::KingdomsController* controller = scene ? scene->GetKingdomsController() : nullptr;
    if (!controller)
        return nullptr;
    CityLevelView* lastCompleted = nullptr;
    CityLevelView* opened = nullptr;
    for (const auto& kingdom : controller->KingdomNodes())
        if (kingdom.Get())
            for (const auto& city : kingdom->CitiesNodes())
            {
                auto* view = city.Get() ? dynamic_cast<CityLevelView*>(city->LevelViewBehaviour()) : nullptr;
                if (!view)
                    continue;
                // While a kingdom's cities appear, the city to play may not be open yet: wait for the end.
                if (!view->IsAppearingDone())
                    return nullptr;
                // The loop goes on after the first open city is found, because a later city that
                // is still appearing must hold back the result.
                if (!opened && IsPlayable(*view, NodeState::OPENED))
                    opened = view;
                if (IsPlayable(*view, NodeState::COMPLETED))
                    lastCompleted = view;
            }
    return opened ? opened : lastCompleted;
}

// Deals with one dialog per call, in a fixed order. Any dialog found here claims the frame, even
// when nothing was pressed, so that the map behind it is not tapped.
bool MapAutoplay::HandleDialogs()
{
    auto* scene = Engine::Application::Current().scenes().activeScene();
    if (!scene)
        return false;
    // The level dialog: its action (build, finish or, for a ruin, clear), else close it.
    if (auto* dialog = scene->FindComponent<DialogBuildLevel>())
    {
        // A dialog on its way out is not pressed again but still blocks the map.
        if (!dialog->IsExiting())
        {
            Engine::Ui::Button* action = dialog->_update.Get();
            // The balance is taken in the dialog's current currency: with 50 against a price of 80
            // the dialog is closed instead.
            if (action && action->gameObject().activeInHierarchy() && action->IsInteractable() &&
                DialogBuildLevel::Balance(dialog->CurrentSkipCurrency()) >= dialog->Price())
                action->Click();
            else if (auto* close = dialog->_closeButtonDialog.Get())
                close->Click();
        }
        return true;
    }
    if (auto* confirm = scene->FindComponent<Dialogs::ConfirmDialog>())
    {
        if (auto* ok = confirm->_okButton.Get())
            ok->Click();
        else
            confirm->Hide();
        return true;
    }
    if (auto* shop = scene->FindComponent<Dialogs::PremShopDialog>())
    {
        // Free claims only (no videos), then out.
        for (auto* item : shop->gameObject().GetComponentsInChildren<Shop::SemiFreeShopItemView>(false))
            if (item->ItemState() == Shop::SemiFreeShopItemView::State::FREE && item->HasBegun() &&
                item->IsItemCooldownLeft())
                if (auto* button = item->_tryPurchaseButton.Get(); button && button->interactable())
                {
                    // One claim per call: the next call searches the items again, and the shop is
                    // closed once no item passes the test.
                    button->Click();
                    return true;
                }
        shop->OnCloseButtonClick();
        return true;
    }
    if (auto* message = scene->FindComponent<Dialogs::MessageDialog>())
    {
        if (message->exiting())
            return true;
        if (auto* close = message->_closeButton.Get())
            close->Click();
        else
            message->Hide();
        return true;
    }
    return false;
}

// The configuration is loaded on first use and then kept. After a failed load the empty one is
// kept too, so the load is not repeated every frame; HomeBaseWork treats an empty building list as
// no work.
const Setups::BuildConfig& MapAutoplay::BuildConfig()
{
    if (!_buildConfig)
    {
        auto config = std::make_shared<Setups::BuildConfig>();
        try
        {
            *config = Setups::BuildConfig::Load();
        }
        catch (const std::exception&)
        {
            // The home base logs the same error; the autoplay then has no buildings to work on.
        }
        _buildConfig = config;
    }
    return *_buildConfig;
}

// Makes two passes: constructions whose time has run out come first, in configuration order, then
// buildings not yet begun, in the fixed order of the second loop. The first match is returned.
std::optional<BuildingName> MapAutoplay::HomeBaseWork()
{
    using PlayerMainLocation::Buildings::Building;
    using PlayerMainLocation::Buildings::BuildingState;
    using PlayerMainLocation::Buildings::BuildingTimer;
    auto* data = Core::HasState() ? &Core::State().data : nullptr;
    const Setups::BuildConfig& config = BuildConfig();
    if (!data || config._buildings.empty())
        return std::nullopt;
    auto levelOf = [&](BuildingName name) {
        return data->GetLong(Building::LevelKeyPrefix + std::to_string(config.GetNumberBuilding(name)));
    };
    // A construction that has run out finishes as soon as its building is shown again.
    for (size_t n = 0; n < config._buildings.size(); ++n)
    {
        const auto& build = config._buildings[n];
        const std::string number = std::to_string(n);
        if (data->GetLong(number + Building::StateKeySuffix) != static_cast<int64_t>(BuildingState::UpdateBuild))
            continue;
        const int64_t level = data->GetLong(Building::LevelKeyPrefix + number);
        // The stored level is the index of the level entry under construction, so a value outside
        // the list has no duration to compare and is skipped.
        if (level < 0 || level >= static_cast<int64_t>(build._buildingLevels.size()))
            continue;
        // The timer key joins building index and level: building 2 at level 1 is looked up as
        // "2_1" plus the suffix.
        const int64_t start =
            BuildingTimer::StoredStart(number + "_" + std::to_string(level) + Building::TimerKeySuffix);
        // A start of 0 counts as no timer. Otherwise a start at 1000 with a duration of 60 is
        // finished from 1060 on.
        if (start != 0 &&
            BuildingTimer::NowSeconds() - start >= build._buildingLevels[static_cast<size_t>(level)].TimeToUpdateBuild)
            return build.BuildingName;
    }
    for (BuildingName name :
         {BuildingName::Base, BuildingName::BuildingHallofFame, BuildingName::BuildingSkillBranches})
    {
        const int32_t n = config.GetNumberBuilding(name);
        const auto& build = config._buildings[static_cast<size_t>(n)];
        // The name is compared again because the index alone does not prove that the entry belongs
        // to this building. A level other than 0 means the first level is no longer the one to
        // build.
        if (build.BuildingName != name || build._buildingLevels.empty() || levelOf(name) != 0)
            continue;
        if (data->GetLong(std::to_string(n) + Building::StateKeySuffix) !=
            static_cast<int64_t>(BuildingState::PlaceToBuild))
            continue;
        const auto& first = build._buildingLevels.front();
        // A building that cannot be paid yet is passed over, not waited for, so one later in the
        // order may be chosen.
        if (PlayerMainLocation::Buildings::DialogBuildLevel::Balance(first.CurrentBuyCurrency) < first.Price)
            continue;
        // A required level of 0 means no prerequisite. With 2 required, a building at level 1
        // still fails the test.
        if (first.NecessaryToUpdate.LevelBuilding > 0 &&
            levelOf(first.NecessaryToUpdate.BuildingName) < first.NecessaryToUpdate.LevelBuilding)
            continue;
        return name;
    }
    return std::nullopt;
}

// The first circle alone is reason enough for a visit, even when no building has work. Without a
// loaded state there is never a need.
bool MapAutoplay::NeedsHomeBase()
{
    auto* data = Core::HasState() ? &Core::State().data : nullptr;
    if (!data)
        return false;
    return data->GetLong(PlayerMainLocation::Buildings::FogWar::EnabledBlackCircleKey) == 0 ||
           HomeBaseWork().has_value();
}

// Returns true while the base claims the frame, including frames that only wait. False comes back
// only without an active scene, or when the player is away from the base and nothing calls for a
// visit.
bool MapAutoplay::UpdateHomeBase()
{
    using PlayerMainLocation::Buildings::Building;
    auto* scene = Engine::Application::Current().scenes().activeScene();
    if (!scene)
        return false;
    const bool atBase = GlobalMapScene::CurrentSceneVariant() == GlobalMap::SceneVariant::PlayerBase;
    // A growing circle clears the ruins it reaches when it stops: stay until then.
    if (atBase)
        for (auto* fog : scene->FindComponents<PlayerMainLocation::Buildings::FogWar>())
            if (fog->IsMoving())
                return true;
    if (!NeedsHomeBase())
    {
        if (!atBase)
            return false;
        // The result of the press is ignored: if the menu refuses it, the frame is still claimed
        // and the next one tries again.
        SwitchMapVariant();
        return true;
    }
    if (!atBase)
    {
        SwitchMapVariant();
        return true;
    }
    auto* data = Core::HasState() ? &Core::State().data : nullptr;
    if (!data || data->GetLong(PlayerMainLocation::Buildings::FogWar::EnabledBlackCircleKey) == 0)
        return true; // the first circle is still growing
    const std::optional<BuildingName> work = HomeBaseWork();
    // This pause has its own timer, apart from the one for cities. It starts at RetapSeconds, so
    // the first building is tapped without a wait.
    if (!work || _sinceBuildingTap < RetapSeconds)
        return true;
    for (Building* building : scene->FindComponents<Building>())
        if (building->BuildingName == *work)
        {
            if (building->CurrentBuildingState() == PlayerMainLocation::Buildings::BuildingState::UpdateBuild)
                return true; // its timer ends it in this frame
            TransparentCamera* mapCamera = Core::Context::TransparentCameraProvider().CameraHandler.Camera();
            Engine::Camera* camera = mapCamera ? mapCamera->SelfCamera() : Engine::Camera::main();
            if (!camera)
                return true;
            // The tap is aimed 0.7 world units above the building's origin.
            const Engine::Vector3 screen =
                camera->WorldToScreenPoint(building->transform().position() + Engine::Vector3{0.0f, 0.7f, 0.0f});
            Engine::Input::script().Tap({screen.x, screen.y});
            _sinceBuildingTap = 0.0f;
            ++_taps;
            break;
        }
    return true;
}

// The checks run left to right, so a missing state or setup ends the test before it is used. The
// saved value must be positive before the setup is asked for an affordable upgrade.
bool MapAutoplay::BoardHasPurchase()
{
    auto* data = Core::HasState() ? &Core::State().data : nullptr;
    const GameUpgradesMap::UpgradesMapSetup* setup = GameUpgradesMap::UpgradesMapSetup::Current();
    return data && setup && data->GetLong("NecessaryBuildingSkillBranches") > 0 && setup->IsNextUpgradeCanBeAcquired();
}

// Each call does at most one thing: confirm a pop-up, leave, scroll or tap. The action restarts
// the wait, and the next call looks at the board anew, so no plan is carried from frame to frame.
bool MapAutoplay::UpdateBoard(float unscaledDelta)
{
    using GameUpgradesMap::UpgradeState;
    auto* scene = Engine::Application::Current().scenes().activeScene();
    auto* board = scene ? scene->FindComponent<GameUpgradesMap::UpgradesMap>() : nullptr;
    if (!board)
    {
        // Away from the board the visit clock stands at zero, so the time limit below counts from
        // the arrival.
        _boardSeconds = 0.0f;
        return false;
    }
    _boardSeconds += unscaledDelta;
    _sinceBoardTap += unscaledDelta;
    // Pop-ups come before the 0.8 second wait, so a price button is pressed as soon as it takes
    // input.
    for (auto* popup : scene->FindComponents<Dialogs::PopupDialog>())
        if (auto* confirm = popup->ConfirmButton();
            confirm && confirm->gameObject().activeInHierarchy() && confirm->IsInteractable())
        {
            confirm->Click();
            _sinceBoardTap = 0.0f;
            return true;
        }
    if (_sinceBoardTap < 0.8f)
        return true;
    GameUpgradesMap::UpgradeView* cheapest = nullptr;
    for (const auto& trackRef : board->TrackViews())
        if (auto* track = trackRef.Get())
            for (const auto& viewRef : track->UpgradeViews())
            {
                auto* view = viewRef.Get();
                auto* upgrade = view ? view->Entity() : nullptr;
                if (!upgrade || upgrade->State() != UpgradeState::NOT_ACQUIRED || !upgrade->IsCanBeAcquired())
                    continue;
                // The strict comparison keeps the first of equal prices: of 30, 20 and 20 the
                // second is taken.
                if (!cheapest || upgrade->Price() < cheapest->Entity()->Price())
                    cheapest = view;
            }
    // The visit ends when nothing more can be bought, or after 20 seconds even if something can,
    // so an upgrade that does not react to taps cannot hold the autoplay here.
    if (!cheapest || _boardSeconds > 20.0f)
    {
        // Back through the menu's map toggle, once its animation lets it take a tap.
        if (Switcher* menu = Menu(); PressToggle(menu ? menu->RoadmapToggle() : nullptr))
        {
            // A visit cut off by the time limit keeps the board closed for longer than one that
            // ran out of purchases: 60 seconds against 20.
            _boardCooldown = cheapest ? 60.0f : 20.0f;
            // Counting from -2 makes 2.8 seconds pass before the next press, which gives the
            // toggle time to take effect.
            _sinceBoardTap = -2.0f;
        }
        return true;
    }
    // Bring it to the middle of the screen first, as a player would scroll to it.
    const float y = cheapest->transform().position().y;
    // The height handed to the scroller is the one at which the upgrade would sit at 0: with the
    // board at 1 and the upgrade at 5 it is -4, and the upgrade stays 4 above the board. The tap
    // follows on a later call, from the new position.
    if (std::abs(y) > 2.5f)
    {
        if (auto* scroller = scene->FindComponent<SceneScroller>())
            scroller->SetContentPosition({0.0f, board->transform().position().y - y});
        _sinceBoardTap = 0.0f;
        return true;
    }
    if (Engine::Camera* camera = Engine::Camera::main())
    {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(cheapest->transform().position());
        Engine::Input::script().Tap({screen.x, screen.y});
        ++_taps;
    }
    _sinceBoardTap = 0.0f;
    return true;
}

// The order of the checks is the order of priority, and a true result means the frame is taken,
// not that something was pressed.
bool MapAutoplay::Update(float unscaledDelta)
{
    // The cooldown runs down on every call, on the map or off it.
    _boardCooldown -= unscaledDelta;
    if (UpdateBoard(unscaledDelta))
        return true;
    GlobalMapScene* scene = GlobalMapScene::Instance();
    if (!scene)
    {
        // Off the map the timer is set as if the pause were over, so the first city after the
        // return needs no wait, and an earlier camera move no longer counts.
        _sinceTap = RetapSeconds;
        _movedToCity = false;
        _meta.LeftMap();
        return false;
    }
    // Frames spent on dialogs or a menu animation return before the tap timers advance, so the
    // pause between taps counts only the frames that get past both.
    if (HandleDialogs())
        return true;
    // A toggle's width animation runs before its action: nothing else until the action has run.
    if (Switcher* menu = Menu(); menu && menu->isAnimating())
        return true;
    _sinceTap += unscaledDelta;
    _sinceBuildingTap += unscaledDelta;
    if (!GlobalMapScene::Initialized())
        return true;
    if (auto* dialogs = GlobalMap::GlobalMapServices::Dialogs())
        if (dialogs->HasActiveDialogs())
            return true;
    TransparentCamera* camera = Core::Context::TransparentCameraProvider().CameraHandler.Camera();
    // A camera in motion would shift the target between the projection to the screen and the tap.
    if (!camera || camera->IsBusyByCommands() || camera->HasWaitingSequences())
        return true;
    if (UpdateHomeBase())
        return true;
    if (_boardCooldown <= 0.0f && BoardHasPurchase())
    {
        // The short cooldown is set only when the press went through; a refused press is tried
        // again on the next frame. UpdateBoard replaces it with a longer one on the way out.
        if (Switcher* menu = Menu(); PressToggle(menu ? menu->_upgradesMapToggle.Get() : nullptr))
            _boardCooldown = 5.0f;
        return true;
    }
    // The meta visits and the city taps below start from the kingdoms variant, so any other
    // variant is switched away first.
    if (GlobalMapScene::CurrentSceneVariant() != GlobalMap::SceneVariant::Kingdoms)
    {
        SwitchMapVariant();
        return true;
    }
    if (_meta.UpdateMap(unscaledDelta))
        return true;
    if (_sinceTap < RetapSeconds)
        return true;
    if (CityLevelView* city = NextPlayableCity())
        TapCity(*city);
    return true;
}

// Works over two calls when the city is off screen: the first queues a camera move and returns
// without restarting the tap timer, and the second, once the camera is free, projects the city
// again and taps it.
void MapAutoplay::TapCity(CityLevelView& city)
{
    TransparentCamera* mapCamera = Core::Context::TransparentCameraProvider().CameraHandler.Camera();
    Engine::Camera* camera = mapCamera ? mapCamera->SelfCamera() : Engine::Camera::main();
    if (!camera)
        return;
    const Engine::Vector3 world = city.transform().position();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const float width = static_cast<float>(camera->pixelWidth());
    const float height = static_cast<float>(camera->pixelHeight());
    const bool underMenu = IsUnderMenu({screen.x, screen.y});
    // On a screen 1080 pixels high, y must lie from 260 to 950, and the menu must not cover the
    // point.
    const bool onScreen = screen.x >= SideMargin && screen.x <= width - SideMargin && screen.y >= BottomMargin &&
                          screen.y <= height - TopMargin && !underMenu;
    // The flag allows one move per attempt. A city near the edge of the map may stay outside the
    // margins after it; it is then tapped where it is, unless the menu covers it.
    if (!onScreen && !_movedToCity && mapCamera)
    {
        auto sequence = std::make_shared<CameraPack::Commands::TransparentCommandsSequence>();
        auto move = std::make_shared<CameraPack::Commands::VectorTranslateTransparentCommand>();
        move->TargetPosition = world;
        move->Duration = 0.4f;
        move->Ease = Engine::Ease::OutQuad;
        sequence->Commands = {move};
        Core::Context::TransparentCameraProvider().AppendCommandSequence(sequence);
        _movedToCity = true;
        return;
    }
    // Both are reset before the menu check, so a covered city also waits out RetapSeconds, may get
    // a new camera move then, and does not log its warning every frame.
    _movedToCity = false;
    _sinceTap = 0.0f;
    // A tap there would press the menu (and might open the inventory): the city waits for the next look.
    if (underMenu)
    {
        Engine::Log::Warning("[Autoplay] the city " + city.gameObject().name() +
                             " stays under the bottom menu; not tapped");
        return;
    }
    Engine::Input::script().Tap({screen.x, screen.y});
    ++_taps;
}
} // namespace Core
