/*
 * Directs the opening from the first touch to the loading of the home scene. OnBegin connects the
 * callbacks of the man and the player, ActiveAttack starts the attack, and the player's throws and
 * the wave messages raise one shared counter that RefreshSliderHouseHP turns into the bar. The
 * player, not this class, notices that the limit is reached and calls ActivateHorror, then
 * ActivateEndSceneAnimation after a delay. From there scheduled steps lead to the comic, whose
 * hide action finishes the opening.
 */
#include "Scripts/FirstScene/FirstSceneEnvironment.h"

#include <algorithm>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Tweens.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/FirstScene/FirstSceneCharacter.h"
#include "Scripts/FirstScene/FirstSceneSleepingManController.h"
#include "Scripts/FirstScene/SimpleSelector.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace FirstScene
{
namespace
{
using PLAYER_ANIMATIONS = Character::PLAYER_ANIMATIONS;

std::map<std::string, std::string> LevelProperties()
{
    return {{"level_number", "0"},
            {"level_name", FirstSceneEnvironment::LevelName},
            {"level_count", std::to_string(AnalyticsHelper::GetLVLCount())}};
}

void PlayClip(Engine::FrameAnimator* animator, const char* clip, float speed)
{
    if (!animator)
        return;
    // The object is activated before Play, so a figure that is hidden until its clip is needed
    // appears together with it.
    animator->gameObject().SetActive(true);
    animator->SetSpeed(speed);
    animator->Play(clip);
}
} // namespace

FirstSceneEnvironment::State& FirstSceneEnvironment::Own() { return Core::State().firstScene; }

const Setups::GlobalConfig& FirstSceneEnvironment::Config()
{
    if (const auto* config = Own().config)
        return *config;
    return Setups::GlobalConfig::Current();
}

int FirstSceneEnvironment::FireballsForTheHouse() { return Config().countFireballsForDestroyingFirstHouse; }

void FirstSceneEnvironment::OnEnable()
{
    Messenger::AddListener(MessengerKeys::ON_WAVE_DAMAGE,
                           Messenger::BroadcastHandler(this, &FirstSceneEnvironment::WaveAttack));
    _listening = true;
}

void FirstSceneEnvironment::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_WAVE_DAMAGE,
                              Messenger::BroadcastHandler(this, &FirstSceneEnvironment::WaveAttack));
    _listening = false;
}

void FirstSceneEnvironment::OnBegin()
{
    // The level count is raised and level_start sent before anything else, so LevelProperties
    // reads the count after AppendLVLCount has run.
    InitializeFirstSession();
    if (auto* player = _player.Get())
        player->SetupFireballHit([this] { RefreshSliderHouseHP(); });
}

void FirstSceneEnvironment::InitializeFirstSession()
{
    AnalyticsHelper::AppendLVLCount();
    AnalyticsHelper::SendAppmetricsAnalytics(AnalyticEvents::level_start, LevelProperties(), false);
    if (auto* man = _sleepingMan.Get())
    {
        man->_touchSleepingMan = [this] { ActiveAttack(); };
        Engine::Ref<FirstSceneCharacter> player = _player;
        // Captures a Ref to the player rather than this, and checks it when run, so the action
        // does nothing once the player cannot be resolved.
        man->_eachTouchSleepingMan = [player] {
            if (auto* character = player.Get())
                character->SpawnFireball();
        };
    }
    Schedule("ShowHand", ShowHandDelay, [this] { ShowHand(); });
}

void FirstSceneEnvironment::ShowHand()
{
    // A touch within the first half second has already set isAttack, so the delayed call must not
    // put up a hand that nothing would remove.
    if (isAttack || !_tutorHand)
        return;
    auto& hand = Engine::Instantiate(_tutorHand, HandPosition);
    hand.transform().SetRotationZ(0.0f);
    _hand = &hand;
    AnalyticsHelper::SendEvent(AnalyticEvents::tutor_house_started);
}

