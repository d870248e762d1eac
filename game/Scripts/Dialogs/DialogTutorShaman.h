#pragma once
// The shamans story: two pages about the shamans who shoot at the sun.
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
class TutorShamanPlayableView;
}

namespace Dialogs
{
class DialogTutorShaman : public Dialog
{
public:
    static constexpr const char* SceneTranslateKey1 = "TUTOR_SHAMAN_DIALOG_1";
    static constexpr const char* SceneTranslateKey2 = "TUTOR_SHAMAN_DIALOG_2";
    Engine::Ref<GameTutorial::TutorShamanPlayableView> _playableViewController;
    Engine::Ref<Engine::Ui::Button> _btnNext;
    Engine::Ref<Engine::Ui::Text> _txtTutor;
    /// The page shown, from 0.
    int scene = 0;
    static constexpr int PageCount = 2;

    /// The next button: the next page, or on the last page the close.
    void ChangeScene();
    /// The term of a page.
    std::string Page(int index) const;

protected:
    void OnBegin() override;

private:
    bool _closed = false;
};
} // namespace Dialogs
