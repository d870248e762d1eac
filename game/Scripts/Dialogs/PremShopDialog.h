#pragma once
// The shop: a scrolling page of item views (the daily money pack and the boosters bundle), opened from the shop
// balloon, the map's air balloon and the cinema. It opens at the top of its page; the tutorial may freeze the
// scrolling and scroll an item to the top.
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class RectTransform;
class ScrollRect;
} // namespace Engine::Ui

namespace Dialogs
{
class PremShopDialog : public Dialog
{
public:
    // Template data.
    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Button> _additionalCloseButton;
    Engine::Ref<Engine::Ui::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Ui::RectTransform> _content;

    /// The shop dialog made last; null once it is gone.
    static PremShopDialog* Instance() { return _instance.Get(); }

    /// Scrolls the page so that the target comes to the top.
    void SnapToItem(Engine::Ui::RectTransform& target);
    /// Vertical scrolling on or off.
    void SetScrollerInteractable(bool value);
    /// The tap sound, then the base Hide.
    void Hide() override;
    /// Presses the close button in code.
    void OnCloseButtonClick() { Hide(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    void HideFromButton() { Hide(); }

    static inline Engine::Ref<PremShopDialog> _instance;
};
} // namespace Dialogs
