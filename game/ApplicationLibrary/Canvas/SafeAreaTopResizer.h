#pragma once
// Moves a top-anchored interface element below the screen's notch.
#include <string>

#include "Engine/Behaviour.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
/// On an object with a RectTransform. Runs once, when it begins.
class SafeAreaTopResizer : public Engine::Behaviour
{
public:
    /// -85 on devices whose model contains "ANE-" (any case); else minus half the top inset in pixels,
    /// -0.5 x (screen height - (safe area height + safe area bottom)).
    static float TopOffset(const std::string& deviceModel, float screenHeight, float safeAreaY, float safeAreaHeight);

protected:
    void OnBegin() override;
};
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
