#pragma once
// One creature's place in the hall: shows the creature once it is caught, sends the coins of a scare to the
// money counter, and opens the creature's info dialog when tapped (caught or not).
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"
#include "Scripts/Entities/CREATURES.h"

namespace Engine
{
class GameObject;
}

namespace Hall
{
class CreaturesController : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    static constexpr float CoinsDelay = 3.3f;
    static constexpr float RefreshDelay = 4.8f;

    // Scene data.
    CREATURES _creature = CREATURES::NONE;
    Engine::Ref<Engine::GameObject> _objCreature;

    CREATURES Type() const { return _creature; }
    bool CreatureIsCatched() const { return _creatureIsCatched; }
    /// Reads the creature's caught state and shows its picture only when caught.
    void TakeCaughtState();
    /// The coins fly 3.3 s later (10 instead of 5 when doubled); the counter shows the new money 4.8 s later.
    void Scare(bool x2);
    void OnPointerDown(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override { TakeCaughtState(); }

private:
    void FlyCoins();

    bool _creatureIsCatched = false;
    bool _x2 = false;
};
} // namespace Hall
