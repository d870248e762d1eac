/*
 * Steps through the pages a subclass supplies: OnBegin wires the next button and shows page 0, and
 * each press enters ChangeScene, which moves the view and then the text.
 */
#include "Scripts/Dialogs/DialogTutorStory.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void DialogTutorStory::ShowPage(int index)
{
    if (Engine::Ui::Text* text = _txtTutor.Get())
        text->SetText(Engine::Localization::Translate(Page(index)));
}

void DialogTutorStory::OnBegin()
{
    if (Engine::Ui::Button* next = _btnNext.Get())
        next->onClick.AddListener([this] { ChangeScene(); });
    ShowPage(0);
    ShowFirstScene();
    Engine::Time::SetTimeScale(0.0f);
}

void DialogTutorStory::ChangeScene()
{
    if (_closed)
        return;
    // With two pages, scene 0 moves on to 1; at scene 1 the test 1 + 1 < 2 fails and the dialog
    // closes.
    if (scene + 1 < Pages())
    {
        ++scene;
        ShowScene(scene);
        ShowPage(scene);
        return;
    }
    _closed = true;
    // Kept in a local so that the check after Destroy needs no virtual call on this object.
    const bool announceFirst = AnnouncesBeforeClosing();
    if (announceFirst)
        Messenger::Broadcast(MessengerKeys::ON_TUTORIAL_DIALOG_HIDDEN);
    Engine::Time::SetTimeScale(1.0f);
    Engine::Destroy(&gameObject());
    if (!announceFirst)
        Messenger::Broadcast(MessengerKeys::ON_TUTORIAL_DIALOG_HIDDEN);
}
} // namespace Dialogs
