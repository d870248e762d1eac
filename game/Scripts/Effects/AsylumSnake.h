#pragma once
// A snake of the asylum that hisses at once and every 6 s.
#include "Engine/Behaviour.h"
#include "Scripts/Setups/SoundType.h"

class AsylumSnake : public Engine::Behaviour
{
public:
    static constexpr const char* SoundTimer = "PlaySound";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound();
};
