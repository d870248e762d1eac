/*
 * Flies a pooled fireball to a house, damages it on arrival and may let it ricochet to further
 * houses before it returns to the pool. Setup starts the flight, the move tween ends in
 * OnCollisionWithHouse, and that either fades the ball out or hands it to a ChainAttackModule,
 * which calls back for further hits and for its end. _state decides which events still count: a
 * house's destruction matters only in Flying, and a second fade is refused. Release is the common
 * end and restores the look that OnCreate saved, so the next Setup starts from unchanged values.
 */
#include "Scripts/Character/FireballController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Entities/Catcher.h"
#include "Scripts/Entities/Necklace.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/Staff.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/FireballSkinsSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/PerkSources.h"

using Character::AttackSetupOrDefaults;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::CitiesUtils;

namespace
{
CityController* SceneCity()
{
    auto* scene = SceneController::instance.Get();
    return scene ? scene->GetCityController() : nullptr;
}

/// A house a fireball may still fly at: alive, and the main house only once it may take damage.
bool CanBeAttacked(const HouseController& house)
{
    if (house.GetHP() <= 0.0)
        return false;
    return house.GetHouseType() != HOUSES::MAIN_HOME || CitiesUtils::IsActiveMainHouseForDMG();
}
} // namespace

// ---- ChainAttackModule ----

FireballController::ChainAttackModule::ChainAttackModule(
    int chainLength, Engine::Transform& parentTransform, HouseController& firstHouse,
    Engine::SpriteRenderer* spriteRenderer, Engine::ParticleSystem* particles,
    std::function<void(HouseController&)> onNextLinkCallback, std::function<void()> onCompleteCallback,
    float radiusConstraint, float movingDuration, std::function<void()> onAbortCallback)
    : _chainLength(chainLength), _city(SceneCity()), _parentTransform(&parentTransform),
      _spriteRenderer(spriteRenderer), _particles(particles), _onNextLinkCallback(std::move(onNextLinkCallback)),
      _onCompleteCallback(std::move(onCompleteCallback)), _onAbortCallback(std::move(onAbortCallback)),
      _movingDuration(movingDuration), _radiusConstraint(radiusConstraint)
{
    // The flight itself has already hit the first house; it joins the chain so that Contains keeps
    // the ball from coming back to it.
    _chain.emplace_back(&firstHouse);
    _sourceScale = parentTransform.localScale().x;
    if (auto* sprite = _spriteRenderer.Get())
        _sourceAlpha = sprite->color().a;
}

bool FireballController::ChainAttackModule::Contains(const HouseController& house) const
{
    return std::any_of(_chain.begin(), _chain.end(), [&](const auto& ref) { return ref.Get() == &house; });
}

bool FireballController::ChainAttackModule::Condition(const std::pair<HouseController*, float>& house) const
{
    const HouseController* h = house.first;
    return h && CanBeAttacked(*h) && !Contains(*h) && house.second <= _radiusConstraint;
}

// Runs once from OnCollisionWithHouse and then each time a jump lands: it hits the house just
// reached, then flies to another. Counting from index 0 with a chain length of 3, the calls do
// this: jump to the second house; hit it and jump to the third; hit that and complete.
void FireballController::ChainAttackModule::NextLink()
{
    if (_dropped)
        return;
    // Each callback may end the fireball (and drop this module); stop as soon as that happens.
    auto keep = shared_from_this();
    HouseController* last = _chain.back().Get();
    if (_currentLinkIndex >= _chainLength - 1)
    {
        if (last)
            _onNextLinkCallback(*last);
        if (!_dropped)
        {
            auto complete = _onCompleteCallback;
            complete();
        }
        return;
    }
    // At index 0 the last house is the first one, which OnCollisionWithHouse has just damaged, so
    // it must not be hit twice.
    if (_currentLinkIndex > 0 && last)
    {
        _onNextLinkCallback(*last);
        if (_dropped)
            return;
    }
    auto* city = _city.Get();
    std::vector<std::pair<HouseController*, float>> candidates;
    if (last && city)
    {
        // Distances are measured from the house last reached, not from the first, so a chain can
        // wander further than one radius.
        candidates = city->GetDistancesToHouses(last->transform().position());
        std::erase_if(candidates, [&](const auto& pair) { return !Condition(pair); });
    }
    if (candidates.empty())
    {
        // The house is gone or nothing is in range: the ricochet ends here.
        auto abort = _onAbortCallback;
        abort();
        return;
    }
    HouseController* next =
        candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))].first;
    _chain.emplace_back(next);
    // The tween holds only a weak reference, so a module released in mid-jump is not kept alive by
    // it and the landing does nothing.
    std::weak_ptr<ChainAttackModule> weak = keep;
    Engine::Tweens::Move(*_parentTransform, next->transform().position(), _movingDuration).OnComplete([weak] {
        if (auto module = weak.lock())
            module->NextLink();
    });
    // Runs before the index grows, so the jump made at index 0 keeps the source look and shrinking
    // starts with the second jump.
    UpdateView();
    ++_currentLinkIndex;
}

