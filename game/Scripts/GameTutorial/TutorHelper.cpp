/*
 * Shows a translated hint and records in the session state that it exists. Creation raises the
 * flag; Initialize then subscribes to the event whose broadcast destroys the object. The disable
 * and destroy callbacks undo the subscription and the flag.
 */
#include "Scripts/GameTutorial/TutorHelper.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/GameState.h"

namespace GameTutorial
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

TutorHelper::State& TutorHelper::Own() { return Core::State().tutorHelper; }

bool TutorHelper::IsHelperActive() { return Core::HasState() && Own().IsHelperActive; }

void TutorHelper::OnCreate()
{
    if (Core::HasState())
        Own().IsHelperActive = true;
}

void TutorHelper::Initialize(MessengerKeys removeHelperEvent, const std::string& descriptionTerm)
{
    _removeHelperEvent = removeHelperEvent;
    // OnDisable names the same object and method again, so that the removal matches this handler.
    Messenger::AddListener(removeHelperEvent, Messenger::BroadcastHandler(this, &TutorHelper::RemoveHelper));
    _listening = true;
    if (Engine::Ui::Text* text = _helpDescriptionText.Get())
        text->SetText(Engine::Localization::Translate(descriptionTerm));
}

void TutorHelper::RemoveHelper() { Engine::Destroy(&gameObject()); }

void TutorHelper::OnDisable()
{
    if (_listening)
        Messenger::RemoveListener(_removeHelperEvent, Messenger::BroadcastHandler(this, &TutorHelper::RemoveHelper));
    _listening = false;
}

void TutorHelper::OnDestroy()
{
    // The session may already be gone when the object is torn down, so its state is touched only
    // if it exists.
    if (Core::HasState())
        Own().IsHelperActive = false;
}
} // namespace GameTutorial
