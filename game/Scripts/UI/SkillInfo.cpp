/*
 * Presents one skill as a locked or open tile and answers a tap with the matching dialog. OnCreate
 * settles the lock through SetSkillInfo, which switches the images and then refreshes the texts.
 * The enabled flag of the lock image is the tile's only record of that state: IsLocked reads it
 * back for both the texts and the tap, so the image has to be switched before either is used.
 */
#include "Scripts/UI/SkillInfo.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutRebuilder.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/SkillUpgradeDialog.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// Guards the calls for damage and price. UpdateFields and ShowInfo treat a skill outside this set
// as locked, whatever the lock image says.
bool SkillInfo::HasUpgrades(SKILLS skill)
{
    return skill == SKILLS::FOG || skill == SKILLS::SPOOKY_PARTY || skill == SKILLS::HAND;
}

std::string SkillInfo::GetSafeTermTranslation(const std::string& localizeKey, const std::string& substring)
{
    return CodeBase::ApplicationLibrary::Utils::TextUtils::GetSafeTermTranslation(localizeKey, substring);
}

void SkillInfo::OnCreate()
{
    if (!HasUpgrades(_skill))
    {
        // The damage of another skill cannot be asked for: the tile stays locked.
        Engine::Log::Error("[SkillInfo] " + gameObject().name() + ": skill " + Engine::EnumName(_skill) +
                           " has no upgrades (FOG, SPOOKY_PARTY or HAND); the tile shows locked");
        SetSkillInfo(true, 0.0f);
        return;
    }
    // The 0 never reaches the screen: SetSkillInfo ignores its damage argument, and UpdateFields
    // asks SkillUtils for the value.
    SetSkillInfo(!Utils::SkillUtils::CheckSkillAvailability(_skill), 0.0f);
}

void SkillInfo::OnBegin()
{
    // OnCreate may have changed the price text, so the layout is rebuilt at once and does not wait
    // for a later layout pass.
    if (auto* rect = RectTransformTextPrice.Get())
        Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void SkillInfo::OnEnable()
{
    if (auto* button = _infoButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &SkillInfo::ShowInfo));
}

void SkillInfo::OnDisable()
{
    if (auto* button = _infoButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &SkillInfo::ShowInfo));
}

bool SkillInfo::IsLocked() const
{
    auto* lock = _lock.Get();
    // A tile without a lock image counts as open, even after SetSkillInfo(true, ...).
    return lock && lock->enabled();
}

void SkillInfo::SetSkillInfo(bool isLocked, float damage)
{
    (void)damage;
    if (auto* parent = _damageParent.Get())
        parent->SetActive(!isLocked);
    if (auto* image = _availableImage.Get())
        image->SetEnabled(!isLocked);
    if (auto* image = _lock.Get())
        image->SetEnabled(isLocked);
    if (auto* image = _unavailableImage.Get())
        image->SetEnabled(isLocked);
    // Must follow the switch of the lock image, because IsLocked() reads it; any earlier, the
    // texts would match the previous state.
    UpdateFields();
    // Only the skill and the scene are checked, so a locked tile sends the message too.
    if (_skill == SKILLS::SPOOKY_PARTY && Core::Context::SceneManager::CurrentScene() == SCENES_TYPE::HOME)
        DelayedSpookyPartyAvailability();
}

void SkillInfo::UpdateFields()
{
    auto* damage = _damageField.Get();
    auto* price = _priceField.Get();
    if (IsLocked() || !HasUpgrades(_skill))
    {
        // Old texts are emptied so that a tile that becomes locked does not keep showing its last
        // numbers.
        if (damage)
            damage->SetText("");
        if (price)
            price->SetText("");
        return;
    }
    if (damage)
    {
        const double value = Utils::SkillUtils::GetSkillDamage(_skill);
        // HAND's value is a fraction and is shown as a percentage: 0.25 is multiplied to 25 and
        // followed by " %". The other skills show the value as it is.
        damage->SetText(_skill == SKILLS::HAND ? Engine::Format::ToString(value * 100.0) + " %"
                                               : Engine::Format::ToString(value));
    }
    if (price)
        price->SetText(Engine::Format::ToString(Utils::SkillUtils::GetSkillUpgradePrice(_skill)));
}

void SkillInfo::ShowInfo()
{
    if (auto* dialogs = Dialogs::CanvasDialogsController::DialogsContainer())
    {
        if (IsLocked() || !HasUpgrades(_skill))
        {
            // The message names the city in LockedCity, which is put into the translated text. It
            // still opens, without a top icon, when the sprite container has no LOCK entry.
            if (auto* message = dialogs->ShowMessageDialog(Engine::Localization::Translate(ClosedTerm),
                                                           GetSafeTermTranslation(OpenXCityTerm, LockedCity)))
                if (const Engine::SpriteRef* lock = UISpriteContainer::GetDialogTopIcon(DialogTopIcon::LOCK))
                    message->SetTopIcon(*lock);
        }
        else if (auto* dialog = dialogs->ShowSkillUpgradeDialog(_skill))
        {
            // The upgrade dialog gets the sprite the tile is showing, so both carry the same
            // picture.
            if (auto* image = _availableImage.Get())
                dialog->SetIcon({image->sprite()});
        }
    }
    // Stands outside the dialog branch, so a tap is heard even when no dialog container is there.
    Dialogs::PlayUiSound(transform(), SoundType::TAP_SIMPLE);
}

// Broadcasts within the same call, without a wait, and passes this tile's object so that listeners
// can find it.
void SkillInfo::DelayedSpookyPartyAvailability()
{
    Bundle bundle;
    bundle.Set(BundleKeys::GAME_OBJECT, Engine::Ref<Engine::GameObject>(&gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_SPOOKY_SKILL_UPGRADE_AVAILABLE, bundle);
}
