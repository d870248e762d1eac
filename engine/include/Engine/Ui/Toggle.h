#pragma once
// An on/off widget.
#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/UiEvent.h"

namespace Engine::Ui
{
class Graphic;
class ToggleGroup;

struct ToggleDef
{
    SelectableDef selectable = {};
    bool isOn = false;
};

/// A click flips isOn (within its group's rule) and raises onValueChanged; its graphic (the check mark) shows
/// only while on.
class Toggle final : public Selectable, public IPointerClickHandler
{
public:
    explicit Toggle(const ToggleDef& def = {}) : Selectable(def.selectable), _isOn(def.isOn) {}

    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool _isOn;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};
} // namespace Engine::Ui
