/*
 * Runs the shop page: it resets the scroll position when created, records itself as the current
 * instance and reports the screen to analytics when it begins. While enabled it listens to both
 * close buttons and to the tutorial's signal that turns vertical scrolling on or off. Both buttons
 * end in Hide, which adds the tap sound to the base behaviour.
 */
#include "Scripts/Dialogs/PremShopDialog.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/GameTutorial/TutorialController.h"

namespace Dialogs
{
void PremShopDialog::OnCreate()
{
    Dialog::OnCreate();
    _instance = this;
    if (auto* content = _content.Get())
    {
        Engine::Vector2 position = content->anchoredPosition();
        position.y = 0.0f;
        content->SetAnchoredPosition(position);
    }
}

void PremShopDialog::OnBegin() { AnalyticsHelper::SendEvent(AnalyticEvents::screen_premshop); }

void PremShopDialog::OnEnable()
{
    for (auto* button : {_closeButton.Get(), _additionalCloseButton.Get()})
        if (button)
            button->onClick.AddListener({this, &PremShopDialog::HideFromButton});
    // The tutorial holds the page still while it points at a free item.
    GameTutorial::TutorialController::ShopScrollerInteractable().Add(
        Engine::Delegate<void(bool)>(this, &PremShopDialog::SetScrollerInteractable));
}

void PremShopDialog::OnDisable()
{
    // Takes off the same listeners OnEnable added, so enabling the dialog again doesn't register
    // them twice.
    for (auto* button : {_closeButton.Get(), _additionalCloseButton.Get()})
        if (button)
            button->onClick.RemoveListener({this, &PremShopDialog::HideFromButton});
    GameTutorial::TutorialController::ShopScrollerInteractable().Remove(
        Engine::Delegate<void(bool)>(this, &PremShopDialog::SetScrollerInteractable));
}

void PremShopDialog::SnapToItem(Engine::Ui::RectTransform& target)
{
    auto* scroll = _scrollRect.Get();
    auto* content = _content.Get();
    if (!scroll || !content)
        return;
    // Both points are measured in the scroll view's space, so the current scroll cancels out. With
    // the content at 300 and the target at -100, y becomes 400; once scrolled there they read 700
    // and 300, which gives 400 again.
    const Engine::Transform& space = scroll->transform();
    const float a = space.InverseTransformPoint(content->transform().position()).y;
    const float b = space.InverseTransformPoint(target.transform().position()).y;
    Engine::Vector2 position = content->anchoredPosition();
    position.y = a - b;
    content->SetAnchoredPosition(position);
}

void PremShopDialog::SetScrollerInteractable(bool value)
{
    if (auto* scroll = _scrollRect.Get())
        scroll->SetVertical(value);
}

void PremShopDialog::Hide()
{
    PlayUiSound(transform(), SoundType::TAP_SIMPLE);
    Dialog::Hide();
}
} // namespace Dialogs
