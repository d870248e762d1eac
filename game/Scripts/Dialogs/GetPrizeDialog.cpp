#include "Scripts/Dialogs/GetPrizeDialog.h"

#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Utils/EquipmentUtils.h"

namespace Dialogs
{
namespace
{
EQUIPMENT PrizeItem(PrizeType type)
{
    const Setups::PrizesSetup* setup = Core::Context::PrizesSetup();
    return setup ? setup->GetPrizeEntity(type).EquipmentId : EQUIPMENT::NONE;
}
} // namespace

void GetPrizeDialog::OnCreate()
{
    Dialog::OnCreate();
    // The close step is re-added after every callback so that the claim callbacks run before the dialog goes.
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.AddListener({this, &GetPrizeDialog::CloseAfterClaim});
}

GetPrizeDialog& GetPrizeDialog::SetPrize(PrizeType prizeType)
{
    _prizeType = prizeType;
    const EQUIPMENT item = PrizeItem(prizeType);
    if (auto* image = DialogWidgets::FindImage(gameObject(), DialogWidgets::Icon))
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetEquipmentIcon(item))
            image->SetSprite(sprite->name);
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
    {
        button->onClick.RemoveListener({this, &GetPrizeDialog::CloseAfterClaim});
        button->onClick.AddListener({this, &GetPrizeDialog::GrantPrize});
        button->onClick.AddListener({this, &GetPrizeDialog::CloseAfterClaim});
    }
    return *this;
}

GetPrizeDialog& GetPrizeDialog::SetOnClaimCallback(std::function<void()> callback)
{
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
    {
        button->onClick.RemoveListener({this, &GetPrizeDialog::CloseAfterClaim});
        button->onClick.AddListener(std::move(callback));
        button->onClick.AddListener({this, &GetPrizeDialog::CloseAfterClaim});
    }
    return *this;
}

void GetPrizeDialog::GrantPrize()
{
    const EQUIPMENT item = PrizeItem(_prizeType);
    if (item == EQUIPMENT::NONE)
    {
        Engine::Log::Warning("[GetPrizeDialog] The prize " + Engine::EnumName(_prizeType) + " grants no item");
        return;
    }
    Utils::EquipmentUtils::Open(item);
}

void GetPrizeDialog::CloseAfterClaim() { Hide(); }
} // namespace Dialogs
