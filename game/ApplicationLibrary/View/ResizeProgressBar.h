#pragma once
// A gauge: a needle that turns from 84.8 to -26.2 degrees and an arc filled from 0.21 to 0.8 as the progress
// goes from 0 to 1 (values outside are not clamped).
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Image;
}

namespace Corvinth::Hexmoor::Library::View
{
class ResizeProgressBar : public Engine::Behaviour
{
public:
    static constexpr float startAngle = 84.8f;
    static constexpr float maxAngle = -26.2f;
    static constexpr float startAngleShleif = 0.21f;
    static constexpr float maxAngleShleif = 0.8f;
    static constexpr float TweenDuration = 0.1f;

    /// Editor data.
    Engine::Ref<Engine::GameObject> _arrow;
    Engine::Ref<Engine::Ui::Image> _shleif;

    /// Tweens the needle and the arc over 0.1 s.
    void SetProgress(float progress);
};
} // namespace Corvinth::Hexmoor::Library::View
