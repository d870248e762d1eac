#pragma once
// The season's claimed task levels out of all of them, as "claimed/total" and an animated slider.
#include <cstdint>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Slider;
class Text;
} // namespace Engine::Ui

class TaskSeasonSlider : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::Ui::Text> _txtCounter;
    Engine::Ref<Engine::Ui::Slider> _slider;
    /// Seconds of the slider's move: the template's value for the first refresh, 0.3 from then on.
    float slideMovingAnimation = 0.0f;

    void RefreshValue();
    void MoveSliderEffect(int64_t value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;
};
