#pragma once
// A slow endless turn: while enabled the transform turns a full circle clockwise every durationTime seconds.
#include "Engine/Behaviour.h"

class UIRotate : public Engine::Behaviour
{
public:
    float durationTime = 9.0f;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
