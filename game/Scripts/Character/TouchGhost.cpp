/*
 * Animates a short-lived ghost sprite and destroys the whole object when the movement is over.
 * OnCreate starts the party version, which also repeats an action supplied from outside; the two
 * touch versions are separate entry points with their own timing. All three tween the sprite's
 * transform, not the root's, and return without effect when no sprite is bound. The callbacks at
 * the end go through a Ref, because the ghost may be gone before its tween finishes.
 */
#include "Scripts/Character/TouchGhost.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/PerkSources.h"

// The sprite has to be bound by the time this runs, since the party animation also sets up the
// ghost's removal.
void TouchGhost::OnCreate() { SetPartyAnimation(); }

void TouchGhost::DestroySelf() { Engine::Destroy(&gameObject()); }

void TouchGhost::SetPartyAnimation()
{
    auto* sprite = _spriteTouch.Get();
    if (!sprite)
        return;
    const auto& setup = Character::AttackSetupOrDefaults();
    auto& t = sprite->transform();
    t.SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::Scale(t, Engine::Vector3{1.0f, 1.0f, 1.0f}, 0.3f);
    // Starts from transparent black, so the tween below blends the colour channels as well as the
    // alpha.
    sprite->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Engine::Tweens::ColorTo(*sprite, setup.IMA_MaxAlphaColorSpirits, 0.3f);
    // The cast to int cuts the duration to whole seconds: 4.8 becomes 4.
    const float duration = static_cast<float>(static_cast<int>(
        Utils::PerkSources::SkillPerk(SKILLS::SPOOKY_PARTY, PerkType::increasing_duration_simple, 1.0)));
    const Engine::Ref<TouchGhost> self(this);
    // The end of this move is what removes the ghost, so its duration is the ghost's lifetime. The
    // distance is local: under a root at half scale, as MakeTemplate builds it, 0.6 is 0.3 world
    // units.
    Engine::Tweens::LocalMoveY(t, 0.6f, duration).OnComplete([self] {
        if (auto* ghost = self.Get())
            ghost->DestroySelf();
    });
    ScheduleRepeating("DoGhostAction", 0.0f, Character::SkillsSetupOrDefaults().ghostsDanceAttackReloadTime,
                      [this] { DoGhostAction(); });
}

// The quick version: growth, colour and drift all take 0.3 s, and the ghost is removed as soon as
// it is fully grown. Unlike the party version it does not reset the colour first, so the blend
// starts from the sprite's current one.
void TouchGhost::RunTouchAnimation()
{
    auto* sprite = _spriteTouch.Get();
    if (!sprite)
        return;
    const auto& setup = Character::AttackSetupOrDefaults();
    auto& t = sprite->transform();
    t.SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::Scale(t, Engine::Vector3{1.0f, 1.0f, 1.0f}, 0.3f);
    Engine::Tweens::ColorTo(*sprite, setup.IMA_MaxAlphaColorSpirits, 0.3f);
    const Engine::Ref<TouchGhost> self(this);
    Engine::Tweens::LocalMoveY(t, 0.6f, 0.3f).OnComplete([self] {
        if (auto* ghost = self.Get())
            ghost->DestroySelf();
    });
}

void TouchGhost::RunTouchAnimationLong()
{
    auto* sprite = _spriteTouch.Get();
    if (!sprite)
        return;
    const auto& setup = Character::AttackSetupOrDefaults();
    const float moving = setup.touchSpeedMoving;
    auto& t = sprite->transform();
    t.SetLocalScale({0.0f, 0.0f, 0.0f});
    const Engine::Vector3 jumpEnd{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(1.0f, 2.0f), 1.0f};
    const Engine::Ref<TouchGhost> self(this);
    // With a moving time of 0.5 s, the colour comes in from 0 to 0.5 s while the inserted growth
    // (0.3 s) and jump (0.5 s) run beside it; the fade-out follows from 0.5 to 1 s, and then the
    // callback removes the ghost.
    auto sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::ColorTo(*sprite, setup.IMA_MaxAlphaColorSpirits, moving));
    sequence.Insert(0.0f, Engine::Tweens::Scale(t, Engine::Vector3{1.0f, 1.0f, 1.0f}, 0.3f));
    sequence.Insert(0.0f, Engine::Tweens::LocalJump(t, jumpEnd, 0.5f, 1, moving));
    sequence.Append(Engine::Tweens::ColorTo(*sprite, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, moving));
    sequence.AppendCallback([self] {
        if (auto* ghost = self.Get())
        {
            if (auto* s = ghost->_spriteTouch.Get())
            {
                // Ends tweens still aimed at the sprite or its transform before their object is
                // destroyed.
                Engine::Tweens::Kill(s->transform());
                Engine::Tweens::Kill(*s);
            }
            ghost->DestroySelf();
        }
    });
    sequence.SetTarget(Engine::TweenTarget::Of(gameObject()));
}

void TouchGhost::DoGhostAction()
{
    // Read at call time, so an action set after the schedule has started is used from the next run
    // on. The check is needed because calling an empty std::function throws.
    if (action)
        action();
}

Engine::Template TouchGhost::MakeTemplate()
{
    return Engine::Template{"TouchGhost", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                // The sprite sits on a child so that the local moves start from
                                // the spawn point, while the root stays where it was placed.
                                auto& body = root.scene()->CreateObject("Ghost", &root);
                                body.SetLayer(Engine::Layers::IgnoreRaycast);
                                auto& sprite = body.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("spirit_body");
                                sprite.SetSortingOrder(320);
                                root.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
                                root.AddComponent<TouchGhost>().SetSpriteTouch(&sprite);
                            }};
}
