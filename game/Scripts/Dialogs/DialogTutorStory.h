#pragma once
// What the four story dialogs share: their pages of text and the close. While one is open the game stands
// still (time scale 0) and its mini-scene plays on real time. The next button turns the page; on the last page
// it restores the time scale, destroys the dialog and announces ON_TUTORIAL_DIALOG_HIDDEN (never
// ON_DIALOG_CLOSED), once however often it is pressed.
#include <string>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui

namespace Dialogs
{
class DialogTutorStory : public Dialog
{
public:
    Engine::Ref<Engine::Ui::Button> _btnNext;
    Engine::Ref<Engine::Ui::Text> _txtTutor;
    /// The page shown, from 0.
    int scene = 0;

    /// The next button: the next page, or on the last page the close.
    void ChangeScene();
    /// The term of a page; empty past the last.
    virtual std::string Page(int index) const = 0;
    virtual int Pages() const = 0;

protected:
    void OnBegin() override;
    /// Starts the mini-scene's first page (views that start themselves do nothing).
    virtual void ShowFirstScene() {}
    /// Moves the mini-scene to a later page (1 and up).
    virtual void ShowScene(int page) { (void)page; }
    /// True when the close is announced before the time scale comes back and the dialog goes.
    virtual bool AnnouncesBeforeClosing() const { return false; }

private:
    void ShowPage(int index);

    bool _closed = false;
};
} // namespace Dialogs
