/*
 * Plays the spider's head sound and toggles its walking sound; without a source the toggle does
 * nothing.
 */
#include "Scripts/Effects/ForestSpider.h"

#include "Engine/Audio.h"
#include "Scripts/City/AttackSceneServices.h"

void ForestSpider::SetWalkingSoundSource(Engine::AudioSource* source) { _walkingSoundSource = source; }

void ForestSpider::PlayHeadSound() { City::PlaySound(transform(), SoundType::FRST_SPIDER_HEADSHAKE, 1.0f, 0.95f); }

void ForestSpider::SetWalking()
{
    auto* source = _walkingSoundSource.Get();
    if (!source)
        return;
    // Each call flips the state, so an unpaired animation event leaves the sound inverted.
    if (source->isPlaying())
        source->Stop();
    else
        source->Play();
}
