/*
 * Turns the attack animation's events into volleys and dresses the spirit from the worn equipment.
 * SetPlayerAnimation is the hub: it picks the skins, the speed, the glow's bone and the sound loop
 * for one animation, then starts it on the skeleton. While attack2 loops, its event reaches
 * HandleEvent, which either starts the ghosts or goes through StartSpawnFireballs, where the
 * launch point is stored before SpawnFireball reads it. The fireballs themselves are made by the
 * shared PlayerAttackVolleys host. Booster effects arrive by messages while the spirit is enabled,
 * and CheckBoostersActivation covers the boosters already running when it begins.
 */
#include "Scripts/Character/PlayerController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Character/PlayerAttackVolleys.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Effects/Moon.h"
#include "Scripts/Entities/Catcher.h"
#include "Scripts/Entities/Mandala.h"
#include "Scripts/Entities/Necklace.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/Staff.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/PerkSources.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::EquipmentUtils;

namespace Character
{
namespace
{
// A null item and a LOCKED one both count as not worn; AddSet itself checks only for null.
bool IsWorn(const EquipmentItem* item) { return item && item->State() != EquipmentItemState::LOCKED; }
} // namespace

PlayerController::State& PlayerController::Own() { return Core::State().spirit; }

void PlayerController::SetSkeletonAnimation(Engine::SkeletonView* skeleton) { _skeletonAnimation = skeleton; }
void PlayerController::SetFireballShine(Engine::GameObject* shine) { _fireballShine = shine; }
void PlayerController::SetMoon(Engine::SpriteRenderer* moon) { _moon = moon; }
void PlayerController::SetMandala(Mandala* mandala) { _mandala = mandala; }
Mandala* PlayerController::GetMandala() const { return _mandala.Get(); }
Engine::SkeletonView* PlayerController::SkeletonAnimation() const { return _skeletonAnimation.Get(); }

const Setups::EquipmentsSetup& PlayerController::Equipments() const
{
    return _equipmentsSetup ? *_equipmentsSetup : EquipmentsSetupOrDefaults();
}

PlayerController& PlayerController::BuildSpirit(Engine::GameObject& spirit)
{
    auto& scene = *spirit.scene();
    auto& skeletonObject = scene.CreateObject("Skeleton", &spirit);
    auto& skeleton = skeletonObject.AddComponent<Engine::SkeletonView>();
    skeleton.SetSkeleton(SkeletonName);
    skeleton.SetSortingOrder(300);
    auto& shine = scene.CreateObject("FireballShine", &spirit);
    auto& glow = shine.AddComponent<Engine::SpriteRenderer>();
    glow.SetSprite("particle");
    glow.SetColor({0.6f, 0.9f, 1.0f, 0.9f});
    glow.SetSortingOrder(310);
    shine.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // A host already on the object is kept, so building here does not give it a second one.
    if (!spirit.GetComponent<PlayerAttackVolleys>())
        spirit.AddComponent<PlayerAttackVolleys>();
    // The skeleton must already be a child at this point: OnCreate searches the children and
    // builds another skeleton when it finds none.
    auto& player = spirit.AddComponent<PlayerController>();
    player.SetSkeletonAnimation(&skeleton);
    player.SetFireballShine(&shine);
    return player;
}

void PlayerController::OnCreate()
{
    if (!_skeletonAnimation.Get())
        _skeletonAnimation = GetComponentInChildren<Engine::SkeletonView>(true);
    if (!_skeletonAnimation.Get())
    {
        // A spirit placed without its skeleton gets the shipped one.
        auto& child = gameObject().scene()->CreateObject("Skeleton", &gameObject());
        auto& skeleton = child.AddComponent<Engine::SkeletonView>();
        skeleton.SetSkeleton(SkeletonName);
        skeleton.SetSortingOrder(300);
        _skeletonAnimation = &skeleton;
    }
    SetPlayerAnimation(PLAYER_ANIMATIONS::attack2);
    // The handler is attached once, to the skeleton known here. SetSkeletonAnimation only swaps
    // the reference and attaches nothing.
    if (auto* skeleton = _skeletonAnimation.Get())
        skeleton->onEvent +=
            Engine::Delegate<void(const std::string&, const std::string&)>(this, &PlayerController::HandleEvent);
}

void PlayerController::OnEnable() { Listen(true); }
void PlayerController::OnDisable() { Listen(false); }

void PlayerController::Listen(bool listen)
{
    // Repeated calls with the same value do nothing, so a listener is not added twice and each add
    // is paired with one removal.
    if (listen == _listening)
        return;
    _listening = listen;
    // The handlers are built anew on each call, so removal depends on matching them by object and
    // method.
    const Messenger::BroadcastHandler reset(this, &PlayerController::ResetPlayer);
    const Messenger::BroadcastHandler raven(this, &PlayerController::SpawnRaven);
    const Messenger::BroadcastHandler eye(this, &PlayerController::SpawnEye);
    if (listen)
    {
        Messenger::AddListener(MessengerKeys::REFRESH_PLAYER_VIEW, reset);
        Messenger::AddListener(MessengerKeys::ON_RAVEN_BOOSTER_EXECUTED, raven);
        Messenger::AddListener(MessengerKeys::ON_EYE_BOOSTER_EXECUTED, eye);
    }
    else
    {
        Messenger::RemoveListener(MessengerKeys::REFRESH_PLAYER_VIEW, reset);
        Messenger::RemoveListener(MessengerKeys::ON_RAVEN_BOOSTER_EXECUTED, raven);
        Messenger::RemoveListener(MessengerKeys::ON_EYE_BOOSTER_EXECUTED, eye);
    }
}

// Volleys() is called only for its side effect: it creates a host when there is none yet.
void PlayerController::OnBegin()
{
    (void)Volleys();
    // At start, after the booster panel has registered, so a booster still running from an earlier scene is
    // restored.
    CheckBoostersActivation();
}

void PlayerController::OnLateUpdate()
{
    auto* shine = _fireballShine.Get();
    auto* skeleton = _skeletonAnimation.Get();
    // StartSpawnFireballs launches from the glow's position, so this also moves the launch point.
    // With an empty bone name the glow stays where it is.
    if (shine && skeleton && !_fireballBone.empty())
        shine->transform().SetPosition(skeleton->BoneWorldPosition(_fireballBone));
}

// Prefers the shared instance, which may sit on another object, then a host on this object, and
// adds one only as a last resort. The result is therefore not null, and callers use it unchecked.
PlayerAttackVolleys* PlayerController::Volleys()
{
    if (auto* volleys = PlayerAttackVolleys::instance.Get())
        return volleys;
    if (auto* own = GetComponent<PlayerAttackVolleys>())
        return own;
    return &gameObject().AddComponent<PlayerAttackVolleys>();
}

void PlayerController::ResetPlayer() { SetPlayerAnimation(PLAYER_ANIMATIONS::attack2); }

void PlayerController::AddSet(std::vector<std::string>& skins, const EquipmentItem* item) const
{
    if (!item)
        return;
    // An item without an attachment name in the setup adds no skin and is passed over silently.
    if (auto name = Equipments().GetAttachmentName(item->Identifier()))
        skins.push_back(*name);
}

void PlayerController::SetPlayerAnimation(PLAYER_ANIMATIONS animation)
{
    _animation = animation;
    const Staff* staff = EquipmentUtils::CurrentStaff();
    const Necklace* necklace = EquipmentUtils::CurrentNecklace();
    const Catcher* catcher = EquipmentUtils::CurrentCatcher();

    std::vector<std::string> skins{"default"};
    if (IsWorn(necklace))
        AddSet(skins, necklace);
    // The catcher is left off for next and win; the necklace above stays on in every animation.
    if (animation != PLAYER_ANIMATIONS::next && animation != PLAYER_ANIMATIONS::win && IsWorn(catcher))
        AddSet(skins, catcher);
    if (animation == PLAYER_ANIMATIONS::idle)
    {
        AddSet(skins, catcher);
        AddSet(skins, staff);
    }

    // Only attack2 starts the sound loop again, so it has to stop here or it would carry on into
    // the other animations.
    Cancel("GetRandomSound");
    auto* skeleton = _skeletonAnimation.Get();
    switch (animation)
    {
    case PLAYER_ANIMATIONS::idle:
        _speed = 1.0f;
        ShowShine(false);
        break;
    case PLAYER_ANIMATIONS::attack2:
    {
        ShowShine(true);
        const double necklaceSpeed = necklace ? necklace->GetPerkValue(PerkType::increasing_attack_speed, 0.0) : 0.0;
        // The necklace perk is a percentage and the configured speed is halved: a perk of 20 with
        // a PlayerAttackSpeed of 1 gives (0.2 + 1) * 1 * 0.5 = 0.6. The upgrades map, when there
        // is one, then has the last word.
        const double source =
            (necklaceSpeed / 100.0 + 1.0) * static_cast<double>(AttackSetupOrDefaults().PlayerAttackSpeed) * 0.5;
        const auto* map = Utils::SkillUtils::CurrentUpgradesMap();
        _speed = static_cast<float>(map ? map->GetUpgradedPlayerAttackSpeed(source) : source);
        AddSet(skins, staff);
        const float length =
            skeleton ? skeleton->AnimationDuration(Engine::EnumName(PLAYER_ANIMATIONS::attack2)) : 0.0f;
        // The first sound comes after 0.5 s, then one every two animation lengths: a length of 1.5
        // s gives one every 3 s. A length of 0 (no skeleton) schedules nothing, which avoids a
        // repeat period of zero.
        if (length > 0.0f)
            ScheduleRepeating("GetRandomSound", 0.5f, 2.0f * length, [this] { GetRandomSound(); });
        break;
    }
    case PLAYER_ANIMATIONS::next:
        _speed = 3.0f;
        ShowShine(false);
        break;
    case PLAYER_ANIMATIONS::win:
        _speed = 1.0f;
        ShowShine(false);
        break;
    default:
        // Other animations run at half speed and leave the glow as the previous animation set it.
        _speed = 0.5f;
        break;
    }
    // The animation and speed are already stored by now, so CurrentAnimation and CurrentSpeed
    // answer correctly even without a skeleton.
    if (!skeleton)
        return;
    skeleton->SetSkins(skins);
    skeleton->SetTimeScale(_speed);
    RefreshBoneFollowerPoint();
    // Back to the setup pose first, so that nothing the previous animation moved lingers where the
    // new one does not touch it.
    skeleton->SetToSetupPose();
    skeleton->SetAnimation(0, Engine::EnumName(animation), true);
    // A step of zero time applies the new pose at once instead of leaving the old one on screen
    // until the next update.
    skeleton->Advance(0.0f);
}

void PlayerController::ShowShine(bool show)
{
    if (auto* shine = _fireballShine.Get())
        shine->SetActive(show);
}

void PlayerController::RefreshBoneFollowerPoint()
{
    // Cleared before the checks, so each early exit leaves no bone from an earlier staff behind.
    _fireballBone.clear();
    auto* skeleton = _skeletonAnimation.Get();
    const Staff* staff = EquipmentUtils::CurrentStaff();
    if (!skeleton || !staff || !_fireballShine.Get())
        return;
    const auto name = Equipments().GetAttachmentName(staff->Identifier());
    // The bone is named after the staff's skin: an attachment "staff_a" needs a bone
    // "staff_a_fireball". Without it the name stays empty and the glow is not moved.
    if (name && skeleton->HasBone(*name + "_fireball"))
        _fireballBone = *name + "_fireball";
}

void PlayerController::SetWinAnimation()
{
    SetPlayerAnimation(PLAYER_ANIMATIONS::attack2);
    // The second call cancels the sound loop and hides the glow that the first one switched on, so
    // win's settings are what remains.
    SetPlayerAnimation(PLAYER_ANIMATIONS::win);
}

void PlayerController::AffectBySunrise(float duration)
{
    if (auto* skeleton = _skeletonAnimation.Get())
        Engine::Tweens::Fade(*skeleton, 0.0f, duration);
    // With a duration of 4 s the win animation starts after 1 s, while the fade still has 3 s to
    // run.
    Schedule("SetWinAnimation", duration * 0.25f, [this] { SetWinAnimation(); });
}

void PlayerController::HandleEvent(const std::string& animation, const std::string& eventName)
{
    (void)animation;
    // The skeleton reports all its events here; those with another name are ignored.
    if (eventName != spawnEventName)
        return;
    auto* scene = SceneController::instance.Get();
    if (scene && (scene->IsCityChangingAvailable() || scene->IsCityChanging()))
        return;
    const auto type = AttackSetupOrDefaults().playerAttack;
    // Both fireball types take the same path here; every other attack type goes to the ghosts.
    if (type == PLAYER_ATTACK_TYPE::FIREBALLS || type == PLAYER_ATTACK_TYPE::FIREBALLS_CHAIN_LIGHTING)
        StartSpawnFireballs();
    else
        SpawnInstantMultipleAttack();
}

void PlayerController::StartSpawnFireballs()
{
    auto* scene = SceneController::instance.Get();
    // Once the city has fallen (or while it changes) every further volley is refused.
    if (scene && scene->IsAttackStopped())
        return;
    // With the main house gone the event asks for the next level dialog instead of firing; without
    // a scene controller it then does nothing.
    if (!Utils::CitiesUtils::IsMainHouseDestroyed())
    {
        auto* shine = _fireballShine.Get();
        // Taken anew for each volley, because the glow moves with the staff. Without a glow the
        // spirit's own position serves.
        _startBulletObjPosition = shine ? shine->transform().position() : transform().position();
        SpawnFireball();
    }
    else if (scene)
        scene->ShowNextLevelDialog();
}

void PlayerController::SpawnFireball()
{
    auto* volleys = Volleys();
    // Base and extra fireballs add up: a shotsCount of 3 under TRIPLE_SHOTS plus 1 from the
    // upgrades gives n = 4. MULTISHOTS below uses only the base 3 for each target, while the
    // additional target gets all 4. The two are checked separately, so one event can fire all
    // three volleys.
    const int n = GetFireballsCount() + GetAdditionalFireballsCount();
    volleys->SpawnFireball(_startBulletObjPosition, n);
    if (BoostersManager::IsBoosterActive(BoosterType::MULTISHOTS))
        volleys->SpawnGodTouchFireballs(_startBulletObjPosition, AttackSetupOrDefaults()._numOfTargets,
                                        GetFireballsCount());
    if (NeedAdditionalTarget())
        volleys->SpawnGodTouchFireballs(_startBulletObjPosition, 1, n);
}

int PlayerController::GetFireballsCount() const
{
    return BoostersManager::IsBoosterActive(BoosterType::TRIPLE_SHOTS) ? AttackSetupOrDefaults().shotsCount : 1;
}

int PlayerController::GetAdditionalFireballsCount()
{
    // The cast drops the fraction: a perk sum of 2.7 adds 2 fireballs.
    return static_cast<int>(Utils::PerkSources::UpgradesMapSum(PerkType::additional_fireballs_count));
}

bool PlayerController::NeedAdditionalTarget()
{
    const double chance = Utils::PerkSources::UpgradesMapSum(PerkType::additional_target_chance);
    // The chance is in percent: 25 succeeds on rolls up to 25, and 100 or more succeeds on every
    // roll. Each call rolls again, so ask once per volley and keep the answer.
    return chance >= static_cast<double>(Engine::Random::Range(0.0f, 100.0f));
}

void PlayerController::Shoot()
{
    if (isClickActive)
        StartSpawnFireballs();
}

void PlayerController::SpawnInstantMultipleAttack() { Volleys()->SpawnMultiplyGhosts(); }

void PlayerController::SpawnRaven()
{
    if (_ravenController)
        _raven = &Engine::Instantiate(_ravenController, nullptr);
    // The fog is started even when no raven template is set.
    if (auto* scene = SceneController::instance.Get())
        scene->SpawnRavensFog();
}

void PlayerController::SpawnEye()
{
    if (_skillEyeController)
        _eye = &Engine::Instantiate(_skillEyeController, nullptr);
}

void PlayerController::ShowMandala()
{
    City::PlaySound(transform(), SoundType::BOOSTER_COVER_OF_DARKNESS_BG, 1.0f, 1.0f);
    if (auto* moon = _moon.Get())
    {
        // The moon's own pulse holds while the darkness hides it.
        if (auto* pulse = moon->GetComponent<Effects::Moon>())
            pulse->SetHeldDark(true);
        Engine::Tweens::Fade(*moon, 0.0f, 1.0f);
    }
    if (auto* mandala = _mandala.Get())
    {
        mandala->gameObject().SetActive(true);
        mandala->Show();
    }
    if (auto* scene = SceneController::instance.Get())
        scene->SetCityFogColor({0.0f, 0.0f, 0.0f, 1.0f}, 3.0f);
}

void PlayerController::HideMandala()
{
    if (auto* moon = _moon.Get())
    {
        Engine::Ref<Engine::SpriteRenderer> ref(moon);
        // The pulse is released only once the moon is fully back, so it does not disturb the fade.
        // The callback holds a Ref and checks it, since the moon may be gone by then.
        Engine::Tweens::Fade(*moon, 1.0f, 1.0f).OnComplete([ref] {
            if (auto* shown = ref.Get())
                if (auto* pulse = shown->GetComponent<Effects::Moon>())
                    pulse->SetHeldDark(false);
        });
    }
    if (auto* mandala = _mandala.Get())
        mandala->Hide();
    if (auto* scene = SceneController::instance.Get())
        scene->SetCityFogColor({1.0f, 1.0f, 1.0f, 1.0f}, 3.0f);
}

void PlayerController::CheckBoostersActivation()
{
    if (BoostersManager::IsBoosterActive(BoosterType::RAVEN))
        SpawnRaven();
    if (BoostersManager::IsBoosterActive(BoosterType::EYE))
        SpawnEye();
    // Listen registers nothing for darkness, so within this class ShowMandala is reached only from
    // here.
    if (BoostersManager::IsBoosterActive(BoosterType::DARKNESS))
        ShowMandala();
}

void PlayerController::GetRandomSound()
{
    static constexpr SoundType Wushes[] = {SoundType::GOOD_WUSH_1, SoundType::GOOD_WUSH_2, SoundType::GOOD_WUSH_3};
    // Relies on the integer Range leaving out its upper bound: 1 to 3, less 1, gives the indices 0
    // to 2 of the three sounds.
    const int index = Engine::Random::Range(1, 4) - 1;
    City::PlaySound(transform(), Wushes[index], Engine::Random::Range(0.45f, 0.65f),
                    Engine::Random::Range(0.9f, 1.05f));
}
} // namespace Character
