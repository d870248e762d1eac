#pragma once
// The settings: the language (cycled with two arrows), the sound and consent switches, the privacy text, the time
// of the last progress save, the studio's pages and the support mail, and in the attack scene the ways back to
// the map and to a restart of the city. The switches save at once and slide on unscaled time. A level-complete
// dialog opening over it (ON_POPUP_OPEN) closes it.
#include <string>
#include <string_view>

#include "Engine/Object.h"
#include "Scripts/Dialogs/CloseableDialog.h"

class UITrigger;
namespace Engine::Ui
{
class Button;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace Engine::Ui

namespace Dialogs
{
class SettingsDialog : public CloseableDialog
{
public:
    static constexpr std::string_view SoundTerm = "SETTINGS_SOUND";
    static constexpr std::string_view GDPRTerm = "SETTINGS_GDPR";
    static constexpr float SwitchingDuration = 0.15f;
    /// The only scene with the back-to-map and restart buttons.
    static constexpr std::string_view AttackSceneName = "Home";

    Engine::Ref<Engine::Ui::Text> _currentLanguageText;
    Engine::Ref<Engine::Ui::Button> _leftArrow;
    Engine::Ref<Engine::Ui::Button> _rightArrow;
    Engine::Ref<UITrigger> _soundSwitchButton;
    Engine::Ref<Engine::Ui::Slider> _soundSlider;
    Engine::Ref<Engine::Ui::Toggle> _soundToggle;
    Engine::Ref<Engine::Ui::Text> _soundToggleText;
    Engine::Ref<Engine::Ui::Image> _soundToggleBackground;
    Engine::Ref<UITrigger> _gdprSwitchButton;
    Engine::Ref<Engine::Ui::Slider> _gdprSlider;
    Engine::Ref<Engine::Ui::Toggle> _gdprToggle;
    Engine::Ref<Engine::Ui::Text> _gdprToggleText;
    Engine::Ref<Engine::Ui::Image> _gdprToggleBackground;
    Engine::Ref<Engine::Ui::Button> _privacyLink;
    Engine::Ref<Engine::Ui::Text> _lastSaveDateText;
    Engine::Ref<Engine::Ui::Text> _lastSaveTimeText;
    Engine::Ref<Engine::Ui::Button> _groupButton;
    Engine::Ref<Engine::Ui::Button> _socialButton;
    Engine::Ref<Engine::Ui::Button> _photoButton;
    Engine::Ref<Engine::Ui::Button> _videoButton;
    Engine::Ref<Engine::Ui::Button> _mailButton;
    Engine::Ref<Engine::Ui::Button> _btnBackToMap;
    Engine::Ref<Engine::Ui::Button> _btnRestart;

    /// The tap sound, ON_SETTINGS_DIALOG_CLOSED, then the base Hide.
    void Hide() override;

    /// "ON" or "OFF"; nothing calls it.
    static std::string BooleanValueToString(bool value) { return value ? "ON" : "OFF"; }

    // What the controls do (the buttons are bound to these).
    void OnLeftArrowClick();
    void OnRightArrowClick();
    void OnSoundSwitch();
    void OnGDPRSwitch();
    void OnPrivacyLinkClick();
    void OnBackToMapClick();
    void OnRestartClick();
    void OnGroupClick();
    void OnSocialClick();
    void OnPhotoClick();
    void OnVideoClick();
    void OnMailClick();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideFromBus() { Hide(); }
    void PlayTap();
    void RefreshTexts();
    /// Sets slider, toggle and background at once (opening) or slides them over SwitchingDuration.
    static void ShowSwitch(bool isOn, Engine::Ui::Slider* slider, Engine::Ui::Toggle* toggle,
                           Engine::Ui::Image* background, bool animated);
};
} // namespace Dialogs
