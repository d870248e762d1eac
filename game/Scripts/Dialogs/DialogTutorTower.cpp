#include "Scripts/Dialogs/DialogTutorTower.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/GameTutorial/TutorTowerPlayableView.h"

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

std::string DialogTutorTower::Page(int index) const
{
    switch (index)
    {
    case 0:
        return scene1TranslateKey;
    case 1:
        return scene2TranslateKey;
    case 2:
        return scene3TranslateKey;
    default:
        return {};
    }
}

void DialogTutorTower::OnBegin()
{
    if (Engine::Ui::Button* next = _btnNext.Get())
        next->onClick.AddListener([this] { ChangeScene(); });
    ShowPage(_txtTutor.Get(), scene1TranslateKey);
    if (auto* view = _playableViewController.Get())
        view->ShowFirstTutorScene();
    Engine::Time::SetTimeScale(0.0f);
}

void DialogTutorTower::ChangeScene()
{
    if (_closed)
        return;
    if (scene + 1 < PageCount)
    {
        ++scene;
        if (scene == 1)
            if (auto* view = _playableViewController.Get())
                view->ShowSecondTutorScene();
        if (scene == 2)
            if (auto* view = _playableViewController.Get())
                view->ShowThirdTutorScene();
        ShowPage(_txtTutor.Get(), Page(scene));
        return;
    }
    _closed = true;
    Engine::Time::SetTimeScale(1.0f);
    Engine::Destroy(&gameObject());
    Messenger::Broadcast(MessengerKeys::ON_TUTORIAL_DIALOG_HIDDEN);
}
} // namespace Dialogs
