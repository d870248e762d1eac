#pragma once
// The sunrise story's mini-scene: the dressed spirit over a row of houses at night; every 7.5 s of real time
// the sun comes up, the houses light, the spirit fades, loses its staff and the houses' bars fill again.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine::Ui
{
class Canvas;
class Image;
} // namespace Engine::Ui

namespace GameTutorial
{
class TutorSunrisePlayableView : public Engine::Behaviour
{
public:
    /// The spirit (dressed with staff, necklace and catcher) and its staff, which the lost night takes away.
    Engine::Ref<Engine::Ui::Image> skeletonAnimation;
    Engine::Ref<Engine::Ui::Image> staff;
    std::vector<Engine::Ref<Engine::Ui::Image>> buildings;
    std::vector<Engine::Ref<Engine::Ui::Image>> housesHP;
    Engine::Ref<Engine::Ui::Canvas> castleCanvas;
    /// The bars' fills at start.
    std::vector<float> _savedHousesHP;

    /// The houses' look: night (false) or lit by the sunrise (true).
    void SetDefaultGradientBlend();
    void IlluminateBySunrise(float duration);
    /// The spirit still holds its staff.
    bool IsDressed() const { return _dressed; }

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    Engine::Routine Loop();
    void Dress(bool withStaff);

    bool _dressed = true;
};
} // namespace GameTutorial
