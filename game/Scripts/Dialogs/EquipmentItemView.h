#pragma once
// One card of the item list: name, icon, perk lines and one button that buys the item (its price beside it),
// wears it, or says it is worn. The leasing items carry a gold look.
#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Ui
} // namespace Engine
class EquipmentItem;
class EquipmentSlotView;

namespace Dialogs
{
class EquipmentItemView : public Engine::Behaviour
{
public:
    static constexpr const char* BuyTerm = "BUY";
    static constexpr const char* EquipTerm = "EQUIP";
    static constexpr const char* EquippedTerm = "EQUIPPED";

    // Template data.
    Engine::Ref<Engine::Ui::Text> _name;
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::Ref<Engine::Ui::Image> _mainBackground;
    Engine::Ref<Engine::Ui::Button> _equipButton;
    Engine::Ref<Engine::Ui::Image> _equipButtonImg;
    Engine::Ref<Engine::Ui::Text> _equipButtonText;
    Engine::Ref<Engine::GameObject> _priceField;
    Engine::Ref<Engine::Ui::Text> _priceText;
    Engine::Ref<Engine::Ui::Image> _imgBGCounter;
    Engine::Ref<Engine::Ui::Image> _imgICOCounter;
    Engine::Ref<Engine::GameObject> _notifier;
    Engine::Ref<Engine::Ui::RectTransform> _perksListView;
    Engine::Template _perkEntryOriginal;
    Engine::SpriteRef spriteGoldBtn;
    Engine::SpriteRef _spriteBGGold;
    Engine::Ref<Engine::GameObject> _adsChecker;
    Engine::Color _activeColor{0.39607844f, 0.9882353f, 1.0f, 1.0f};
    Engine::Color _deactiveColor{0.050980393f, 0.24313726f, 0.35686275f, 1.0f};
    /// The inventory slot to update; may be absent.
    EquipmentSlotView* _linkedSlot = nullptr;

    EquipmentItemView& Inflate(EquipmentItem& entity);
    EquipmentItemView& SetLinkedSlot(EquipmentSlotView* slot)
    {
        _linkedSlot = slot;
        return *this;
    }
    Engine::Ui::Button* EquipButton() const { return _equipButton.Get(); }
    EquipmentItem* Entity() const { return _entity; }

    /// Label, interactivity, price and dot by the item's state.
    void SetEquipButtonState();
    /// The worn item's background is the active colour.
    void SetMainBackground();
    void OnClick();
    /// Wears the item and tells the slot and the figure.
    void Equip();
    /// Buys and wears the item when the money suffices; else a refusal sound.
    void TryBuyAndEquip();
    void ShowPerkEntriesList();
    void OnLanguageChanged();

    bool IsNotifierShown() const;
    bool IsPriceShown() const;

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRefreshPlayerView();
    /// The view work after the item changed hands: button, the kind's changed key, the slot.
    void AfterEquipped();

    /// The catalogues live for the session; the card only with its list.
    EquipmentItem* _entity = nullptr;
};
} // namespace Dialogs
