#pragma once
// The sunrise story: one page about the sunrise that ends a night's attack; its first press closes it.
// While it is open the game stands still (time scale 0) and its mini-scene plays on real time; the last page's
// press restores the time scale, destroys the dialog and announces ON_TUTORIAL_DIALOG_HIDDEN (never
// ON_DIALOG_CLOSED).
#include <string>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui
namespace GameTutorial
{
class TutorSunrisePlayableView;
}

namespace Dialogs
{
class DialogTutorSunrise : public Dialog
{
public:
    static constexpr const char* SceneTranslateKey = "TUTOR_SUNRISE_DIALOG_1";
    Engine::Ref<GameTutorial::TutorSunrisePlayableView> _playableViewController;
    Engine::Ref<Engine::Ui::Button> _btnNext;
    Engine::Ref<Engine::Ui::Text> _txtTutor;
    static constexpr int PageCount = 1;

    /// The next button: the next page, or on the last page the close.
    void ChangeScene();

protected:
    void OnBegin() override;

private:
    bool _closed = false;
};
} // namespace Dialogs
