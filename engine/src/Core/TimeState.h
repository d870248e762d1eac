#pragma once
#include <cstdint>

namespace Engine::detail
{
/// What Time reports; written only by the loop.
struct TimeState
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float frameDeltaTime = 0.0f; // scaled delta of the frame, restored after fixed steps
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};
TimeState& Times();
} // namespace Engine::detail