void FireballController::ChainAttackModule::UpdateView()
{
    const float index = static_cast<float>(_currentLinkIndex);
    const auto& setup = AttackSetupOrDefaults();
    const float scale = std::max(0.0f, _sourceScale - setup.koeffScaleByNextTarget * index);
    _parentTransform->SetLocalScale({scale, scale, scale});
    const float alpha = std::max(0.0f, _sourceAlpha - setup.koeffFadeFireballByNextTarget * index);
    if (auto* sprite = _spriteRenderer.Get())
    {
        auto c = sprite->color();
        c.a = alpha;
        sprite->SetColor(c);
    }
    if (auto* particles = _particles.Get())
    {
        particles->main().startColor.min.a = alpha;
        particles->main().startColor.max.a = alpha;
    }
}

// ---- FireballController ----

void FireballController::SetParts(Engine::GameObject* fireballBody, Engine::SpriteRenderer* sprite,
                                  Engine::ParticleSystem* particles)
{
    _fireballBody = fireballBody;
    _spriteRenderer = sprite;
    _particleSystem = particles;
}

HouseController* FireballController::Target() const { return _target.Get(); }
Engine::SpriteRenderer* FireballController::Sprite() const { return _spriteRenderer.Get(); }

// Saves the look that Release puts back, so it has to run before Setup or a chain alters scale and
// colours.
void FireballController::OnCreate()
{
    _defaultValues.Scale = transform().localScale();
    if (auto* sprite = _spriteRenderer.Get())
        _defaultValues.SpriteColor = sprite->color();
    if (auto* particles = _particleSystem.Get())
        _defaultValues.ParticlesStartColor = particles->main().startColor.max;
}

void FireballController::OnEnable()
{
    ListenToScene(true);
    // Looked up on every activation, so a reused ball takes the staff worn at that time.
    SetSkin();
}

void FireballController::OnDisable()
{
    ListenToScene(false);
    KillFlightTweens();
}

void FireballController::ListenToScene(bool listen)
{
    if (listen == _listening)
        return;
    _listening = listen;
    const Messenger::BroadcastHandler onDestroy(this, &FireballController::HideFireball);
    const Engine::Delegate<void()> onCityChanging(this, &FireballController::Release);
    if (listen)
    {
        Messenger::AddListener(MessengerKeys::HOUSE_DESTROY, onDestroy);
        if (auto* scene = SceneController::instance.Get())
        {
            scene->OnStartCityChanging += onCityChanging;
            // Remembered so that unsubscribing goes to this same scene controller even if the
            // global instance has changed by then.
            _sceneListened = Engine::Ref<Engine::Behaviour>(scene);
        }
    }
    else
    {
        Messenger::RemoveListener(MessengerKeys::HOUSE_DESTROY, onDestroy);
        if (auto* scene = dynamic_cast<SceneController*>(_sceneListened.Get()))
            scene->OnStartCityChanging -= onCityChanging;
        _sceneListened = {};
    }
}

// The body's sway loops without end on its own transform, so killing the root's move alone would
// leave it running.
void FireballController::KillFlightTweens()
{
    Engine::Tweens::Kill(transform());
    if (auto* body = _fireballBody.Get())
        Engine::Tweens::Kill(body->transform());
}

