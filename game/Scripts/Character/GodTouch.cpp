/*
 * Runs the tutorial hand's automatic presses of the x2 button from two booster messages. One
 * message places and shows the hand and starts a repeating click, and the other hides the hand and
 * stops the click. OnBegin picks the matching state once, because the booster may already be
 * running by then. The button's normal sprite is remembered at creation, so each press can swap it
 * and put it back shortly after.
 */
#include "Scripts/Character/GodTouch.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorScreenAnchor.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
Engine::Ui::Image* ButtonImage(Engine::Ui::Button* button)
{
    return button ? button->GetComponent<Engine::Ui::Image>() : nullptr;
}
} // namespace

void GodTouch::SetHand(GameTutorial::TutorHand* hand) { _hand = hand; }

void GodTouch::OnCreate()
{
    if (auto* image = ButtonImage(_x2Button.Get()))
        _sourceSprite = image->sprite();
}

void GodTouch::OnEnable() { Listen(true); }
void GodTouch::OnDisable() { Listen(false); }

void GodTouch::Listen(bool listen)
{
    // Adding or removing happens only on a change of state, so a repeated call neither registers
    // the handlers twice nor removes them twice.
    if (listen == _listening)
        return;
    _listening = listen;
    const Messenger::BroadcastHandler executed(this, &GodTouch::OnExecuted);
    const Messenger::BroadcastHandler finished(this, &GodTouch::OnFinished);
    if (listen)
    {
        Messenger::AddListener(MessengerKeys::ON_MULTISHOTS_BOOSTER_EXECUTED, executed);
        Messenger::AddListener(MessengerKeys::ON_MULTISHOTS_BOOSTER_FINISHED, finished);
    }
    else
    {
        Messenger::RemoveListener(MessengerKeys::ON_MULTISHOTS_BOOSTER_EXECUTED, executed);
        Messenger::RemoveListener(MessengerKeys::ON_MULTISHOTS_BOOSTER_FINISHED, finished);
    }
}

void GodTouch::OnBegin()
{
    // The hand target is looked up once, below the button. Without it OnExecuted still shows the
    // hand, but leaves it where it is.
    if (auto* button = _x2Button.Get())
        if (auto* target = FindTarget(button->transform()))
            _handTarget = &target->gameObject();
    if (BoostersManager::IsBoosterActive(BoosterType::MULTISHOTS))
        OnExecuted();
    else
        OnFinished();
}

Engine::Transform* GodTouch::FindTarget(Engine::Transform& root)
{
    if (auto* found = root.gameObject().Find(HandTarget))
        return &found->transform();
    Engine::Log::Error("[Tutor] Object with name \"" + std::string(HandTarget) + "\" not found in \"" +
                       root.gameObject().name() + "\" children");
    return nullptr;
}

void GodTouch::OnExecuted()
{
    if (auto* hand = _hand.Get())
    {
        hand->gameObject().SetActive(true);
        // The hand draws on a screen canvas of its own; its anchor keeps the fingertip over the target.
        if (auto* target = _handTarget.Get())
        {
            if (auto* anchor = hand->GetComponent<GameTutorial::TutorScreenAnchor>())
                anchor->Follow(*target);
            else
                hand->transform().SetPosition(target->transform().position());
        }
        hand->Show();
    }
    // A second executed message restarts the clicks instead of adding another timer beside the
    // first.
    Cancel("DoClick");
    // The first press waits a third of the period: at a rate of 1 s the presses come about 0.33 s,
    // 1.33 s and 2.33 s after the message.
    ScheduleRepeating("DoClick", _clicksRate / 3.0f, _clicksRate, [this] { DoClick(); });
}

void GodTouch::OnFinished()
{
    if (auto* hand = _hand.Get())
        hand->gameObject().SetActive(false);
    Cancel("DoClick");
}

void GodTouch::DoClick()
{
    auto* button = _x2Button.Get();
    // A button that can't be pressed now only loses this press; the repeating timer goes on and
    // tries again next period.
    if (!button || !button->IsInteractable())
        return;
    if (auto* image = ButtonImage(button); image && !_pressedSprite.empty())
        image->SetSprite(_pressedSprite);
    button->Click();
    // This runs under its own name, so the Cancel of DoClick in OnFinished leaves it pending and
    // the normal sprite still comes back.
    Schedule("ReturnSourceSprite", 0.1f, [this] { ReturnSourceSprite(); });
}

void GodTouch::ReturnSourceSprite()
{
    if (auto* image = ButtonImage(_x2Button.Get()); image && !_sourceSprite.empty())
        image->SetSprite(_sourceSprite);
}
