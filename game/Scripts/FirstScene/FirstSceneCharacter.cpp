/*
 * Plays the attacker of the opening and turns its animation into thrown fireballs. The scene
 * controller asks for an animation, SetPlayerAnimation dresses the skeleton and starts it, and the
 * skeleton's spawn event comes back through HandleEvent to SpawnFireball. Each throw raises the
 * counter kept in the shared opening state, and the throw that reaches the limit starts the
 * ending. Until a TAP message has arrived only idle plays, so OnTapToHouse restarts an attack that
 * was asked for too early.
 */
#include "Scripts/FirstScene/FirstSceneCharacter.h"

#include <vector>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Enum.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/SkeletonView.h"
#include "Scripts/Character/FireballController.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Entities/Catcher.h"
#include "Scripts/Entities/Necklace.h"
#include "Scripts/Entities/Staff.h"
#include "Scripts/FirstScene/FirstSceneEnvironment.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/EquipmentUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::EquipmentUtils;

namespace FirstScene
{
namespace
{
using PLAYER_ANIMATIONS = Character::PLAYER_ANIMATIONS;
} // namespace

const Setups::EquipmentsSetup& FirstSceneCharacter::Equipments() const
{
    return _equipmentsSetup ? *_equipmentsSetup : Character::EquipmentsSetupOrDefaults();
}

void FirstSceneCharacter::OnBegin()
{
    if (!_skeletonAnimation.Get())
        _skeletonAnimation = GetComponentInChildren<Engine::SkeletonView>(true);
    SetPlayerAnimation(PLAYER_ANIMATIONS::idle);
    // Bound once per object: a second binding would make every spawn event throw two fireballs.
    if (auto* skeleton = _skeletonAnimation.Get(); skeleton && !_boundEvents)
    {
        skeleton->onEvent +=
            Engine::Delegate<void(const std::string&, const std::string&)>(this, &FirstSceneCharacter::HandleEvent);
        _boundEvents = true;
    }
}

void FirstSceneCharacter::OnEnable()
{
    Messenger::AddListener(MessengerKeys::TAP, Messenger::BroadcastHandler(this, &FirstSceneCharacter::OnTapToHouse));
    _listening = true;
}

void FirstSceneCharacter::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::TAP,
                              Messenger::BroadcastHandler(this, &FirstSceneCharacter::OnTapToHouse));
    _listening = false;
}

void FirstSceneCharacter::OnLateUpdate()
{
    // Moves the glow again each frame because the staff bone moves with the animation, and
    // SpawnFireball takes its start point from the glow.
    auto* shine = _fireballShine.Get();
    auto* skeleton = _skeletonAnimation.Get();
    if (shine && skeleton && !_bone.empty())
        shine->transform().SetPosition(skeleton->BoneWorldPosition(_bone));
}

void FirstSceneCharacter::SetPlayerAnimation(PLAYER_ANIMATIONS type)
{
    // Stored before the tap rule below can replace type with idle, so the request and the
    // animation really played can differ.
    _requested = type;
    const EquipmentItem* staff = EquipmentUtils::CurrentStaff();
    const EquipmentItem* necklace = EquipmentUtils::CurrentNecklace();
    const EquipmentItem* catcher = EquipmentUtils::CurrentCatcher();
    std::vector<std::string> skin;
    auto add = [&](const EquipmentItem* item) {
        if (!item)
            return;
        if (auto name = Equipments().GetAttachmentName(item->Identifier()))
            skin.push_back(*name);
    };
    // The skin "playerSkin": the default attachments and those of what the spirit wears.
    skin.emplace_back("default");
    if (necklace && necklace->State() != EquipmentItemState::LOCKED)
        add(necklace);
    if (!_tappedToHouse)
        type = PLAYER_ANIMATIONS::idle;
    // For next and win the spirit holds neither catcher nor staff. The staff is added only for
    // idle here and for attack2 in the switch.
    if (type != PLAYER_ANIMATIONS::next && type != PLAYER_ANIMATIONS::win)
    {
        if (catcher && catcher->State() != EquipmentItemState::AVAILABLE)
            add(catcher);
        if (type == PLAYER_ANIMATIONS::idle)
        {
            add(catcher);
            add(staff);
        }
    }
    _animation = type;

    // Stops the whoosh of an earlier attack before the switch; only attack2 starts it again, so it
    // cannot run on into another animation.
    Cancel(RandomSoundInvocation);
    auto* skeleton = _skeletonAnimation.Get();
    auto* shine = _fireballShine.Get();
    auto showShine = [shine](bool show) {
        if (shine)
            shine->SetActive(show);
    };
    // Animations without a case below keep this half speed and leave the glow as it was.
    float timeScale = 0.5f;
    switch (type)
    {
    case PLAYER_ANIMATIONS::idle:
        timeScale = 1.0f;
        showShine(false);
        break;
    case PLAYER_ANIMATIONS::attack2:
    {
        showShine(true);
        timeScale = 0.5f;
        add(staff);
        // At time scale 0.5 the clip takes twice its length, so the whoosh repeats once per swing:
        // a 1.2 s clip gives a sound every 2.4 s. Without a skeleton the length is 0 and no sound
        // is scheduled, which avoids a repeat interval of zero.
        const float length =
            skeleton ? skeleton->AnimationDuration(Engine::EnumName(PLAYER_ANIMATIONS::attack2)) : 0.0f;
        if (length > 0.0f)
            ScheduleRepeating(RandomSoundInvocation, 0.0f, length * 2.0f, [this] { GetRandomSound(); });
        break;
    }
    case PLAYER_ANIMATIONS::next:
        timeScale = 3.0f;
        showShine(false);
        break;
    case PLAYER_ANIMATIONS::win:
        timeScale = 1.0f;
        showShine(false);
        break;
    default:
        break;
    }
    if (skeleton)
    {
        skeleton->SetSkins(skin);
        skeleton->SetTimeScale(timeScale);
    }
    RefreshBoneFollowerPoint();
    Engine::Log::Info("_animationType = " + std::string(Engine::EnumName(type)));
    if (!skeleton)
        return;
    skeleton->SetToSetupPose();
    skeleton->SetAnimation(0, std::string(Engine::EnumName(type)), true);
    skeleton->Advance(0.0f);
}

