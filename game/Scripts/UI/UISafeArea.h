#pragma once
// Fits its own rectangle into the screen's safe area when it is created, so nothing of the canvas sits under a
// notch; on a screen whose safe area is as tall as the screen the scene's anchors stay.
#include "Engine/Behaviour.h"

class UISafeArea : public Engine::Behaviour
{
public:
    /// Pixels taken off the screen height for the upper anchor.
    float yOffset = 0.0f;

protected:
    void OnCreate() override;
};
