#pragma once
// The main house's energy shield: while any other house of the city lives the main house refuses every hit;
// the destruction that leaves only the main house standing breaks it for the rest of the scene.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class SpriteRenderer;
}

class EnergyShieldController : public Engine::Behaviour
{
public:
    bool IsProtect() const { return _isProtect; }
    /// Also shows or hides the shield and cells renderers.
    void SetIsProtect(bool value);

    /// Cell flash; bus handler of HIT_MAIN_HOUSE.
    void OnHit();
    /// Break test; bus handler of HOUSE_DESTROY.
    void OnHouseDestroy();

    void SetRenderers(Engine::SpriteRenderer* shield, Engine::SpriteRenderer* cells);

    float _cellsMaxAlpha = 0.9f;
    float _cellsMinAlpha = 0.25f;
    float _cellsDuration = 0.3f;

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _shieldRenderer;
    Engine::Ref<Engine::SpriteRenderer> _cellsSpriteRenderer;
    bool _isProtect = false;
    bool _listening = false;
};
