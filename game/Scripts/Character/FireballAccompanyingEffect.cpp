/*
 * Tints a particle system with the accompanying colour of the current staff's skin, once at begin
 * and again on each player view refresh while enabled. The listening flag pairs each added
 * listener with one removal, so repeated enable or disable calls do nothing.
 */
#include "Scripts/Character/FireballAccompanyingEffect.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/ParticleSystem.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Entities/Staff.h"
#include "Scripts/Setups/FireballSkinsSetup.h"
#include "Scripts/Utils/EquipmentUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Effects
{
void FireballAccompanyingEffect::OnBegin() { SetEffectView(); }

void FireballAccompanyingEffect::OnEnable()
{
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::REFRESH_PLAYER_VIEW,
                           Messenger::BroadcastHandler(this, &FireballAccompanyingEffect::SetEffectView));
    _listening = true;
}

void FireballAccompanyingEffect::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::REFRESH_PLAYER_VIEW,
                              Messenger::BroadcastHandler(this, &FireballAccompanyingEffect::SetEffectView));
    _listening = false;
}

void FireballAccompanyingEffect::SetEffectView()
{
    auto* particles = _particleSystem.Get();
    const auto* skins = Character::FireballSkinsOrNull();
    const auto* staff = Utils::EquipmentUtils::CurrentStaff();
    // Any missing part leaves the colour as it was; the next refresh message tries again.
    if (!particles || !skins || !staff)
        return;
    particles->main().startColor = skins->GetFireballSkin(staff->Identifier()).AccompanyingEffectsColor;
}
} // namespace Effects
