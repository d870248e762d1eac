#pragma once
// The dome over a locked boss city: a tap flashes its cells and says why the city is closed; it fades away
// when the city opens.
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"

namespace GlobalMap
{
class ProtectiveDome : public Engine::Behaviour, public Engine::IPointerClickHandler
{
public:
    static constexpr const char* ClosedTerm = "CLOSED";
    static constexpr const char* BOSS_BUILDING_DESCRIPTION = "BossBuildingDescription";

    void SetSprites(Engine::SpriteRenderer* dome, Engine::SpriteRenderer* cells)
    {
        _protectiveDome = dome;
        _protectiveDomeCells = cells;
    }
    /// The dome and its cells fade out together over 3.5 s.
    void Fade();
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _protectiveDome;
    Engine::Ref<Engine::SpriteRenderer> _protectiveDomeCells;
    Engine::Sequence _cellsSeq;
    Engine::Sequence _fadeSeq;
};
} // namespace GlobalMap
