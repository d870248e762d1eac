/*
 * Keeps one skill button in step with its stored cooldown deadline and starts the skill on a
 * click. RefreshCurrentView compares the deadline with the clock and puts the button into the
 * ready or the loading state. Loading runs a fill tween and a once-a-second countdown side by
 * side, and the tween's completion makes the button ready again. The flag _isBtnActive decides
 * whether a click is accepted and whether the ring may turn. A click starts the new cooldown
 * first, then launches the effect and reports the use.
 */
#include "Scripts/Character/Skills/UISkillsController.h"

#include <stdexcept>
#include <string>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::SkillUtils;

void UISkillsController::SetParts(const Parts& parts)
{
    _skill = parts.skill;
    _btnSkill = parts.button;
    _imageFill = parts.fill;
    _txtDmg = parts.damageText;
    _btnRingDecor = parts.ring;
    _restTimeText = parts.restTimeText;
}

void UISkillsController::OnBegin()
{
    // Initialising comes first because it can move the stored deadline, which the refresh at the
    // end reads.
    InitializeSkills();
    // The _bound flag keeps the click handler from being added a second time if this runs again.
    if (auto* button = _btnSkill.Get(); button && !_bound)
    {
        button->onClick.AddListener(Engine::Delegate<void()>(this, &UISkillsController::ActivateSkill));
        _bound = true;
    }
    RefreshCurrentView();
}

void UISkillsController::OnAppFocus(bool focused)
{
    (void)focused;
    // A focus change can arrive before OnBegin, when the button has not been initialised yet, so
    // it is ignored until then.
    if (HasBegun())
        RefreshCurrentView();
}

void UISkillsController::OnDestroy() { StopTweens(); }

void UISkillsController::InitializeSkills()
{
    // The object is switched on or off before activeInHierarchy is read below, so that test
    // already reflects whether the skill is available.
    gameObject().SetActive(SkillUtils::CheckSkillAvailability(_skill));
    _cooldown = static_cast<float>(SkillUtils::GetSkillMaxTimeCooldownSeconds(_skill) * Engine::TicksPerSecond);
    // While the tutorial's USE_SKILL step is still open, a visible button skips the cooldown
    // refresh and is shown as ready, which also queues the reloaded message.
    if (GameTutorial::TutorialController::IsStepCompleted(GameTutorial::TutorialStepName::USE_SKILL) ||
        !gameObject().activeInHierarchy())
        SkillUtils::SkillCooldownRefresh(_skill);
    else
        ShowSkillAvailable();
}

void UISkillsController::SetRestText(const char* text)
{
    if (auto* label = _restTimeText.Get())
        label->SetText(text);
}

void UISkillsController::StopTweens()
{
    if (auto* fill = _imageFill.Get())
    {
        // Tweens are registered per target, so the image and its transform have to be killed
        // separately.
        Engine::Tweens::Kill(*fill);
        Engine::Tweens::Kill(fill->transform());
    }
    if (auto* ring = _btnRingDecor.Get())
        Engine::Tweens::Kill(ring->transform());
}

void UISkillsController::RefreshCurrentView()
{
    const int64_t now = Engine::Clock::UtcNowTicks();
    const int64_t fullTicks = SkillUtils::GetSkillMaxTimeCooldownSeconds(_skill) * Engine::TicksPerSecond;
    // A deadline further ahead than a whole reload means the clock was set back: the reload starts now.
    if (SkillUtils::GetSkillCooldown(_skill) - now > fullTicks)
        SkillUtils::SkillCooldownRefresh(_skill);
    // The deadline is read again because the correction above may just have replaced it.
    const int64_t deadline = SkillUtils::GetSkillCooldown(_skill);
    // The comparison is strict: a deadline equal to the current time still counts as loading, with
    // zero seconds left.
    if (deadline < now)
    {
        _isBtnActive = true;
        Cancel("UpdateTimeText");
        SetRestText("");
        if (auto* fill = _imageFill.Get())
        {
            // A fill tween still running would pull the value back, so it is killed before the
            // fill is set to full.
            Engine::Tweens::Kill(*fill);
            fill->SetFillAmount(1.0f);
        }
        ShowDecorAnimation(true);
        return;
    }
    _isBtnActive = false;
    // The fill is the part of the reload already done: with a 60 s cooldown and 15 s left it is 1
    // - 15 / 60 = 0.75. A cooldown of zero shows as full and avoids the division.
    if (auto* fill = _imageFill.Get())
        fill->SetFillAmount(fullTicks > 0 ? 1.0f - static_cast<float>(deadline - now) / static_cast<float>(fullTicks)
                                          : 1.0f);
    ShowIdleAnimationSkillLoading();
}

