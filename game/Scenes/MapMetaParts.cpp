/*
 * Assembles two world-map pieces out of engine objects and hands their parts to game scripts
 * through public fields. The income badge is a world-space canvas under a city, driven by a
 * PassiveIncomeView that a PassiveIncome on the parent object refers to. The shop balloon is a
 * sprite whose script is given a separate, tweened anchor. Both builders finish the widgets before
 * wiring the scripts, since the fields hold plain references to them.
 */
#include "Scenes/MapMetaParts.h"

#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/GlobalMap/PassiveIncome.h"
#include "Scripts/GlobalMap/PassiveIncomeView.h"
#include "Scripts/Shop/PremShopBalloon.h"

namespace Scenes
{
namespace
{
using Engine::Color;

/// Canvas pixels per world unit of the badge: about one screen pixel each at the kingdoms' zoom.
constexpr float BadgeScale = 1.0f / 40.0f;
// The badge draws below the balloon, 30 against 42; the balloon's bubble takes the next order, 43.
constexpr int BadgeOrder = 30;
constexpr int ShopBalloonOrder = 42;
} // namespace

void MakePassiveIncome(Engine::Scene& scene, Engine::GameObject& cityObject, GlobalMap::CityNode& node)
{
    // Two objects, because the badge gets switched off: PassiveIncome sits on the holder, which
    // stays active while its child is hidden.
    auto& holder = scene.CreateObject("PassiveIncome", &cityObject);
    auto& viewObject = scene.CreateObject("PassiveIncomeView", &holder);
    viewObject.SetLayer(Engine::Layers::UI);
    viewObject.transform().SetLocalPosition({0.0f, 1.85f, 0.0f});
    viewObject.transform().SetLocalScale({BadgeScale, BadgeScale, 1.0f});
    Engine::Ui::CanvasDef canvasDef;
    canvasDef.renderMode = Engine::Ui::RenderMode::WorldSpace;
    canvasDef.sortingLayerName = "Default";
    canvasDef.sortingOrder = BadgeOrder;
    // At BadgeScale the 136 x 58 pixel badge measures 3.4 x 1.45 world units.
    viewObject.AddComponent<Engine::Ui::RectTransform>().SetSizeDelta({136.0f, 58.0f});
    viewObject.AddComponent<Engine::Ui::Canvas>(canvasDef);

    auto& background = AddImage(MakeFullRect(viewObject, "Badge"), "income_badge", Color::white());
    background.SetType(Engine::Ui::ImageType::Sliced);
    auto& button = background.gameObject().AddComponent<Engine::Ui::Button>();
    // The background is what takes the press, so the coin, text and bars laid over it have
    // raycasts turned off.
    button.SetTargetGraphic(&background);
    auto& coin = AddImage(MakeRect(viewObject, "Coin", {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 4.0f}, {34.0f, 34.0f}),
                          "ui_icon_money", Color::white());
    coin.SetRaycastTarget(false);
    // Stretched anchors make the size relative to the badge: 136 - 48 by 58 - 12 leaves 88 x 46
    // pixels, shifted right to make room for the coin.
    auto& amount = AddText(MakeRect(viewObject, "Amount", {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 4.0f}, {-48.0f, -12.0f}),
                           "0", 30.0f, Color::white());
    amount.SetBold(true);
    amount.SetOutlineWidth(2.0f);
    amount.SetRaycastTarget(false);
    auto& barBack =
        AddImage(MakeRect(viewObject, "CycleBack", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 8.0f}, {-18.0f, 9.0f}),
                 "ui_bar_back", {0.1f, 0.08f, 0.16f, 1.0f});
    barBack.SetRaycastTarget(false);
    // A child of the dark bar stretched over it, so both keep the same 118 x 9 rectangle; the fill
    // amount alone shows progress, from 0 when empty to 1 when full.
    auto& bar = AddImage(MakeFullRect(barBack.gameObject(), "Cycle"), "ui_bar_fill", Color::white());
    bar.SetType(Engine::Ui::ImageType::Filled);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    bar.SetRaycastTarget(false);

    auto& view = viewObject.AddComponent<GlobalMap::PassiveIncomeView>();
    view._moneyView = &amount;
    view._buttonGetMoney = &button;
    view._cycleView = &bar;
    view._backgroundImage = &background;
    viewObject.SetActive(false);

    auto& income = holder.AddComponent<GlobalMap::PassiveIncome>();
    income._cityNode = &node;
    income._passiveIncomeView = &view;
}

void MakePremShopBalloon(Engine::Scene& scene, Engine::GameObject& baseRoot)
{
    // The anchor crosses the upper third of the home base and back, again and again.
    auto& anchor = scene.CreateObject("PremShopBalloonAnchor", &baseRoot);
    anchor.transform().SetLocalPosition({-3.0f, 5.6f, 0.0f});
    // One crossing from x -3 to 3 takes 14 seconds and the yoyo brings it back in another 14, so a
    // round trip lasts 28.
    Engine::Tweens::LocalMoveX(anchor.transform(), 3.0f, 14.0f)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);

    auto& balloon = scene.CreateObject("PremShopBalloon", &baseRoot);
    // The balloon is a sibling of the anchor, not its child, so the tween does not carry it along;
    // it starts at the same point.
    balloon.transform().SetLocalPosition({-3.0f, 5.6f, 0.0f});
    auto& sprite = balloon.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("shop_balloon");
    sprite.SetSortingOrder(ShopBalloonOrder);
    balloon.AddComponent<Engine::BoxCollider2D>(Engine::BoxCollider2DDef{.size = {1.4f, 1.9f}});
    // As a child of the balloon the bubble travels with it.
    auto& bubble = scene.CreateObject("HeyBubble", &balloon);
    bubble.transform().SetLocalPosition({1.1f, 1.0f, 0.0f});
    auto& bubbleSprite = bubble.AddComponent<Engine::SpriteRenderer>();
    bubbleSprite.SetSprite("shop_bubble");
    bubbleSprite.SetSortingOrder(ShopBalloonOrder + 1);
    auto& shop = balloon.AddComponent<Shop::PremShopBalloon>();
    shop._currentPosition = &anchor;
    shop._heyDialog = &bubble;
    shop._speed = 1.2f;
}
} // namespace Scenes