void FirstSceneCharacter::RefreshBoneFollowerPoint()
{
    // Cleared first, so a missing skeleton, staff, attachment name or bone leaves the name empty,
    // and OnLateUpdate then lets the glow stay where it is.
    _bone.clear();
    auto* skeleton = _skeletonAnimation.Get();
    const EquipmentItem* staff = EquipmentUtils::CurrentStaff();
    if (!skeleton || !staff)
        return;
    const auto name = Equipments().GetAttachmentName(staff->Identifier());
    if (name && skeleton->HasBone(*name + "_fireball"))
        _bone = *name + "_fireball";
    if (auto* shine = _fireballShine.Get(); shine && !_bone.empty())
        shine->transform().SetPosition(skeleton->BoneWorldPosition(_bone));
}

void FirstSceneCharacter::HandleEvent(const std::string& animation, const std::string& eventName)
{
    (void)animation;
    // Tests the animation being played, not the one requested, so an attack held back in idle
    // throws nothing.
    if (eventName == spawnEventName && _animation == PLAYER_ANIMATIONS::attack2)
        SpawnFireball();
}

void FirstSceneCharacter::SpawnFireball()
{
    City::PlaySound(transform(), SoundType::PROJECTILE_SPAWN, 1.0f, 1.0f);
    auto* shine = _fireballShine.Get();
    // Without a glow the fireball starts at the spirit's own position; without an end point it is
    // sent to its own start.
    _startBulletObjPosition = shine ? shine->transform().position() : transform().position();
    if (_fireballOriginal)
    {
        auto& copy = Engine::Instantiate(_fireballOriginal, _startBulletObjPosition);
        copy.SetActive(true);
        if (auto* fireball = copy.GetComponentInChildren<FireballController>())
        {
            auto* end = _firaballEndPoint.Get();
            fireball->SimpleFly(end ? end->transform().position() : _startBulletObjPosition);
        }
    }
    auto& state = FirstSceneEnvironment::Own();
    // The throw counts even when no template is set, because the ending depends on this counter
    // and not on a fireball landing.
    ++state.countFirebals;
    // With a limit of 10, the throw that raises the counter from 9 to 10 enters here. The flag is
    // set before the horror starts, so later throws cannot start the ending again and later taps
    // cannot restart the attack.
    if (!state.isActivatedComix && state.countFirebals >= FirstSceneEnvironment::FireballsForTheHouse())
    {
        state.isActivatedComix = true;
        if (auto* environment = _sceneEnvironment.Get())
            environment->ActivateHorror();
        Schedule("ActivateEndSceneAnim", FirstSceneEnvironment::Config().secondsTremorDuration,
                 [this] { ActivateEndSceneAnim(); });
    }
    // Delays the bar by one second although the counter has already risen, so a wave hit in
    // between shows this throw early.
    Schedule("RefreshSliderHouse", 1.0f, [this] { RefreshSliderHouse(); });
}

void FirstSceneCharacter::GetRandomSound()
{
    const float volume = Engine::Random::Range(0.55f, 0.85f);
    const float pitch = Engine::Random::Range(0.9f, 1.05f);
    const int n = Engine::Random::Range(1, 4);
    Engine::Log::Info("GOOD_WUSH_1 " + std::to_string(n));
    const SoundType sound = n == 1 ? SoundType::GOOD_WUSH_1 : n == 2 ? SoundType::GOOD_WUSH_2 : SoundType::GOOD_WUSH_3;
    City::PlaySound(transform(), sound, volume, pitch);
}

void FirstSceneCharacter::ActivateEndSceneAnim()
{
    if (auto* environment = _sceneEnvironment.Get())
        environment->ActivateEndSceneAnimation();
}

void FirstSceneCharacter::RefreshSliderHouse()
{
    if (_fireballHit)
        _fireballHit();
}

void FirstSceneCharacter::OnTapToHouse()
{
    _tappedToHouse = true;
    // An attack started before the first tap idles; the tap it waited for sets it going, until the ending.
    auto* environment = _sceneEnvironment.Get();
    // A tap before the man is touched finds isAttack false and only records itself. The idle test
    // keeps further taps from restarting an attack that is already playing.
    if (environment && environment->isAttack && !FirstSceneEnvironment::Own().isActivatedComix &&
        _animation == PLAYER_ANIMATIONS::idle)
        SetPlayerAnimation(PLAYER_ANIMATIONS::attack2);
}
} // namespace FirstScene
