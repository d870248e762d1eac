/*
 * Runs the life of one modal window, from the broadcast at creation through Show to Hide, which
 * ends by destroying the window's object. The _visible flag keeps Show from running twice, and the
 * shown and hidden events let an outside tracker follow the window. The animated variants only run
 * tweens and then the caller's callback; they raise no event and leave _visible alone, so closing
 * still takes a call to Hide.
 */
#include "ApplicationLibrary/Dialogs/Dialog.h"

#include <exception>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogPayload.h"
#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Tags.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void Dialog::OnCreate() { Messenger::Broadcast(MessengerKeys::ON_DIALOG_OPENED); }

Dialog& Dialog::AddHiddenHandler(DialogHiddenHandler handler)
{
    OnDialogHidden.Add(std::move(handler));
    return *this;
}

Dialog& Dialog::RemoveHiddenHandler(const DialogHiddenHandler& handler)
{
    OnDialogHidden.Remove(handler);
    return *this;
}

Dialog& Dialog::AddShownHandler(DialogShownHandler handler)
{
    OnDialogShown.Add(std::move(handler));
    return *this;
}

Dialog& Dialog::RemoveShownHandler(const DialogShownHandler& handler)
{
    OnDialogShown.Remove(handler);
    return *this;
}

Dialog& Dialog::AppendDialogPayload(std::shared_ptr<DialogPayload> payload)
{
    dialogPayload = std::move(payload);
    return *this;
}

void Dialog::Show(Engine::TemplateRef handle, Engine::GameObject* parentTransform, bool ignoreAnimation,
                  const std::string& className, Engine::GameObject* callingObject)
{
    (void)ignoreAnimation;
    (void)className;
    if (_visible)
        return;
    // Handle and caller are stored before OnDialogShown is raised, so its handlers can already
    // read them.
    dialogHandle = std::move(handle);
    CallingObject = callingObject;
    gameObject().SetActive(true);
    gameObject().SetParent(parentTransform, true);
    _visible = true;
    // Raised once the object is active and parented, but before the position reset, the fade and
    // InitializeDialog, so handlers get a dialog that is not fully set up.
    OnDialogShown(gameObject());
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (_fadeIn && CanvasGroup)
        Engine::Tweens::Fade(*CanvasGroup, 1.0f, 0.3f);
    InitializeDialog();
}

void Dialog::Hide()
{
    _visible = false;
    try
    {
        // Handlers run first, while the object is still active and not yet destroyed, since they
        // receive a reference to it.
        OnDialogHidden(gameObject());
        MasksSetup(true);
        gameObject().SetActive(false);
        Engine::Destroy(&gameObject());
        Messenger::Broadcast(MessengerKeys::ON_DIALOG_CLOSED);
    }
    catch (const std::exception&)
    {
        Engine::Log::Error("<color=red>Hide exception</color>");
    }
}

void Dialog::UpdateMasks(bool visible)
{
    // The old list is dropped first so that a repeated call does not collect masks twice. Without
    // a scene the list stays empty and MasksSetup changes nothing. Hide later switches on the
    // objects collected here.
    _masks.clear();
    if (Engine::Scene* scene = gameObject().scene())
        for (Engine::GameObject* mask : scene->FindObjectsWithTag(Assets::Scripts::Tags::Mask))
            _masks.emplace_back(mask);
    MasksSetup(visible);
}

void Dialog::MasksSetup(bool visible)
{
    for (const auto& mask : _masks)
        if (Engine::GameObject* object = mask.Get())
            object->SetActive(visible);
}

// With a HideArea the dimming runs from 0.2 to 0.4, while the scaling ends at 0.3, so the callback
// comes before the background is fully dimmed.
void Dialog::ShowAnimated(std::function<void()> onShowAnimationComplete)
{
    if (HideArea)
        Engine::Tweens::Fade(*HideArea, 0.6f, 0.2f).SetDelay(0.2f);
    Engine::Tweens::Scale(transform(), {1.0f, 1.0f, 1.0f}, 0.3f)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([done = std::move(onShowAnimationComplete)] {
            // Calling an empty std::function throws, so a caller that passes no callback is caught
            // here.
            if (done)
                done();
        });
    if (CallingObject)
        Engine::Tweens::Move(transform(), {0.0f, 0.0f, 0.0f}, 0.3f).SetEase(Engine::Ease::Linear);
    else
        transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// The background clears during the first 0.1, then the scaling runs from 0.1 to 0.4 and the
// callback follows.
void Dialog::HideAnimated(std::function<void()> onHideAnimationComplete)
{
    if (HideArea)
        Engine::Tweens::Fade(*HideArea, 0.0f, 0.1f);
    Engine::Tweens::Scale(transform(), {0.0f, 0.0f, 0.0f}, 0.3f)
        .SetDelay(0.1f)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([done = std::move(onHideAnimationComplete)] {
            if (done)
                done();
        });
    // The move has the same delay and length as the scaling, so both end together at 0.4.
    if (CallingObject)
        Engine::Tweens::Move(transform(), parentVector, 0.3f).SetDelay(0.1f).SetEase(Engine::Ease::Linear);
}
