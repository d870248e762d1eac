#pragma once
// One marker of the level progress bar (a prize or a star): it pops away once its threshold passes.
#include <cstdint>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"
#include "Engine/Object.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Engine::Ui
{
class Image;
class Text;
} // namespace Engine::Ui

#define NH_STAR_STATE(X) X(VISIBLE, 0) X(HIDDING, 2)
NH_ENUM(StarLevelProgressScrollBarStarState, int32_t, NH_STAR_STATE)

class StarLevelProgressScrollBar : public Engine::Behaviour
{
public:
    using StarState = StarLevelProgressScrollBarStarState;
    /// Seconds of each half of the disappearing animation.
    static constexpr float HidingStepDuration = 0.3f;

    explicit StarLevelProgressScrollBar(Engine::Ui::Image* img = nullptr, Engine::Ui::Text* txtCounter = nullptr)
        : _img(img), _txtCounter(txtCounter)
    {
    }

    /// HIDDING from VISIBLE runs the disappearing animation; VISIBLE restores the default view.
    void SetState(StarState state);
    void SetText(const std::string& text);
    /// Kills the image's tweens and sets its scale to (1, 1, 1).
    void SetDefaultView();

    StarState starState = StarState::VISIBLE;
    Engine::Ui::Image* img() const { return _img.Get(); }
    Engine::Ui::Text* txtCounter() const { return _txtCounter.Get(); }

private:
    Engine::Ref<Engine::Ui::Image> _img;
    Engine::Ref<Engine::Ui::Text> _txtCounter;
};
