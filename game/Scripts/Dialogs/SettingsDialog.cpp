/*
 * Connects the settings controls to SettingsUtils, which supplies the language, the state of both
 * switches, the last save time and the outside pages. OnCreate fills the texts and switches,
 * OnBegin binds the buttons, and OnEnable and OnDisable attach and detach the switch triggers and
 * the bus listener. A language or switch handler changes the setting first and redraws from it
 * afterwards, so the dialog keeps no copy of its own that could drift. Each control reference is
 * tested before use, so a template may leave a control out.
 */
#include "Scripts/Dialogs/SettingsDialog.h"

#include <cctype>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/UI_Button/UITrigger.h"
#include "Engine/Application.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/SCENES_TYPE.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "UserConsentManager/UserConsentManager.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::SettingsUtils;

namespace
{
// Works byte by byte, which suits plain ASCII language codes: "en" becomes "EN". The cast to
// unsigned char is needed because toupper is undefined for negative char values.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Compares the active scene by name; with no active scene the answer is false, so the scene-only
// buttons stay hidden.
bool InAttackScene()
{
    const auto* scene = Engine::Application::Current().scenes().activeScene();
    return scene && scene->name() == SettingsDialog::AttackSceneName;
}

// Adds a listener and nothing here takes it off again, so the calls belong in OnCreate and
// OnBegin. In OnEnable, every reopening would add another listener and one press would run the
// handler several times.
template <class T> void Bind(const Engine::Ref<Engine::Ui::Button>& button, T* dialog, void (T::*method)())
{
    if (auto* target = button.Get())
        target->onClick.AddListener({dialog, method});
}
} // namespace

void SettingsDialog::OnCreate()
{
    CloseableDialog::OnCreate();
    RefreshTexts();
    // Not animated, so the switches open already in their saved positions instead of sliding
    // there.
    ShowSwitch(SettingsUtils::SoundIsOn(), _soundSlider.Get(), _soundToggle.Get(), _soundToggleBackground.Get(), false);
    ShowSwitch(SettingsUtils::GDPRIsOn(), _gdprSlider.Get(), _gdprToggle.Get(), _gdprToggleBackground.Get(), false);
    // Read once, so that the date and the time shown come from the same save.
    const Engine::DateTime saved = SettingsUtils::LastProgressSave().DateAndTime;
    // The date uses the invariant culture and looks the same whatever the device's region; the
    // time below follows the current culture.
    if (auto* text = _lastSaveDateText.Get())
        text->SetText(Engine::Format::ToString(saved, "d", Engine::Culture::Invariant()));
    if (auto* text = _lastSaveTimeText.Get())
        text->SetText(Engine::Format::ToString(saved, "t", Engine::Format::CurrentCulture()));
    Bind(_privacyLink, this, &SettingsDialog::OnPrivacyLinkClick);
    Messenger::Broadcast(MessengerKeys::ON_SETTINGS_DIALOG_OPENED);
}

void SettingsDialog::OnBegin()
{
    Bind(_leftArrow, this, &SettingsDialog::OnLeftArrowClick);
    Bind(_rightArrow, this, &SettingsDialog::OnRightArrowClick);
    Bind(_btnBackToMap, this, &SettingsDialog::OnBackToMapClick);
    Bind(_groupButton, this, &SettingsDialog::OnGroupClick);
    Bind(_socialButton, this, &SettingsDialog::OnSocialClick);
    Bind(_photoButton, this, &SettingsDialog::OnPhotoClick);
    Bind(_videoButton, this, &SettingsDialog::OnVideoClick);
    Bind(_mailButton, this, &SettingsDialog::OnMailClick);
    Bind(_btnRestart, this, &SettingsDialog::OnRestartClick);
    // Outside the attack scene both buttons are hidden as whole objects. Their handlers stay bound
    // but can't be pressed.
    if (!InAttackScene())
    {
        if (auto* button = _btnBackToMap.Get())
            button->gameObject().SetActive(false);
        if (auto* button = _btnRestart.Get())
            button->gameObject().SetActive(false);
    }
}

void SettingsDialog::OnEnable()
{
    CloseableDialog::OnEnable();
    // The lambda captures this, so OnDisable must clear it; otherwise the trigger would keep
    // calling a dialog that is disabled or gone.
    if (auto* trigger = _soundSwitchButton.Get())
        trigger->SetPointerDownAction([this] { OnSoundSwitch(); });
    if (auto* trigger = _gdprSwitchButton.Get())
        trigger->SetPointerDownAction([this] { OnGDPRSwitch(); });
    // HideFromBus goes through Hide, so a close caused by the popup also plays the tap and sends
    // ON_SETTINGS_DIALOG_CLOSED.
    Messenger::AddListener(MessengerKeys::ON_POPUP_OPEN,
                           Messenger::BroadcastHandler(this, &SettingsDialog::HideFromBus));
}

void SettingsDialog::OnDisable()
{
    CloseableDialog::OnDisable();
    if (auto* trigger = _soundSwitchButton.Get())
        trigger->SetPointerDownAction(nullptr);
    if (auto* trigger = _gdprSwitchButton.Get())
        trigger->SetPointerDownAction(nullptr);
    // The handler is built again from the same object and method as in OnEnable; both must stay
    // identical for the removal to find it.
    Messenger::RemoveListener(MessengerKeys::ON_POPUP_OPEN,
                              Messenger::BroadcastHandler(this, &SettingsDialog::HideFromBus));
}

