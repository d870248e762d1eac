#pragma once
// A named point of a scene that camera commands can move to; registered while it lives.
#include "Engine/Behaviour.h"
#include "Scripts/CameraPack/TransparentCameraTargetType.h"

class TransparentCameraTarget : public Engine::Behaviour
{
public:
    TransparentCameraTargetType type = TransparentCameraTargetType::NONE;
    TransparentCameraTargetType GetIdTargetType() const { return type; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};
