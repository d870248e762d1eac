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
#include "Scripts/GameUpgradesMap/ScrollerUpdateMap.h"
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
/// On the world map the board lies over the map's own sprites (up to its balloons): a higher base order.
constexpr int MapBoardOrder = 100;
constexpr float BoardPlaneZ = 0.0f;
/// The half-height of the board scene's camera on the reference screen.
constexpr float BoardCameraHalfHeight = 9.0f;
constexpr float ScrollerPlaneZ = 5.0f;
/// The plate behind an upgrade's value line, in the board's reference pixels.
constexpr Engine::Vector2 PlateSize{116.0f, 34.0f};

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

Engine::LineRenderer& AddAxis(GameObject& parent, const std::string& name, Color color, float width, int order)
{
    GameObject& object = Engine::CreateObject(name, &parent);
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetUseWorldSpace(false);
    line.SetColor(color);
    line.SetWidth(width);
    line.SetSortingOrder(order);
    return line;
}

Engine::Template TrackViewTemplate(int orderBase)
{
    return {
        "TrackView", [orderBase](GameObject& root) {
            auto& view = root.AddComponent<TrackView>();
            view._emptyAxis =
                &AddAxis(root, "EmptyAxis", Color{0.45f, 0.40f, 0.62f, 0.45f}, 0.10f, orderBase + AxisOrder);
            view._fullAxis = &AddAxis(root, "FullAxis", Color{0.72f, 0.55f, 1.0f, 1.0f}, 0.16f, orderBase + AxisOrder);
        }};
}

Engine::Template UpgradeViewTemplate(GameObject& dialogCanvas, int orderBase)
{
    Engine::Ref<GameObject> canvas(&dialogCanvas);
    return {"UpgradeView", [canvas, orderBase](GameObject& root) {
                const int viewOrder = orderBase + ViewOrder;
                root.AddComponent<Engine::CircleCollider2D>(Engine::CircleCollider2DDef{.radius = 80.0f});
                auto& attachment = Engine::CreateObject("Attachment", &root);
                auto& attachmentSprite = AddBoardSprite(attachment, "Sprite", "upg_attachment_on", {90.0f, 0.0f},
                                                        {70.0f, 34.0f}, viewOrder - 1);
                attachment.SetActive(false);
                auto& rings = Engine::CreateObject("Rings", &root);
                AddBoardSprite(rings, "Ring", "upg_rings", {}, {196.0f, 196.0f}, viewOrder);
                auto& background =
                    AddBoardSprite(root, "Background", "upg_back_money", {}, {150.0f, 150.0f}, viewOrder + 1);
                auto& frame = AddBoardSprite(root, "State", "upg_frame_locked", {}, {150.0f, 150.0f}, viewOrder + 2);
                auto& icon = AddBoardSprite(root, "Icon", "", {0.0f, 20.0f}, {84.0f, 84.0f}, viewOrder + 3);
                auto& notifier = Engine::CreateObject("Notifier", &root);
                AddBoardSprite(notifier, "Dot", "upg_dot", {58.0f, 58.0f}, {36.0f, 36.0f}, viewOrder + 6);
                // The value line on its plate in the lower part of the frame: the plate's rounded ends stay
                // inside the frame's outer edge, and a long label shrinks to the plate instead of running past.
                auto& valueObject = Engine::CreateObject("Value", &root);
                valueObject.transform().SetLocalPosition({0.0f, -38.0f, 0.0f});
                auto& plate = AddBoardSprite(valueObject, "Plate", "upg_value_plate", {}, PlateSize, viewOrder + 4);
                auto& value = valueObject.AddComponent<Engine::WorldText>();
                value.SetFontSize(28.0f);
                value.SetAutoSize(true);
                value.SetFontSizeMin(14.0f);
                value.SetSize({PlateSize.x - 14.0f, PlateSize.y - 2.0f});
                value.SetWrap(false);
                value.SetBold(true);
                value.SetSortingOrder(viewOrder + 5);
                auto& view = root.AddComponent<UpgradeView>();
                view._stateRenderer = &frame;
                view._perkIcon = &icon;
                view._perkValueText = &value;
                view._perkValuePlate = &plate;
                view._upgradeInfoDialogOriginal = Templates::PopupDialogTemplate();
                view._dialogCanvas = canvas.Get();
                view._rings = &rings;
                view._background = &background;
                view._notifier = &notifier;
                view._attachmentParent = &attachment;
                view._attachmentRenderer = &attachmentSprite;
            }};
}
/// The board under parent: the root scaled from reference pixels to world units, with its two view templates.
GameUpgradesMap::UpgradesMap& MakeBoard(Engine::Scene& scene, GameObject* parent, GameObject& popups, int orderBase)
{
    GameObject& boardObject = scene.CreateObject("UpgradesMap", parent);
    const float scale = 1.0f / UpgradesBoardPixelsPerUnit;
    boardObject.transform().SetLocalScale({scale, scale, 1.0f});
    auto& board = boardObject.AddComponent<GameUpgradesMap::UpgradesMap>();
    board._trackViewOriginal = TrackViewTemplate(orderBase);
    board._upgradeViewOriginal = UpgradeViewTemplate(popups, orderBase);
    return board;
}

