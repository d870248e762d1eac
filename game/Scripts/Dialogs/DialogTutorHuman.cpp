#include "Scripts/Dialogs/DialogTutorHuman.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/GameTutorial/TutorHumanPlayableView.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
void ShowPage(Engine::Ui::Text* text, const std::string& term)
{
    if (text)
        text->SetText(Engine::Localization::Translate(term));
}
} // namespace

std::string DialogTutorHuman::Page(int index) const
{
    switch (index)
    {
    case 0:
        return scene1TranslateKey;
    case 1:
        return scene2TranslateKey;
    default:
        return {};
    }
}

void DialogTutorHuman::OnBegin()
{
    if (Engine::Ui::Button* next = _btnNext.Get())
        next->onClick.AddListener([this] { ChangeScene(); });
    ShowPage(_txtTutor.Get(), scene1TranslateKey);
    Engine::Time::SetTimeScale(0.0f);
}

void DialogTutorHuman::ChangeScene()
{
    if (_closed)
        return;
    if (scene + 1 < PageCount)
    {
        ++scene;
        if (scene == 1)
            if (auto* view = _playableViewController.Get())
                view->SetDefaultStateScene2();
        ShowPage(_txtTutor.Get(), Page(scene));
        return;
    }
    _closed = true;
    Engine::Time::SetTimeScale(1.0f);
    Engine::Destroy(&gameObject());
    Messenger::Broadcast(MessengerKeys::ON_TUTORIAL_DIALOG_HIDDEN);
}
} // namespace Dialogs