// Call on a ball in its default look: the triple-shot factors multiply the present scale and
// alpha, and only Release undoes them. A scale of 0.55 with a factor of 0.8 becomes 0.44; applied
// twice without a Release it would be 0.352.
void FireballController::Setup(HouseController* target, bool isAffectedByTripleShoot)
{
    _isAffectedByTripleShoot = isAffectedByTripleShoot;
    if (isAffectedByTripleShoot)
    {
        const auto& setup = AttackSetupOrDefaults();
        transform().SetLocalScale(transform().localScale() * setup.projectilesSizeMultiplier);
        if (auto* sprite = _spriteRenderer.Get())
        {
            auto c = sprite->color();
            c.a = std::min(1.0f, c.a * setup.projectilesTransparencyMultipler);
            sprite->SetColor(c);
        }
    }
    _target = target;
    if (!target || target->GetHP() <= 0.0)
    {
        Release();
        return;
    }
    if (auto* body = _fireballBody.Get())
        body->transform().SetLocalPosition({});
    _state = State::Flying;
    SinusWaveFly(target->transform().position(), GetFlyDuration(), _fireballBody.Get());
}

// Moves the root straight to the end point while the body swings sideways inside it, which
// together give a wave. It also redirects a ball in flight: the new path begins at the current
// position and takes the whole duration again.
void FireballController::SinusWaveFly(Engine::Vector3 endPosition, float flyDuration, Engine::GameObject* fireballBody)
{
    KillFlightTweens();
    const Engine::Ref<FireballController> self(this);
    Engine::Tweens::Move(transform(), endPosition, flyDuration).SetEase(Engine::Ease::OutQuad).OnComplete([self] {
        if (auto* fireball = self.Get())
            fireball->OnCollisionWithHouse();
    });
    // The first factor stretches the swing time, the second its width. With a flight of 1 second
    // and a = 1.5, one half swing lasts about 0.41 seconds.
    const float a = Engine::Random::Range(1.0f, 2.0f);
    const float b = Engine::Random::Range(1.0f, 2.0f);
    if (fireballBody)
    {
        const float side = Character::PlayerController::Own().flyType == 1 ? -1.0f : 1.0f;
        Engine::Tweens::LocalMoveX(fireballBody->transform(), side * b * _jumpPower, flyDuration / 3.67f * a)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine);
    }
    // Kept in PlayerController, so successive flights start their swing to opposite sides.
    Character::PlayerController::Own().flyType = Character::PlayerController::Own().flyType == 1 ? 0 : 1;
}

// A flight without a house: nothing is hit, and the object is destroyed on arrival instead of
// going back to the pool. With _selfDestroyTime at 3 the move takes 1.4 seconds.
void FireballController::SimpleFly(Engine::Vector3 endPosition)
{
    const Engine::Ref<Engine::GameObject> object(&gameObject());
    Engine::Tweens::LocalMove(transform(), endPosition, _selfDestroyTime * 0.5f - 0.1f).OnComplete([object] {
        if (auto* o = object.Get())
            Engine::Destroy(o);
    });
}

// Handles the fall of any house, not just the target. Only Flying balls react, so one that is
// fading or ricocheting goes on undisturbed.
void FireballController::HideFireball()
{
    if (_state != State::Flying)
        return;
    HouseController* target = _target.Get();
    const bool targetLost = !target || target->GetHP() <= 0.0;
    switch (_fireballDestroyingType)
    {
    case FIREBALL_DESTROYING_TYPE::SIMPLE:
        break;
    case FIREBALL_DESTROYING_TYPE::DESTROY_AFTER_DESTROYING:
        // No crowd member is ever a white target, so every destruction releases the fireball.
        Release();
        break;
    case FIREBALL_DESTROYING_TYPE::SPEEDY_AFTER_DESTROYING:
    case FIREBALL_DESTROYING_TYPE::DISAPPEARING_AFTER_DESTYROYING:
        StopAndSpeedUpFireball();
        break;
    case FIREBALL_DESTROYING_TYPE::NEXT_TARGET_AFTER_DESTROYING:
    {
        // Only a fireball whose own house fell looks for another one.
        if (!targetLost)
            break;
        HouseController* next = nullptr;
        if (auto* city = SceneCity())
        {
            next = city->GetHouse(CitiesUtils::GetNextBuildingForDMG());
            if (!next && CitiesUtils::IsActiveMainHouseForDMG())
                next = city->GetHouse(HOUSES::MAIN_HOME);
        }
        if (!next || !CanBeAttacked(*next))
        {
            FadeAndRelease();
            break;
        }
        // The state stays Flying, so the fall of this new target can redirect the ball again.
        _target = next;
        SinusWaveFly(next->transform().position(), GetFlyDuration(), _fireballBody.Get());
        break;
    }
    }
}