/// The scroller that takes the drags starting anywhere behind the board's upgrades.
SceneScroller& MakeScroller(Engine::Scene& scene, GameObject* parent, Engine::Camera* camera,
                            GameUpgradesMap::UpgradesMap& board)
{
    GameObject& scrollerObject = scene.CreateObject("SceneScroller", parent);
    scrollerObject.transform().SetLocalPosition({0.0f, 0.0f, ScrollerPlaneZ});
    scrollerObject.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {40.0f, 60.0f}});
    auto& scroller = scrollerObject.AddComponent<SceneScroller>();
    scroller.SetCamera(camera);
    scroller.SetMovableContent(board.transform());
    return scroller;
}
} // namespace

Engine::Template UpgradesMapOriginalTemplate()
{
    return {"UpgradesMapOriginal", [](GameObject& root) {
                // The board covers the map where the camera looks: a dark backdrop over the whole view, which also
                // gives the board's colliders a sorting above the map's cities and buildings.
                Engine::Camera* camera = Engine::Camera::main();
                const Engine::Vector3 view = camera ? camera->transform().position() : Engine::Vector3{};
                const float halfHeight = camera ? camera->orthographicSize() : 9.0f;
                root.transform().SetPosition({view.x, view.y, BoardPlaneZ});
                auto& backdrop = root.AddComponent<Engine::SpriteRenderer>();
                backdrop.SetSprite("white");
                backdrop.SetDrawMode(Engine::SpriteDrawMode::Sliced);
                // Wide enough to cover the view while the map camera still zooms out to its variant.
                backdrop.SetSize({halfHeight * 6.0f, halfHeight * 6.0f});
                backdrop.SetColor({0.07f, 0.05f, 0.14f, 0.96f});
                backdrop.SetSortingOrder(MapBoardOrder);

                GameObject& canvas = MakeCanvas(*root.scene(), "UpgradesMapCanvas", "UIScene", MapBoardOrder);
                canvas.SetParent(&root, false);
                GameObject& popups = MakeFullRect(canvas, "Popups");
                auto& board = MakeBoard(*root.scene(), &root, popups, MapBoardOrder);
                auto& setUp = root.AddComponent<GameUpgradesMap::ScrollerUpdateMap>();
                setUp._contentScroller = &MakeScroller(*root.scene(), &root, camera, board);
                // Laid out for the board scene's camera: the same size on the screen under the map's zoom.
                setUp._referenceHalfHeight = BoardCameraHalfHeight;
            }};
}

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
    auto& board = MakeBoard(scene, nullptr, popups, 0);
    auto& scroller = MakeScroller(scene, nullptr, &camera, board);
    auto& setUp = scene.CreateObject("UpgradesMapScene").AddComponent<GameUpgradesMap::UpgradesMapScene>();
    setUp._sceneScroller = &scroller;
    setUp._upgradesMap = &board;
    MakeBottomMenu(scene);
}
} // namespace Scenes
