#include "Scripts/Dialogs/GetCompensationDialog.h"

#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/TextUtils.h"

namespace Dialogs
{
void GetCompensationDialog::OnEnable()
{
    CloseableDialog::OnEnable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.AddListener({this, &GetCompensationDialog::OnClaimButtonClick});
}

void GetCompensationDialog::OnDisable()
{
    CloseableDialog::OnDisable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.RemoveListener({this, &GetCompensationDialog::OnClaimButtonClick});
}

GetCompensationDialog& GetCompensationDialog::Create(PrizeType prizeType)
{
    const Setups::PrizesSetup* setup = Core::Context::PrizesSetup();
    const Setups::PrizeEntity entity = setup ? setup->GetPrizeEntity(prizeType) : Setups::PrizeEntity{};
    _price = entity.CompensationPrice;
    if (auto* image = DialogWidgets::FindImage(gameObject(), DialogWidgets::Icon))
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetEquipmentIcon(entity.EquipmentId))
            image->SetSprite(sprite->name);
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Value))
        text->SetText(Utils::TextUtils::FormatShort(_price));
    return *this;
}

void GetCompensationDialog::OnClaimButtonClick()
{
    if (_price > 0.0)
        Utils::ResourcesUtils::AddMoney(_price, AnalyticParams::none, "compensation", false, true, false);
    Hide();
}
} // namespace Dialogs