// Replaces the flight with a straight 0.2 second dash to the target, even if that house has no HP
// left; the normal collision follows.
void FireballController::StopAndSpeedUpFireball()
{
    HouseController* target = _target.Get();
    if (!target)
    {
        FadeAndRelease();
        return;
    }
    KillFlightTweens();
    const Engine::Ref<FireballController> self(this);
    Engine::Tweens::Move(transform(), target->transform().position(), 0.2f).OnComplete([self] {
        if (auto* fireball = self.Get())
            fireball->OnCollisionWithHouse();
    });
}

void FireballController::OnCollisionWithHouse()
{
    HouseController* target = _target.Get();
    if (!target)
    {
        // The house went away with its city: nothing to hit.
        FadeAndRelease();
        return;
    }
    Hit(*target);
    if (_state != State::Flying)
        return; // the hit itself ended the fireball (a city change)
    const double catcherRicochets = Utils::PerkSources::CurrentCatcherPerk(PerkType::increasing_ricochet_fireball, 0.0);
    // Each source is cut to a whole number before adding: 1.6 from upgrades and 0.6 from the
    // catcher give 1 ricochet, not 2.
    const int r = GetAdditionalRicochetCount() + static_cast<int>(catcherRicochets);
    if (r < 1 || _chainAttackModule)
    {
        FadeAndRelease();
        return;
    }
    const auto& setup = AttackSetupOrDefaults();
    const Engine::Ref<FireballController> self(this);
    // Set before the chain starts, so that HideFireball ignores houses felled during the
    // ricochets.
    _state = State::Chain;
    // The length counts the house already hit, so r = 2 gives 3. A finished chain releases the
    // ball at once, while one that finds no further house fades it out first.
    _chainAttackModule = std::make_shared<ChainAttackModule>(
        r + 1, transform(), *target, _spriteRenderer.Get(), _particleSystem.Get(),
        [self](HouseController& house) {
            if (auto* fireball = self.Get())
                fireball->Hit(house);
        },
        [self] {
            if (auto* fireball = self.Get())
                fireball->Release();
        },
        static_cast<float>(setup.CLF_ChainAreaRadius), setup.CLF_ChainMovingTimeBetweenTargets,
        [self] {
            if (auto* fireball = self.Get())
                fireball->FadeAndRelease();
        });
    // The local pointer keeps the module alive during the call, since a callback may reach
    // Release, which resets the member.
    auto module = _chainAttackModule;
    module->NextLink();
}

void FireballController::Hit(HouseController& target)
{
    target.MakeHitDamage(GameBalance::GetFireballDamage(_isAffectedByTripleShoot), DMG_PLACE::FIREBALL);
    target.SpawnHitEffect();
    SetAdditionalEffectOnHouseIfNeed(target);
    City::PlaySound(transform(), SoundType::FIREBALL_WHOOSH_1, Engine::Random::Range(0.6f, 0.8f),
                    Engine::Random::Range(0.85f, 1.1f));
}

// Takes about 0.45 seconds: 0.2 for the fade and 0.25 of waiting. A missing sprite is replaced by
// an equal pause, so the ball returns at the same time either way.
void FireballController::FadeAndRelease()
{
    if (_state == State::Fading || _state == State::Idle)
        return;
    _state = State::Fading;
    if (_fadeAndReleaseSequence.IsActive())
        _fadeAndReleaseSequence.Kill();
    const Engine::Ref<FireballController> self(this);
    _fadeAndReleaseSequence = Engine::Tweens::NewSequence();
    if (auto* sprite = _spriteRenderer.Get())
        _fadeAndReleaseSequence.Append(Engine::Tweens::Fade(*sprite, 0.0f, 0.2f));
    else
        _fadeAndReleaseSequence.AppendInterval(0.2f);
    _fadeAndReleaseSequence.AppendInterval(0.25f).AppendCallback([self] {
        if (auto* fireball = self.Get())
            fireball->Release();
    });
    _fadeAndReleaseSequence.SetTarget(Engine::TweenTarget::Of(gameObject()));
}

