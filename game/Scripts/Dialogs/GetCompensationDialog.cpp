/*
 * Shows what a prize is worth in money and pays it on a click. Create must come first: it copies
 * the prize's entry from PrizesSetup into _prizeEntity, and the click handler later pays from that
 * copy, so the price shown and the price handed to AddMoney come from the same field.
 */
#include "Scripts/Dialogs/GetCompensationDialog.h"

#include "ApplicationLibrary/Utils/TextUtils.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutRebuilder.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Dialogs
{
void GetCompensationDialog::OnEnable()
{
    if (Engine::Ui::Button* button = _getCompensationButton.Get())
        button->onClick.AddListener({this, &GetCompensationDialog::OnClaimButtonClick});
}

void GetCompensationDialog::OnDisable()
{
    if (Engine::Ui::Button* button = _getCompensationButton.Get())
        button->onClick.RemoveListener({this, &GetCompensationDialog::OnClaimButtonClick});
}

GetCompensationDialog& GetCompensationDialog::Create(PrizeType prizeType)
{
    const Setups::PrizesSetup* setup = &Setups::PrizesSetup::Current();
    _prizeEntity = setup ? setup->GetPrizeEntity(prizeType) : Setups::PrizeEntity{};
    // Set after the copy, so the type is the one asked for whatever the entry holds; the payment's
    // place name is built from it.
    _prizeEntity.Type = prizeType;
    if (Engine::Ui::Image* icon = _itemIcon.Get())
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetEquipmentIcon(_prizeEntity.EquipmentId))
            icon->SetSprite(sprite->name);
    if (Engine::Ui::Text* text = _compensationText.Get())
    {
        text->SetText(CodeBase::ApplicationLibrary::Utils::TextUtils::FormatDouble(_prizeEntity.CompensationPrice));
        // The new number can have another width, so the layout is rebuilt at once instead of
        // keeping the old text's size.
        if (auto* rect = text->gameObject().GetComponent<Engine::Ui::RectTransform>())
            Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    return *this;
}

void GetCompensationDialog::OnClaimButtonClick()
{
    // The price goes in as the base amount, and the place name joins the prefix with the name of
    // the type given to Create.
    Utils::ResourcesUtils::AddMoney(_prizeEntity.CompensationPrice, AnalyticParams::claim,
                                    "compensation_" + Engine::EnumName(_prizeEntity.Type), true, false, false);
    Hide();
}
} // namespace Dialogs
