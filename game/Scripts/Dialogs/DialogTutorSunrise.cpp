#include "Scripts/Dialogs/DialogTutorSunrise.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/GameTutorial/TutorSunrisePlayableView.h"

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

void DialogTutorSunrise::OnBegin()
{
    if (Engine::Ui::Button* next = _btnNext.Get())
        next->onClick.AddListener([this] { ChangeScene(); });
    ShowPage(_txtTutor.Get(), SceneTranslateKey);
    Engine::Time::SetTimeScale(0.0f);
}

void DialogTutorSunrise::ChangeScene()
{
    if (_closed)
        return;
    _closed = true;
    Engine::Time::SetTimeScale(1.0f);
    Engine::Destroy(&gameObject());
    Messenger::Broadcast(MessengerKeys::ON_TUTORIAL_DIALOG_HIDDEN);
}
} // namespace Dialogs
