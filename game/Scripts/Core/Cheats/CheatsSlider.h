#pragma once
// A captioned slider of a cheats section with the current value beside it.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Scripts/Core/Cheats/ICheatsElement.h"

namespace Engine::Ui
{
class Slider;
class Text;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsSliderDef
{
    Engine::Ui::Text* captionLabel = nullptr;
    Engine::Ui::Slider* slider = nullptr;
    Engine::Ui::Text* valueText = nullptr;
};

class CheatsSlider : public Engine::Behaviour, public ICheatsElement
{
public:
    explicit CheatsSlider(const CheatsSliderDef& def);

    Engine::Ref<Engine::Ui::Text> captionLabel;
    Engine::Ref<Engine::Ui::Slider> slider;
    Engine::Ref<Engine::Ui::Text> valueText;
    int MinimalSliderWidth = 400;
    /// Width of the value text beside the slider.
    static constexpr float ValueTextWidth = 150.0f;
    Engine::Event<float> ValueChanged;

    void SetCaption(const std::string& caption);
    void Configure(float min, float max, float initialValue, bool onlyWhole);
    /// Shows the value (no decimals for whole numbers, else two) and reports it.
    void OnValueChanged(float newValue);

    Engine::Ui::RectTransform* RectTransform() const override;
    void SetWidth(float width) override;
    float GetWidth() const override;

private:
    void ShowValue(float value);

    mutable Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
};
} // namespace Core::Cheats
