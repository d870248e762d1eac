#pragma once
// One upgrade on the board: its state frame, perk icon and value line, highlight rings and dot while it can be
// bought now, and the info pop-up a press opens (at most one per view), with the price button while buyable.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Event.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/GameUpgradesMap/PopupDialogPivot.h"

namespace Engine
{
class SpriteRenderer;
class WorldText;
} // namespace Engine
namespace Dialogs
{
class PopupDialog;
}

namespace GameUpgradesMap
{
class Upgrade;

/// Where a pop-up opens beside its view, in pixels of the 720-wide interface.
struct DialogPivots
{
    Engine::Vector2 Up{0.0f, 200.0f};
    Engine::Vector2 Left{-250.0f, 0.0f};
    Engine::Vector2 Right{250.0f, 0.0f};
    Engine::Vector2 GetPivot(PopupDialogPivot pivot) const
    {
        return pivot == PopupDialogPivot::RIGHT ? Right : pivot == PopupDialogPivot::LEFT ? Left : Up;
    }
};

class UpgradeView : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    static constexpr Engine::Color LockedIconColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color AvailableIconColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color LockedTextColor{0.41f, 0.58f, 0.64f, 1.0f};

    UpgradeView& Inflate(Upgrade& entity, PopupDialogPivot dialogPivot);
    UpgradeView& Scaling(Engine::Vector2 scale);
    UpgradeView& AddAttachment();
    UpgradeView& SetDialogSortingOrder(int order);
    void UpdateView();
    void UpdateView(Upgrade& upgrade);
    void UpdatePerkValueText();
    std::string OutputPerkValue() const;
    void SetBackground();
    Engine::SpriteRef GetPerkIcon() const;
    void ShowInfoDialog();
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    Upgrade* Entity() const { return _entity; }
    bool IsInfoDialogActive() const { return _isInfoDialogActive; }
    Dialogs::PopupDialog* InfoDialog() const { return _infoDialog.Get(); }
    int DialogSortingOrder() const { return _dialogSortingOrder; }
    /// Whether the rings and the dot show (the upgrade can be bought now).
    bool IsHighlighted() const;

    /// Raised once the pop-up has grown.
    Engine::Event<Dialogs::PopupDialog&> OnInfoDialogOpened;

    // Template data.
    Engine::Ref<Engine::SpriteRenderer> _stateRenderer;
    Engine::Ref<Engine::SpriteRenderer> _perkIcon;
    Engine::Ref<Engine::WorldText> _perkValueText;
    /// The plate behind the value line: dark under the pale text of a locked upgrade, light under the dark text
    /// of one that can be or was bought, so the line reads over any background and frame.
    Engine::Ref<Engine::SpriteRenderer> _perkValuePlate;
    Engine::Color _lockedPlateColor{0.06f, 0.05f, 0.11f, 1.0f};
    Engine::Color _availablePlateColor{1.0f, 1.0f, 1.0f, 0.94f};
    Engine::Template _upgradeInfoDialogOriginal;
    /// The interface root the pop-ups open under (the scene's canvas).
    Engine::Ref<Engine::GameObject> _dialogCanvas;
    DialogPivots _infoDialogPivots;
    Engine::Ref<Engine::GameObject> _rings;
    Engine::Ref<Engine::SpriteRenderer> _background;
    Engine::Ref<Engine::GameObject> _notifier;
    std::string _lockedSprite = "upg_frame_locked";
    std::string _notAcquiredSprite = "upg_frame_open";
    std::string _acquiredSprite = "upg_frame_bought";
    std::string _defaultBackground = "upg_back_money";
    std::string _starsBackground = "upg_back_stars";
    std::string _dreamsBackground = "upg_back_dreams";
    Engine::Ref<Engine::GameObject> _attachmentParent;
    Engine::Ref<Engine::SpriteRenderer> _attachmentRenderer;
    std::string _activeAttachmentSprite = "upg_attachment_on";
    std::string _inactiveAttachmentSprite = "upg_attachment_off";

protected:
    void OnDestroy() override;

private:
    void OnStateChangedHandler(Upgrade& upgrade) { UpdateView(upgrade); }
    void OnUpgradeStateChangedMessage() { UpdateView(); }
    void OnLanguageChanged() { UpdatePerkValueText(); }

    Upgrade* _entity = nullptr;
    bool _isInfoDialogActive = false;
    PopupDialogPivot _dialogPivot = PopupDialogPivot::UP;
    Engine::Ref<Dialogs::PopupDialog> _infoDialog;
    int _dialogSortingOrder = 0;
    bool _listening = false;
};
} // namespace GameUpgradesMap
