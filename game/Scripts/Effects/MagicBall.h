#pragma once
// A developer's fireball check, placed in no scene: every second (first after 1 s) a copy of its fireball
// template appears at the origin and moves to (10, 10) over 4 s.
#include "Engine/Behaviour.h"
#include "Engine/Scene.h"

class MagicBall : public Engine::Behaviour
{
public:
    static constexpr const char* SpawnTimer = "Spawn";
    void SetFireballTemplate(Engine::Template fireball) { _fireball = std::move(fireball); }
    int Spawned() const { return _spawned; }

protected:
    void OnBegin() override;

private:
    void Spawn();

    Engine::Template _fireball;
    int _spawned = 0;
};