void SettingsDialog::Hide()
{
    PlayTap();
    // Sent before the base Hide, so listeners hear of the closing before the base class starts it.
    Messenger::Broadcast(MessengerKeys::ON_SETTINGS_DIALOG_CLOSED);
    CloseableDialog::Hide();
}

void SettingsDialog::PlayTap() { PlayUiSound(transform(), SoundType::TAP_SIMPLE); }

// Sets every text here that depends on the language, which is why both arrow handlers call it
// after changing the language. A new translated label has to be added here too.
void SettingsDialog::RefreshTexts()
{
    if (auto* text = _currentLanguageText.Get())
        text->SetText(Upper(SettingsUtils::GetCurrentLanguageCode()));
    if (auto* text = _soundToggleText.Get())
        text->SetText(Engine::Localization::Translate(SoundTerm));
    if (auto* text = _gdprToggleText.Get())
        text->SetText(Engine::Localization::Translate(GDPRTerm));
}

void SettingsDialog::ShowSwitch(bool isOn, Engine::Ui::Slider* slider, Engine::Ui::Toggle* toggle,
                                Engine::Ui::Image* background, bool animated)
{
    const float value = isOn ? 1.0f : 0.0f;
    // The background is the "off" look: on gives slider 1 and alpha 0, off gives slider 0 and
    // alpha 1.
    const float alpha = isOn ? 0.0f : 1.0f;
    // Set without notifying, so that redrawing can't set off the toggle's own listeners. The
    // toggle flips at once even when the rest is animated.
    if (toggle)
        toggle->SetIsOnWithoutNotify(isOn);
    if (!animated)
    {
        if (slider)
            slider->SetValueWithoutNotify(value);
        if (background)
            background->SetAlpha(alpha);
        return;
    }
    // Unscaled time keeps the slide running while the game's time scale is zero, for example
    // during a pause.
    if (slider)
        Engine::Tweens::SliderValue(*slider, value, SwitchingDuration).SetUpdate(Engine::TweenUpdate::Unscaled);
    if (background)
        Engine::Tweens::Fade(*background, alpha, SwitchingDuration).SetUpdate(Engine::TweenUpdate::Unscaled);
}

void SettingsDialog::OnLeftArrowClick()
{
    PlayTap();
    // The language must change before RefreshTexts, which reads the current code and translations.
    SettingsUtils::ApplyPreviousLanguage();
    RefreshTexts();
}

void SettingsDialog::OnRightArrowClick()
{
    PlayTap();
    SettingsUtils::ApplyNextLanguage();
    RefreshTexts();
}

void SettingsDialog::OnSoundSwitch()
{
    PlayTap();
    // The new state is written first and then read back for ShowSwitch, so the control shows what
    // the setting really holds, not what the press asked for.
    SettingsUtils::SetSoundIsOn(!SettingsUtils::SoundIsOn());
    ShowSwitch(SettingsUtils::SoundIsOn(), _soundSlider.Get(), _soundToggle.Get(), _soundToggleBackground.Get(), true);
}

void SettingsDialog::OnGDPRSwitch()
{
    PlayTap();
    SettingsUtils::SetGDPRIsOn(!SettingsUtils::GDPRIsOn());
    ShowSwitch(SettingsUtils::GDPRIsOn(), _gdprSlider.Get(), _gdprToggle.Get(), _gdprToggleBackground.Get(), true);
}

void SettingsDialog::OnPrivacyLinkClick()
{
    PlayTap();
    Engine::Log::Info("ShowPrivacyAndPolicyDialog");
    UserConsentManager::UserConsentManager::Instance().ShowGdprWithoutConsent();
}

void SettingsDialog::OnBackToMapClick()
{
    PlayTap();
    // The city's destroy time, building states and day clock are reset before the map loads, so
    // the attack left behind doesn't carry over.
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(0);
    Utils::CitiesUtils::ClearBuildingsStates();
    if (auto* clock = TimesOfDayController::Instance())
        clock->Clear();
    if (auto* scene = SceneController::instance.Get())
        scene->ShowLoading();
    PlayTap();
    // Money is saved before the scene change is requested, so that the map starts from the current
    // amount.
    Utils::ResourcesUtils::SaveMoneyData();
    Core::Context::SceneManager::LoadScene(SCENES_TYPE::GLOBAL_MAP);
}

void SettingsDialog::OnRestartClick()
{
    PlayTap();
    // Only the loading cover depends on the scene; the restart below runs in any case.
    if (InAttackScene())
        if (auto* scene = SceneController::instance.Get())
            scene->ShowLoading();
    Utils::CitiesUtils::RestartCityAndReopenScene();
}

void SettingsDialog::OnGroupClick()
{
    PlayTap();
    SettingsUtils::OpenGroupPage();
}

void SettingsDialog::OnSocialClick()
{
    PlayTap();
    SettingsUtils::OpenSocialPage();
}

void SettingsDialog::OnPhotoClick()
{
    PlayTap();
    SettingsUtils::OpenPhotoProfile();
}

void SettingsDialog::OnVideoClick()
{
    PlayTap();
    SettingsUtils::OpenVideoChannel();
}

void SettingsDialog::OnMailClick()
{
    PlayTap();
    SettingsUtils::SendEmail();
}
} // namespace Dialogs
