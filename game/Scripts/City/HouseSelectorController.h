#pragma once
// The former HP selector under a house. Nothing in the game drives it any more: it hides itself when created and
// refreshes only on REFRESH_HOUSE_SELECTOR, which nobody broadcasts.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/WorldText.h"
#include "Scripts/City/TYPE_SELECTOR.h"
#include "Scripts/Entities/HOUSES.h"

namespace Engine
{
class GameObject;
} // namespace Engine

class HouseSelectorController : public Engine::Behaviour
{
public:
    static constexpr float _lerpTConstant = 2.0f;

    struct Parts
    {
        Engine::GameObject* underhouse = nullptr;
        Engine::GameObject* shieldIco = nullptr;
        Engine::GameObject* sliderHP = nullptr;
        Engine::WorldText* txtHP = nullptr;
        Engine::GameObject* slider = nullptr;
        Engine::GameObject* sliderNew = nullptr;
        HOUSES houses = HOUSES::NONE;
        TYPE_SELECTOR typeSelector = TYPE_SELECTOR::SIMPLE;
    };
    void SetParts(const Parts& parts);

    /// Places the selector and animates the HP down from the previous share.
    void Setup(Engine::Vector3 position);
    /// Writes the HP, scales the slider to the HP share (simple kind) and destroys the selector of a dead house.
    void Refresh();

    float timeDecreasingHP = 2.0f;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine LerpHP(float from, float to);
    float CurrentShare() const;

    Engine::Ref<Engine::GameObject> _underhouse;
    Engine::Ref<Engine::GameObject> _shieldIco;
    Engine::Ref<Engine::GameObject> _sliderHp;
    Engine::Ref<Engine::WorldText> _txtHP;
    Engine::Ref<Engine::GameObject> _slider;
    Engine::Ref<Engine::GameObject> _sliderNew;
    HOUSES _houses = HOUSES::NONE;
    float _previousPercentHP = 1.0f;
    TYPE_SELECTOR _typeSelector = TYPE_SELECTOR::SIMPLE;
    Engine::RoutineHandle _lerpRoutine{};
    Engine::Vector3 _cachedVector{};
};
