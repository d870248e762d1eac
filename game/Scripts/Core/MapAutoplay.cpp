#include "Scripts/Core/MapAutoplay.h"

#include <memory>

#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Scripts/CameraPack/Commands/VectorTranslateTransparentCommand.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/ConfirmDialog.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/PremShopDialog.h"
#include "Scripts/GlobalMap/CityLevelView.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/GlobalMap/KingdomsController.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/Nodes/KingdomNode.h"
#include "Scripts/UI/GlobalMapCanvas.h"

namespace Core
{
namespace
{
using GlobalMap::CityLevelView;
using GlobalMap::GlobalMapScene;
using GlobalMap::NodeState;

/// Screen pixels a city must keep from the edges (and from the variant switch at the foot) to be tapped.
constexpr float SideMargin = 80.0f;
constexpr float BottomMargin = 260.0f;
constexpr float TopMargin = 130.0f;

bool IsPlayable(CityLevelView& view, NodeState wanted)
{
    GlobalMap::CityNode* node = view.GetCityNode();
    if (!node || node->CurrentState() != wanted || !view.gameObject().activeInHierarchy())
        return false;
    auto* collider = view.TouchCollider();
    if (!collider || !collider->enabled())
        return false;
    if (wanted == NodeState::OPENED && node->RelatedCity && node->RelatedCity->IsBossLevel())
    {
        if (Core::State().data.GetLong(CityLevelView::HallOfFameBuiltKey) <= 0)
            return false;
    }
    return true;
}
} // namespace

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
                if (!opened && IsPlayable(*view, NodeState::OPENED))
                    opened = view;
                if (IsPlayable(*view, NodeState::COMPLETED))
                    lastCompleted = view;
            }
    return opened ? opened : lastCompleted;
}

bool MapAutoplay::HandleDialogs()
{
    auto* scene = Engine::Application::Current().scenes().activeScene();
    if (!scene)
        return false;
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

bool MapAutoplay::Update(float unscaledDelta)
{
    GlobalMapScene* scene = GlobalMapScene::Instance();
    if (!scene)
    {
        _sinceTap = RetapSeconds;
        _movedToCity = false;
        return false;
    }
    if (HandleDialogs())
        return true;
    _sinceTap += unscaledDelta;
    if (!GlobalMapScene::Initialized())
        return true;
    if (auto* dialogs = GlobalMap::GlobalMapServices::Dialogs())
        if (dialogs->HasActiveDialogs())
            return true;
    TransparentCamera* camera = Core::Context::TransparentCameraProvider().CameraHandler.Camera();
    if (!camera || camera->IsBusyByCommands() || camera->HasWaitingSequences())
        return true;
    if (GlobalMapScene::CurrentSceneVariant() != GlobalMap::SceneVariant::Kingdoms)
    {
        if (auto* canvas = GlobalMapCanvas::Instance())
            canvas->ChangeSceneType();
        return true;
    }
    if (_sinceTap < RetapSeconds)
        return true;
    if (CityLevelView* city = NextPlayableCity())
        TapCity(*city);
    return true;
}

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
    const bool onScreen = screen.x >= SideMargin && screen.x <= width - SideMargin && screen.y >= BottomMargin &&
                          screen.y <= height - TopMargin;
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
    _movedToCity = false;
    Engine::Input::script().Tap({screen.x, screen.y});
    _sinceTap = 0.0f;
    ++_taps;
}
} // namespace Core
