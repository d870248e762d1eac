#pragma once
// An endless breathing fade of an image's alpha to 0.3 and back while enabled.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Image;
}

class FadeImage : public Engine::Behaviour
{
public:
    static constexpr float LowAlpha = 0.3f;

    /// Editor data.
    Engine::Ref<Engine::Ui::Image> _image;
    float _duration = 1.0f;

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartFade();

    Engine::Color _startColor = Engine::Color::white();
    bool _started = false;
};