void FirstSceneEnvironment::ActiveAttack()
{
    // Set before the player is asked to attack: if no tap has come yet the player stays in idle,
    // and its OnTapToHouse looks at this flag to start the attack later.
    isAttack = true;
    if (auto* hand = _hand.Get())
        Engine::Destroy(hand);
    _hand = {};
    AnalyticsHelper::SendEvent(AnalyticEvents::tutor_house_tap);
    PlayClip(_animMan.Get(), TremorClip, 1.0f);
    if (auto* player = _player.Get())
        player->SetPlayerAnimation(PLAYER_ANIMATIONS::attack2);
    if (auto* slider = _slider.Get())
        slider->SetActive(true);
    RefreshSliderHouseHP();
}

void FirstSceneEnvironment::WaveAttack()
{
    // Raises the counter without testing the limit, so a wave can empty the bar but not start the
    // ending. With a limit of 10, seven throws and three waves leave it empty, and the next throw
    // starts the horror.
    ++Own().countFirebals;
    RefreshSliderHouseHP();
}

void FirstSceneEnvironment::RefreshSliderHouseHP()
{
    const float total = static_cast<float>(FireballsForTheHouse());
    const float left = total - static_cast<float>(Own().countFirebals);
    // With 20 in total and 5 counted the fill is 15 / 20 = 0.75. Hits beyond the total are held at
    // 0, and a total of 0 gives an empty bar instead of a division by zero.
    const float fill = total > 0.0f ? std::max(0.0f, left / total) : 0.0f;
    if (auto* selector = _simpleSelector.Get())
        selector->RefreshHP(fill);
}

void FirstSceneEnvironment::ActivateHorror()
{
    // Going to idle cancels the whoosh and makes the player ignore spawn events, so no more
    // fireballs fly during the horror.
    if (auto* player = _player.Get())
        player->SetPlayerAnimation(PLAYER_ANIMATIONS::idle);
    PlayClip(_animMan.Get(), HorrorClip, Config().koeffnFearDuration);
    if (auto* slider = _slider.Get())
        slider->SetActive(false);
    if (auto* man = _sleepingMan.Get())
    {
        City::PlaySound(man->transform(), SoundType::TUTOR_SCARY_MAN_RUNNING, 0.6f, 1.0f);
        man->ActivateSpeachBooble();
    }
}

void FirstSceneEnvironment::ActivateEndSceneAnimation()
{
    Engine::Log::Info("EndSceneAnim");
    if (auto* man = _sleepingMan.Get())
        man->gameObject().SetActive(false);
    City::PlaySound(transform(), SoundType::PROJECTILE_HIT, 1.0f, 1.0f);
    const float duration = Config().koeffRunHumanDuration;
    if (auto* runner = _endTutorAnim.Get())
    {
        PlayClip(runner, EndClip, duration);
        // The clip draws the running figure; its way off the street is a move over the same time.
        Engine::Tweens::Move(runner->transform(), runOffPoint, duration).SetEase(Engine::Ease::InQuad);
    }
    // The comic waits for the run to end plus ComixExtraDelay: a 2 s run shows it after 2.5 s.
    Schedule("SpawnNewCity", duration + ComixExtraDelay, [this] { SpawnNewCity(); });
}

void FirstSceneEnvironment::SpawnNewCity() { ShowComix(); }

void FirstSceneEnvironment::ShowComix()
{
    // Keeps to one comic at a time: a second call while the first object exists does nothing.
    if (!_comix || _comixObject.Get())
        return;
    auto& comix = Engine::Instantiate(_comix, _mainCanvas.Get());
    _comixObject = &comix;
    auto* viewer = comix.GetComponentInChildren<Dialogs::ComixViewController>();
    if (!viewer)
        return;
    // Both settings are made before Show, so the hide action is in place by the time the comic can
    // be closed.
    viewer->SetAutoClosing(false);
    viewer->SetupOnHideAction([this] { OnComixHidden(); });
    viewer->Show();
}

void FirstSceneEnvironment::OnComixHidden()
{
    // A comic that stays on screen runs its hide action on every further tap: the first one ends the opening.
    if (_finished)
        return;
    _finished = true;
    AnalyticsHelper::SendAppmetricsAnalytics(AnalyticEvents::level_finish, LevelProperties(), false);
    if (_objLoading)
        Engine::Instantiate(_objLoading, _mainCanvas.Get());
    // Marked before the load, so the city never starts with the opening still pending.
    Utils::CitiesUtils::SetStateTutorFirstScene(true);
    Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
}
} // namespace FirstScene
