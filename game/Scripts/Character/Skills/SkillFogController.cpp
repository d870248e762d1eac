/*
 * Carries one fog object from spawn to removal. MoveFog starts the two things that run over its
 * life: a tween of the X position and a repeating toggle of the trigger collider. Trigger entries
 * come back through OnTriggerEnter, which passes them on as skill hits. The end of the tween and
 * the level-complete message both lead to FogDestroy, which stops the toggle and the tween before
 * it destroys the object.
 */
#include "Scripts/Character/Skills/SkillFogController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Character/Skills/SkillContact.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void SkillFogController::SetCollider(Engine::BoxCollider2D* collider) { _boxCollider2D = collider; }

void SkillFogController::OnCreate()
{
    // A collider already handed over by SetCollider is kept; the lookup only fills an empty
    // reference.
    if (!_boxCollider2D.Get())
        _boxCollider2D = GetComponent<Engine::BoxCollider2D>();
    MoveFog();
}

void SkillFogController::OnEnable() { Listen(true); }
void SkillFogController::OnDisable() { Listen(false); }

void SkillFogController::Listen(bool listen)
{
    // Repeated calls with the same state do nothing, so the listener is added once per enable and
    // removed only if it was added.
    if (listen == _listening)
        return;
    _listening = listen;
    const Messenger::BroadcastHandler end(this, &SkillFogController::OnEndGame);
    if (listen)
        Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE, end);
    else
        Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE, end);
}

void SkillFogController::MoveFog()
{
    const auto& setup = Utils::SkillUtils::CurrentSkillsSetup();
    transform().SetPosition({setup.fogMinXposition, StartY, 0.0f});
    // The callback holds a Ref and tests it, so a completion that arrives after the controller is
    // gone does nothing.
    Engine::Ref<SkillFogController> self(this);
    Engine::Tweens::MoveX(transform(), setup.fogMaxXposition, GameBalance::GetFogDuration())
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self] {
            if (auto* fog = self.Get())
                fog->FogDestroy();
        });
    // A zero or negative setting falls back to 0.5 s, which keeps the repeat interval positive.
    // With 0.5 the toggle runs at 0, 0.5, 1.0 s and so on, since the first delay is zero.
    const float period = setup.fogReloadAttack > 0.0f ? setup.fogReloadAttack : 0.5f;
    ScheduleRepeating("ReactivateBoxColliderForDMG", 0.0f, period, [this] { ReactivateBoxColliderForDMG(); });
}

void SkillFogController::ReactivateBoxColliderForDMG()
{
    if (auto* collider = _boxCollider2D.Get())
    {
        // The order matters: each tick must end with the collider enabled, or the fog would stop
        // touching anything.
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

void SkillFogController::FogDestroy()
{
    // The name must match the one given to ScheduleRepeating in MoveFog, because the repeat is
    // found by that string.
    Cancel("ReactivateBoxColliderForDMG");
    Engine::Tweens::Kill(transform());
    Engine::Destroy(&gameObject());
}

void SkillFogController::OnEndGame() { FogDestroy(); }

void SkillFogController::OnTriggerEnter(Engine::Collider2D& other)
{
    // The damage is looked up at each touch and not stored at spawn, so a changed value applies
    // from the next touch on.
    Character::Skills::SkillContact::Hit(other, GameBalance::GetSkillDamage(SKILLS::FOG), DMG_PLACE::SKILL_FOG);
}

Engine::Template SkillFogController::MakeTemplate()
{
    return Engine::Template{"SkillFog", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::IgnoreRaycast);
                                // The collider sits on the root beside the controller, while the
                                // puffs are only visual children. Moving the root therefore
                                // carries both the picture and the hit area.
                                auto& collider = root.AddComponent<Engine::BoxCollider2D>(
                                    Engine::BoxCollider2DDef{.isTrigger = true, .size = {4.0f, 11.0f}});
                                for (int i = 0; i < 3; ++i)
                                {
                                    auto& puff = Engine::CreateObject("Fog" + std::to_string(i), &root);
                                    puff.SetLayer(Engine::Layers::IgnoreRaycast);
                                    // The puffs zigzag downwards: i = 0 gives (-0.3, 3.2), i = 1
                                    // gives (0.3, 0) and i = 2 gives (-0.3, -3.2).
                                    puff.transform().SetLocalPosition({static_cast<float>(i % 2) * 0.6f - 0.3f,
                                                                       3.2f - 3.2f * static_cast<float>(i), 0.0f});
                                    puff.transform().SetLocalScale({3.4f, 3.6f, 1.0f});
                                    auto& sprite = puff.AddComponent<Engine::SpriteRenderer>();
                                    sprite.SetSprite("skill_fog");
                                    sprite.SetColor({0.85f, 0.88f, 0.95f, 0.72f});
                                    sprite.SetSortingOrder(340);
                                }
                                root.AddComponent<SkillFogController>().SetCollider(&collider);
                            }};
}
