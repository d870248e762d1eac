/*
 * Fills one tuning row and keeps its label in step with its slider. SetParts must come before
 * Init, which sets up the slider and then passes each change to the write callback before
 * refreshing the label.
 */
#include "Scripts/CameraPack/CameraDebugSlider.h"

#include "Engine/Format.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

void CameraDebugSlider::SetParts(Engine::Ui::Slider* slider, Engine::Ui::Text* label)
{
    _slider = slider;
    _label = label;
}

Engine::Ui::Slider* CameraDebugSlider::GetSlider() const { return _slider.Get(); }

void CameraDebugSlider::Init(const std::string& fieldName, float min, float max, float current,
                             std::function<void(float)> write)
{
    _fieldName = fieldName;
    _min = min;
    _max = max;
    _write = std::move(write);
    // A missing slider leaves the label showing the starting value.
    if (auto* slider = _slider.Get())
    {
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        // Set silently, so opening a row does not write to the field.
        slider->SetValueWithoutNotify(current);
        // The listener may outlive the row, so it holds a Ref that it checks on each change.
        Engine::Ref<CameraDebugSlider> self(this);
        slider->onValueChanged.AddListener(Engine::Delegate<void(float)>([self](float value) {
            if (auto* row = self.Get())
            {
                if (row->_write)
                    row->_write(value);
                row->Refresh(value);
            }
        }));
    }
    Refresh(current);
}

void CameraDebugSlider::Refresh(float value)
{
    // Gives, for example, "moveSpeed [0.01 .. 10] 1.5".
    if (auto* label = _label.Get())
        label->SetText(_fieldName + " [" + Engine::Format::ToString(_min, "0.##", Engine::Culture::Invariant()) +
                       " .. " + Engine::Format::ToString(_max, "0.##", Engine::Culture::Invariant()) + "] " +
                       Engine::Format::ToString(value, "0.###", Engine::Culture::Invariant()));
}