void UISkillsController::ShowIdleAnimationSkillLoading()
{
    // Every refresh during a reload comes through here, so the old tweens are stopped to keep them
    // from piling up.
    StopTweens();
    const int64_t left = SkillUtils::GetSkillCooldown(_skill) - Engine::Clock::UtcNowTicks();
    const double seconds = static_cast<double>(left) / static_cast<double>(Engine::TicksPerSecond);
    if (auto* fill = _imageFill.Get())
    {
        Engine::Ref<UISkillsController> self(this);
        // The tween starts from the fill set by the refresh and takes exactly the remaining time,
        // so it reaches full at the deadline.
        Engine::Tweens::FillAmount(*fill, 1.0f, static_cast<float>(seconds))
            .SetEase(Engine::Ease::Linear)
            .OnComplete([self] {
                if (auto* button = self.Get())
                    button->ShowSkillAvailable();
            });
    }
    // The fraction is dropped: with 12.8 s left the label starts at 12, shows 0 after 12 s and is
    // cleared by the tick at 13 s.
    _restTime = static_cast<int>(seconds);
    Cancel("UpdateTimeText");
    SetRestText("");
    if (auto* ring = _btnRingDecor.Get())
        ring->SetActive(false);
    ScheduleRepeating("UpdateTimeText", 0.0f, 1.0f, [this] { UpdateTimeText(); });
}

void UISkillsController::UpdateTimeText()
{
    // Zero is still displayed, so only a negative value ends the countdown.
    if (_restTime < 0)
    {
        SetRestText("");
        if (auto* ring = _btnRingDecor.Get())
            ring->SetActive(true);
        Cancel("UpdateTimeText");
        return;
    }
    SetRestText(std::to_string(_restTime).c_str());
    --_restTime;
}

void UISkillsController::ShowSkillAvailable()
{
    _isBtnActive = true;
    ShowDecorAnimation(true);
    // The message is queued at most once in the life of this component, as the flag is not reset
    // here, and only while the button is visible. The skill is not tested, so it goes out for
    // whichever skill the button holds.
    if (gameObject().activeInHierarchy() && !_spookyEventBroadcasted)
    {
        _spookyEventBroadcasted = true;
        Schedule("DelayedSpookyEventBroadcast", SpookyEventDelay, [this] { DelayedSpookyEventBroadcast(); });
    }
    SetRestText("");
}

void UISkillsController::DelayedSpookyEventBroadcast()
{
    Bundle bundle;
    // The message carries a Ref to this button's object, so a receiver can find the button that
    // became ready.
    bundle.Set(BundleKeys::SKILL_UI_VIEW_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_SPOOKY_PARTY_RELOADED, std::move(bundle));
}

void UISkillsController::ShowDecorAnimation(bool isNeedToStop)
{
    auto* ring = _btnRingDecor.Get();
    if (!ring)
        return;
    // The turn loops without end, so the old one must be killed before a new one starts on the
    // same ring.
    if (isNeedToStop)
        Engine::Tweens::Kill(ring->transform());
    // For a button that is not ready, the call ends after stopping the turn and leaves the ring's
    // visibility as it is.
    if (!_isBtnActive)
        return;
    ring->SetActive(true);
    ring->transform().SetLocalRotationZ(0.0f);
    // One turn takes 9 s. Beyond360 keeps -360 degrees a full turn instead of the same angle as 0,
    // and linear easing hides the seam between loops.
    Engine::Tweens::LocalRotate(ring->transform(), -360.0f, RingTurnSeconds, Engine::RotateMode::Beyond360)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1);
}

void UISkillsController::ActivateSkill()
{
    if (!_isBtnActive)
        return;
    // The new deadline must be stored before RefreshCurrentView, which reads it and clears
    // _isBtnActive, so that a second click during the reload is refused.
    SkillUtils::SkillCooldownRefresh(_skill);
    ShowDecorAnimation(true);
    RefreshCurrentView();
    std::string ability;
    // The scene controller may be absent; the effect is then skipped, while the cooldown, the
    // analytics event and the message still happen.
    auto* scene = SceneController::instance.Get();
    switch (_skill)
    {
    case SKILLS::HAND:
        if (scene)
            scene->InstantiateMultiplyHandsWithDelay();
        ability = "skill_hand";
        break;
    case SKILLS::SPOOKY_PARTY:
        // The party is started by the touches area, which is looked up by name in the button's own
        // scene. Each step of the lookup may come back empty.
        if (auto* area = gameObject().scene() ? gameObject().scene()->Find(TouchesArea::ObjectName) : nullptr)
            if (auto* touches = area->GetComponent<TouchesArea>())
                touches->ActivateSpookyParty();
        ability = "skill_spooky_party";
        break;
    case SKILLS::FOG:
        if (scene)
            scene->InstantiateSkillFog();
        ability = "skill_fog";
        break;
    default:
        // Any other skill value leaves here by exception, so neither the analytics event nor
        // ON_SKILL_USED is sent for it.
        throw std::out_of_range("UISkillsController.ActivateSkill: skill " + Engine::EnumName(_skill) +
                                ". Valid range: FOG, SPOOKY_PARTY, HAND");
    }
    AnalyticsHelper::SendEvent(AnalyticEvents::ability_used, {{"ability_id", ability}});
    Messenger::Broadcast(MessengerKeys::ON_SKILL_USED);
}

void UISkillsController::ResetSkill()
{
    // The fill tween and the countdown are stopped first, or they would go on changing the fill
    // and the label. As the deadline stays stored, the next refresh, for example on a focus
    // change, returns to loading if it still lies ahead.
    StopTweens();
    Cancel("UpdateTimeText");
    if (auto* fill = _imageFill.Get())
        fill->SetFillAmount(1.0f);
    ShowSkillAvailable();
}
