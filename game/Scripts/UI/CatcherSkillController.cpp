/*
 * Runs a button through a loop of ready, tapped and refilling. SetAvailable(false) starts a fill
 * tween whose completion calls SetAvailable(true), and a tap starts the round again. OnBegin
 * enters the loop at the refill, or switches the whole object off when no catcher is equipped.
 */
#include "Scripts/UI/CatcherSkillController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Utils/EquipmentUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void CatcherSkillController::OnBegin()
{
    if (Utils::EquipmentUtils::IsCatherEquipped())
        SetAvailable(false);
    else
        gameObject().SetActive(false);
}

void CatcherSkillController::OnEnable()
{
    if (auto* button = _activationButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &CatcherSkillController::OnTap));
}

void CatcherSkillController::OnDisable()
{
    if (auto* button = _activationButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &CatcherSkillController::OnTap));
}

void CatcherSkillController::OnDestroy() { _fill.Kill(); }

void CatcherSkillController::OnTap()
{
    // Locks the button before the broadcast, so listeners already see IsAvailable() as false.
    SetAvailable(false);
    Messenger::Broadcast(MessengerKeys::ON_CATCHER_BUTTON_USED);
}

void CatcherSkillController::SetAvailable(bool available)
{
    _available = available;
    if (auto* icon = _iconImage.Get())
        icon->SetSprite(available ? _availableIconSprite.name : _unavailableIconSprite.name);
    if (auto* button = _activationButton.Get())
        button->SetInteractable(available);
    if (auto* spinner = _spinner.Get())
        spinner->SetActive(available);
    if (available)
        return;
    auto* fill = _fillImage.Get();
    if (!fill)
        return;
    // An earlier refill has to stop first, or two tweens would write the same fill amount and the
    // older one could make the button ready too early.
    _fill.Kill();
    fill->SetFillAmount(0.0f);
    Engine::Ref<CatcherSkillController> self(this);
    _fill = Engine::Tweens::FillAmount(*fill, 1.0f, _cooldown).SetEase(Engine::Ease::Linear).OnComplete([self] {
        if (auto* controller = self.Get())
            controller->SetAvailable(true);
    });
}
