#include "Scenes/UpgradesMapSceneBuilder.h"

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/LineRenderer.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/WorldText.h"
#include "Scenes/BottomMenuBuilder.h"
#include "Scenes/SceneKit.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/GameUpgradesMap/TrackView.h"
#include "Scripts/GameUpgradesMap/UpgradeView.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"
#include "Scripts/GameUpgradesMap/UpgradesMapScene.h"
#include "Templates/GenericDialogTemplates.h"
#include "Templates/SeasonTasksTemplates.h"

namespace Scenes
{
namespace
{
using Engine::Color;
using Engine::GameObject;
using GameUpgradesMap::TrackView;
using GameUpgradesMap::UpgradeView;

constexpr int AxisOrder = 5;
constexpr int ViewOrder = 10;

Engine::SpriteRenderer& AddBoardSprite(GameObject& parent, const std::string& name, const std::string& sprite,
                                       Engine::Vector2 position, Engine::Vector2 size, int order)
{
    GameObject& object = Engine::CreateObject(name, &parent);
    object.transform().SetLocalPosition({position.x, position.y, 0.0f});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
    return renderer;
}

Engine::LineRenderer& AddAxis(GameObject& parent, const std::string& name, Color color, float width)
{
    GameObject& object = Engine::CreateObject(name, &parent);
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetUseWorldSpace(false);
    line.SetColor(color);
    line.SetWidth(width);
    line.SetSortingOrder(AxisOrder);
    return line;
}

Engine::Template TrackViewTemplate()
{
    return {"TrackView", [](GameObject& root) {
                auto& view = root.AddComponent<TrackView>();
                view._emptyAxis = &AddAxis(root, "EmptyAxis", Color{0.45f, 0.40f, 0.62f, 0.45f}, 0.10f);
                view._fullAxis = &AddAxis(root, "FullAxis", Color{0.72f, 0.55f, 1.0f, 1.0f}, 0.16f);
            }};
}

Engine::Template UpgradeViewTemplate(GameObject& dialogCanvas)
{
    Engine::Ref<GameObject> canvas(&dialogCanvas);
    return {"UpgradeView", [canvas](GameObject& root) {
                root.AddComponent<Engine::CircleCollider2D>(Engine::CircleCollider2DDef{.radius = 80.0f});
                auto& attachment = Engine::CreateObject("Attachment", &root);
                auto& attachmentSprite = AddBoardSprite(attachment, "Sprite", "upg_attachment_on", {90.0f, 0.0f},
                                                        {70.0f, 34.0f}, ViewOrder - 1);
                attachment.SetActive(false);
                auto& rings = Engine::CreateObject("Rings", &root);
                AddBoardSprite(rings, "Ring", "upg_rings", {}, {196.0f, 196.0f}, ViewOrder);
                auto& background =
                    AddBoardSprite(root, "Background", "upg_back_money", {}, {150.0f, 150.0f}, ViewOrder + 1);
                auto& frame = AddBoardSprite(root, "State", "upg_frame_locked", {}, {150.0f, 150.0f}, ViewOrder + 2);
                auto& icon = AddBoardSprite(root, "Icon", "", {0.0f, 14.0f}, {92.0f, 92.0f}, ViewOrder + 3);
                auto& notifier = Engine::CreateObject("Notifier", &root);
                AddBoardSprite(notifier, "Dot", "upg_dot", {58.0f, 58.0f}, {36.0f, 36.0f}, ViewOrder + 5);
                auto& valueObject = Engine::CreateObject("Value", &root);
                valueObject.transform().SetLocalPosition({0.0f, -48.0f, 0.0f});
                auto& value = valueObject.AddComponent<Engine::WorldText>();
                value.SetFontSize(32.0f);
                value.SetSize({250.0f, 44.0f});
                value.SetWrap(false);
                value.SetBold(true);
                value.SetSortingOrder(ViewOrder + 4);
                auto& view = root.AddComponent<UpgradeView>();
                view._stateRenderer = &frame;
                view._perkIcon = &icon;
                view._perkValueText = &value;
                view._upgradeInfoDialogOriginal = Templates::PopupDialogTemplate();
                view._dialogCanvas = canvas.Get();
                view._rings = &rings;
                view._background = &background;
                view._notifier = &notifier;
                view._attachmentParent = &attachment;
                view._attachmentRenderer = &attachmentSprite;
            }};
}
} // namespace

void BuildUpgradesMapScene(Engine::Scene& scene)
{
    Engine::Camera& camera = MakeMainCamera(scene, {0.07f, 0.05f, 0.14f, 1.0f});
    // The board rises from the bottom of the screen, above the menu: the camera looks a third of its height up.
    camera.transform().SetPosition({0.0f, camera.orthographicSize() / 3.0f, -10.0f});
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    MakeScenePools(scene);
    GameObject& canvas = MakeCanvas(scene, "UpgradesMapCanvas", "UIScene", 0);
    GameObject& popups = MakeFullRect(canvas, "Popups");
    // The board has no widgets at the top of the screen.
    Templates::AddTaskNotificator(canvas, -80.0f);

    // The board first: the scroller set-up reads its bounds and track views.
    GameObject& boardObject = scene.CreateObject("UpgradesMap");
    const float scale = 1.0f / UpgradesBoardPixelsPerUnit;
    boardObject.transform().SetLocalScale({scale, scale, 1.0f});
    auto& board = boardObject.AddComponent<GameUpgradesMap::UpgradesMap>();
    board._trackViewOriginal = TrackViewTemplate();
    board._upgradeViewOriginal = UpgradeViewTemplate(popups);

    // The scroller takes the drags that start anywhere behind the board's upgrades.
    GameObject& scrollerObject = scene.CreateObject("SceneScroller");
    scrollerObject.transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    scrollerObject.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {40.0f, 60.0f}});
    auto& scroller = scrollerObject.AddComponent<SceneScroller>();
    scroller.SetCamera(&camera);
    scroller.SetMovableContent(boardObject.transform());
    auto& setUp = scene.CreateObject("UpgradesMapScene").AddComponent<GameUpgradesMap::UpgradesMapScene>();
    setUp._sceneScroller = &scroller;
    setUp._upgradesMap = &board;
    MakeBottomMenu(scene);
}
} // namespace Scenes
