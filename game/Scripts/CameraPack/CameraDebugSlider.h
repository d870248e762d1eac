#pragma once
// One row of the camera tuning panel: a field's name, its range and value, and the slider that writes it.
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Slider;
class Text;
} // namespace Engine::Ui

class CameraDebugSlider : public Engine::Behaviour
{
public:
    void SetParts(Engine::Ui::Slider* slider, Engine::Ui::Text* label);
    /// Shows the field name, minimum, maximum and current value; the slider writes through `write`.
    void Init(const std::string& fieldName, float min, float max, float current, std::function<void(float)> write);
    const std::string& FieldName() const { return _fieldName; }
    Engine::Ui::Slider* GetSlider() const;

private:
    void Refresh(float value);

    Engine::Ref<Engine::Ui::Slider> _slider;
    Engine::Ref<Engine::Ui::Text> _label;
    std::string _fieldName;
    float _min = 0.0f;
    float _max = 1.0f;
    std::function<void(float)> _write;
};
