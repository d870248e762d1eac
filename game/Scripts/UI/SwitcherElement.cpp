/*
 * Drives one toggle of the bottom menu: its lock icon, background, dot and reaction to a tap. A
 * tap plays a sound, then either passes the toggle to the Switcher for the animated switch or,
 * when the toggle is locked, opens a message dialog. The click listener exists only between
 * OnEnable and OnDisable, and the unlocked sprite is taken from the image at creation.
 */
#include "Scripts/UI/SwitcherElement.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/UI/Switcher.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

std::string SwitcherElement::BuildingTerm(SwitcherElementType type)
{
    switch (type)
    {
    case SwitcherElementType::PLAYER_CUSTOMS:
        return "RoomOfFear";
    case SwitcherElementType::UPGRADES_MAP:
        return "Laboratory";
    case SwitcherElementType::PRISON:
        return "HallOfFame";
    case SwitcherElementType::TASKS:
        return "MansionOfTerror";
    default:
        return {};
    }
}

// The flag changes even without an icon. A dot already on screen is not recomputed here, so call
// SetNotifierActive again after a lock change.
void SwitcherElement::SetIsUnlocked(bool value)
{
    _isUnlocked = value;
    if (auto* icon = _icon.Get())
        icon->SetSprite(value ? _unlockedIcon.name : _lockedIcon.name);
}

void SwitcherElement::SetActive()
{
    if (auto* menu = Switcher::Instance())
        menu->SetActiveToggle(_type);
}

void SwitcherElement::SetBackground(const Engine::SpriteRef& sprite)
{
    if (auto* background = _background.Get())
        background->SetSprite(sprite.name);
}

void SwitcherElement::SetNotifierActive(bool isActive, bool onlyIfUnlocked)
{
    // On a locked toggle, isActive with onlyIfUnlocked gives true && (false || false), so the dot
    // is switched off; without onlyIfUnlocked it shows.
    if (auto* dot = _notifier.Get())
        dot->SetActive(isActive && (!onlyIfUnlocked || _isUnlocked));
}

bool SwitcherElement::IsNotifierShown() const
{
    auto* dot = _notifier.Get();
    return dot && dot->activeSelf();
}

void SwitcherElement::OnCreate()
{
    // The image must still carry its unlocked sprite at this point, because the name read here
    // replaces whatever _unlockedIcon held.
    if (auto* icon = _icon.Get())
        _unlockedIcon.name = icon->sprite();
}

void SwitcherElement::OnBegin()
{
    // The button's interactable flag decides here, not _isUnlocked, which stays as it was.
    if (auto* button = _button.Get(); button && !button->interactable())
        if (auto* icon = _icon.Get())
            icon->SetSprite(_lockedIcon.name);
}

void SwitcherElement::OnEnable()
{
    if (auto* button = _button.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &SwitcherElement::OnClick));
}

void SwitcherElement::OnDisable()
{
    // The delegate has to name the same object and method as the one added in OnEnable to match
    // it.
    if (auto* button = _button.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &SwitcherElement::OnClick));
}

void SwitcherElement::OnClick()
{
    GlobalMap::GlobalMapServices::PlaySound(transform(), SoundType::TAP_SIMPLE, 0.85f);
    Switcher* menu = Switcher::Instance();
    if (_isUnlocked)
    {
        if (menu)
            menu->FullTransition(*this);
    }
    else if (auto* dialogs = GlobalMap::GlobalMapServices::Dialogs())
    {
        const std::string term = BuildingTerm(_type);
        // GLOBALMAP, for example, has no building term, so an empty name is passed on instead of
        // translating an empty key.
        const std::string building = term.empty() ? std::string() : Engine::Localization::Translate(term);
        Engine::GameObject* parent = menu && menu->Canvas() ? &menu->Canvas()->gameObject() : nullptr;
        if (auto* dialog = dialogs->ShowMessageDialog(
                Engine::Localization::Translate(ClosedTerm),
                CodeBase::ApplicationLibrary::Utils::TextUtils::GetSafeTermTranslation(OpenXCityTerm, building),
                parent))
            if (const Engine::SpriteRef* lock = UISpriteContainer::GetDialogTopIcon(DialogTopIcon::LOCK))
                dialog->SetTopIcon(*lock);
    }
    // Sent for locked and unlocked toggles alike, after the switch or the dialog has been
    // requested, and also when there is no menu.
    Messenger::Broadcast(MessengerKeys::ON_SWITCHER_TOGGLE_CLICK);
}
