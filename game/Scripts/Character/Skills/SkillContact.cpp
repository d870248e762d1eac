/*
 * Sorts out what a damaging effect has touched, in a fixed order: other effects are dropped, the
 * wave message goes out, and then a house or a crowd member reacts.
 */
#include "Scripts/Character/Skills/SkillContact.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Crowd/CrowController.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Character::Skills
{
void SkillContact::Hit(Engine::Collider2D& other, double damage, DMG_PLACE place)
{
    // The other effects share the effects' layer; they are no target.
    if (other.gameObject().layer() == Engine::Layers::IgnoreRaycast)
        return;
    Messenger::Broadcast(MessengerKeys::ON_WAVE_DAMAGE);
    auto* scene = SceneController::instance.Get();
    if (scene && scene->IsAttackStopped())
        return;
    if (HouseController* house = HouseController::FindHouse(other))
    {
        // A dead house takes no damage but still ends the handling here, so its collider is not
        // tested as a crowd member's trigger.
        if (!house->IsDead())
            house->MakeHitDamage(damage, place);
        return;
    }
    if (other.gameObject().name() == "trigger")
        CrowController::OnSkillTouchedMember(other);
}
} // namespace Character::Skills