// May be called in the middle of a hit or a chain. The early return covers a ball that is both
// idle and inactive; an idle but active one, as when Setup rejects its target, still has to be
// reset and returned.
void FireballController::Release()
{
    if (_state == State::Idle && !gameObject().activeSelf())
        return;
    if (_fadeAndReleaseSequence.IsActive())
        _fadeAndReleaseSequence.Kill();
    KillFlightTweens();
    if (_chainAttackModule)
    {
        // Dropped before the reset because NextLink may be running further up the call stack with
        // its own reference; it checks for this after its callbacks and stops.
        _chainAttackModule->Drop();
        _chainAttackModule.reset();
    }
    _isAffectedByTripleShoot = false;
    _target = {};
    _state = State::Idle;
    transform().SetLocalScale(_defaultValues.Scale);
    if (auto* sprite = _spriteRenderer.Get())
        sprite->SetColor(_defaultValues.SpriteColor);
    if (auto* particles = _particleSystem.Get())
    {
        // Only the alpha of the lower colour is put back, as its other channels were not saved;
        // SetSkin sets the whole range on activation when a skin is available.
        particles->main().startColor.min.a = _defaultValues.ParticlesStartColor.a;
        particles->main().startColor.max = _defaultValues.ParticlesStartColor;
    }
    if (auto* body = _fireballBody.Get())
        body->transform().SetLocalPosition({});
    ReturnToPool();
}

void FireballController::SetSkin()
{
    const auto* skins = Character::FireballSkinsOrNull();
    const auto* staff = Utils::EquipmentUtils::CurrentStaff();
    if (!skins || !staff)
        return;
    const auto skin = skins->GetFireballSkin(staff->Identifier());
    if (auto* sprite = _spriteRenderer.Get(); sprite && !skin.MainSprite.empty())
        sprite->SetSprite(skin.MainSprite.name);
    if (auto* particles = _particleSystem.Get())
        particles->main().startColor = skin.ParticlesColor;
}

int FireballController::GetAdditionalRicochetCount()
{
    return static_cast<int>(Utils::PerkSources::UpgradesMapSum(PerkType::increasing_ricochet_fireball));
}

void FireballController::SetAdditionalEffectOnHouseIfNeed(HouseController& house)
{
    const Necklace* necklace = Utils::EquipmentUtils::CurrentNecklace();
    if (!necklace)
        return;
    const double chance = necklace->GetPerkValue(
        {PerkType::debuff_basic_fire_chance, PerkType::debuff_golden_fire_chance, PerkType::debuff_poison_chance}, 0.0);
    // The chance is in percent: at 25, a roll of 24.9 applies the debuff and 25.1 does not. The
    // zero check is needed because a roll of exactly 0 would otherwise pass.
    if (chance <= 0.0 || static_cast<double>(Engine::Random::Range(0.0f, 100.0f)) > chance)
        return;
    if (auto* scene = SceneController::instance.Get())
        scene->SetDebuffOnHouse(necklace->DebuffType(), &house, 0.0);
}

float FireballController::GetFlyDuration() { return AttackSetupOrDefaults().fireballFlyDuration; }

// A quarter second per unit of distance: 8 units take 2 seconds.
float FireballController::CalculateFlyDuration(Engine::Vector2 from, Engine::Vector2 to)
{
    return Engine::Vector2::Distance(from, to) * 0.25f;
}

FireballType FireballController::GetCurrentFireballType() { return City::GlobalConfigOrDefaults()._fireballType; }

// Builds three nested objects: the root carries the controller and travels to the house, the body
// carries the sprite and swings inside it, and the trail hangs below the body so it follows both
// motions.
Engine::Template FireballController::MakeTemplate(FIREBALL_DESTROYING_TYPE destroyingType)
{
    return Engine::Template{"FireballSilver", [destroyingType](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                root.transform().SetLocalScale({0.55f, 0.55f, 1.0f});
                                auto& body = root.scene()->CreateObject("Body", &root);
                                body.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& sprite = body.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("fireball");
                                sprite.SetSortingOrder(350);
                                auto& trail = root.scene()->CreateObject("Trail", &body);
                                auto& particles = trail.AddComponent<Engine::ParticleSystem>();
                                auto& main = particles.main();
                                main.startLifetime = {0.25f, 0.4f};
                                main.startSpeed = {0.1f, 0.4f};
                                main.startSize = {0.12f, 0.22f};
                                main.startColor = {{0.5f, 0.9f, 1.0f, 1.0f}, {0.16f, 0.62f, 0.96f, 1.0f}};
                                main.maxParticles = 24;
                                main.rateOverTime = 40.0f;
                                main.radius = 0.1f;
                                particles.SetSortingOrder(349);
                                auto& fireball = root.AddComponent<FireballController>();
                                fireball.SetFireballDestroyingType(destroyingType);
                                // Without these parts the controller could still fly and hit, but
                                // would have no swing, fade or skin.
                                fireball.SetParts(&body, &sprite, &particles);
                            }};
}
