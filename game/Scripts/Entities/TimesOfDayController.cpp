/*
 * Uses the rotation of the sky circle as the clock of the night. OnBegin starts one linear tween
 * towards NightEndRotationZ, and its completion calls Sunrise. A change of speed kills that tween
 * and starts another from the current angle with a new duration. Sunrise runs once: it broadcasts
 * ON_SUNRISE, lights up the city, player, ground and fog, and shows the defeat dialog after the
 * sunrise duration. City and fog are optional and have to be attached before sunrise to be lit.
 */
#include "Scripts/Entities/TimesOfDayController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

TimesOfDayController::TimesOfDayController(const Def& def)
    : _skyCircle(def.skyCircle), _moonSettings(def.moon), _sunSettings(def.sun), _ground(def.ground),
      _player(def.player), _sunriseDuration(def.sunriseDuration)
{
}

void TimesOfDayController::OnCreate() { _instance = Engine::Ref<TimesOfDayController>(this); }

void TimesOfDayController::OnBegin() { Initializating(); }

void TimesOfDayController::OnDestroy() { KillTweens(); }

void TimesOfDayController::Initializating() { Execute(static_cast<float>(Utils::CitiesUtils::MAXSeconds), false); }

// The duration covers the way from the current angle to the end, so callers pass the time left,
// not the length of the whole night.
void TimesOfDayController::Execute(float nightToDayDuration, bool continueLastSession)
{
    (void)continueLastSession;
    Engine::GameObject* sky = _skyCircle.Get();
    if (!sky)
    {
        Engine::Log::Warning("[TimesOfDayController] no sky circle: the night does not run");
        return;
    }
    // The callback holds a reference instead of this, because the tween runs on the sky's
    // transform and the controller may be gone when it ends.
    Engine::Ref<TimesOfDayController> self(this);
    Engine::Tweens::Rotate(sky->transform(), NightEndRotationZ, nightToDayDuration, Engine::RotateMode::Beyond360)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self] {
            if (TimesOfDayController* clock = self.Get())
                clock->Sunrise();
        });
}

// Has to run before each new Execute, or two tweens would turn the same sky and each could call
// Sunrise.
void TimesOfDayController::KillSkyTweens()
{
    if (Engine::GameObject* sky = _skyCircle.Get())
        Engine::Tweens::Kill(sky->transform());
    if (Engine::GameObject* moon = _moonSettings.CurrentPosition.Get())
        Engine::Tweens::Kill(moon->transform());
}

// timeLeft is the time left at normal speed: 60 s with a multiplier of 2 become a tween of 30 s.
// The multiplier must be above 0.
void TimesOfDayController::SpeedUpTweens(float multiplier, float timeLeft)
{
    KillSkyTweens();
    Execute(timeLeft / multiplier, false);
}

// Counterpart of SpeedUpTweens: the time left is used undivided.
void TimesOfDayController::SetDefaultSpeedTweens(float timeLeft)
{
    KillSkyTweens();
    Execute(timeLeft, false);
}

bool TimesOfDayController::IsNightRunning() const
{
    Engine::GameObject* sky = _skyCircle.Get();
    // Reads the tween itself, so this is also false before Execute has run and after
    // KillSkyTweens.
    return sky && !_isSunriseCalled && Engine::Tweens::IsTweening(&sky->transform());
}

void TimesOfDayController::Sunrise()
{
    if (_isSunriseCalled)
        return;
    // Set before the broadcast, so a listener that asks IsNightRunning gets false and one that
    // calls Sunrise again has no effect.
    _isSunriseCalled = true;
    Messenger::Broadcast(MessengerKeys::ON_SUNRISE);

    Engine::Ref<TimesOfDayController> self(this);
    if (Engine::GameObject* sun = _sunSettings.CurrentPosition.Get())
    {
        const Engine::GameObject* target = _sunSettings.TargetPosition.Get();
        // Without a target the sun is tweened to where it already stands. The tween still takes
        // the full duration and so still leads to ShowDefeat on time.
        const Engine::Vector3 end = target ? target->transform().position() : sun->transform().position();
        Engine::Tweens::Move(sun->transform(), end, _sunriseDuration)
            .SetEase(_sunSettings.MovingEase)
            .OnComplete([self] {
                if (TimesOfDayController* clock = self.Get())
                    clock->ShowDefeat();
            });
    }
    else
    {
        // With no sun there is no tween to wait for, so a timer of the same length brings up the
        // dialog.
        Schedule("ShowDefeat", _sunriseDuration, [this] { ShowDefeat(); });
    }

    Utils::StatsUtils::AppendSunrises();
    IlluminateCityBySunrise(_sunriseDuration);
    if (Character::PlayerController* player = _player.Get())
        player->AffectBySunrise(_sunriseDuration);
    if (Engine::SpriteRenderer* ground = _ground.Renderer.Get())
        Engine::Tweens::ColorTo(*ground, _ground.IlluminatedColor, _sunriseDuration);
    if (Engine::SpriteRenderer* fog = _fog.Renderer.Get())
        Engine::Tweens::ColorTo(*fog, _fog.IlluminatedColor, _sunriseDuration);
}

void TimesOfDayController::IlluminateCityBySunrise(float duration)
{
    // Houses are read at sunrise, so the list is the city's current one at that moment.
    if (CityController* city = _city.Get())
        for (HouseController* house : city->Houses())
            house->IlluminateBySunrise(duration);
}

void TimesOfDayController::ShowDefeat()
{
    Engine::Scene* scene = gameObject().scene();
    // Looked up by tag only when needed. A missing scene, object or component all end in the same
    // error and no dialog.
    Engine::GameObject* root = scene ? scene->FindWithTag("DialogsContainer") : nullptr;
    DialogsContainer* dialogs = root ? root->GetComponent<DialogsContainer>() : nullptr;
    if (!dialogs)
    {
        Engine::Log::Error("[TimesOfDayController] the scene has no dialogs container for the defeat dialog");
        return;
    }
    dialogs->ShowDefeatDialog();
}

void TimesOfDayController::AttachCity(CityController* city) { _city = city; }

void TimesOfDayController::AttachFog(Engine::SpriteRenderer* fogRenderer, Engine::Color illuminatedColor)
{
    _fog.Renderer = fogRenderer;
    _fog.IlluminatedColor = illuminatedColor;
}

void TimesOfDayController::AttachPlayer(Character::PlayerController* player) { _player = player; }

void TimesOfDayController::Clear()
{
    // Resets only the angle: a running tween and _isSunriseCalled stay as they are.
    if (Engine::GameObject* sky = _skyCircle.Get())
        sky->transform().SetRotationZ(0.0f);
}

// The sun's tween is ended here too, since its completion would open the defeat dialog. Ground and
// fog are killed by renderer, the target their colour tweens were started on.
void TimesOfDayController::KillTweens()
{
    KillSkyTweens();
    if (Engine::GameObject* sun = _sunSettings.CurrentPosition.Get())
        Engine::Tweens::Kill(sun->transform());
    if (Engine::SpriteRenderer* ground = _ground.Renderer.Get())
        Engine::Tweens::Kill(*ground);
    if (Engine::SpriteRenderer* fog = _fog.Renderer.Get())
        Engine::Tweens::Kill(*fog);
}
