#pragma once
// A value picked by dragging a handle along a bar.
#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/UiEvent.h"

namespace Engine::Ui
{
class RectTransform;

enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

struct SliderDef
{
    SelectableDef selectable = {};
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    SliderDirection direction = SliderDirection::LeftToRight;
};

/// The fill rectangle's anchors (or its filled Image's amount) and the handle's anchors follow the value. A press
/// or drag sets the value from where the touch is along the handle's area (the handle's parent, else the fill's
/// parent, else the slider itself).
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    explicit Slider(const SliderDef& def = {});

    UiEvent<float> onValueChanged;

    float minValue() const { return _minValue; }
    void SetMinValue(float value);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    /// Clamped to [min, max] (rounded with wholeNumbers); raises onValueChanged when it changes.
    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection direction() const { return _direction; }
    void SetDirection(SliderDirection value);
    RectTransform* fillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnCreate() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool reversed() const
    {
        return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    }
    int axis() const
    {
        return (_direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft) ? 0 : 1;
    }

    float _minValue;
    float _maxValue;
    bool _wholeNumbers;
    float _value;
    SliderDirection _direction;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};
} // namespace Engine::Ui
