#pragma once
// A clickable widget.
#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/UiEvent.h"

namespace Engine::Ui
{
/// Raises onClick when a press that it took is released over it (and no drag took the press), while active and
/// interactable.
class Button final : public Selectable, public IPointerClickHandler
{
public:
    explicit Button(const SelectableDef& def = {}) : Selectable(def) {}

    UiEvent<> onClick;

    /// A click from code: raises onClick when the button is active and interactable, as a tap would.
    void Click();

    void OnPointerClick(PointerEventData& eventData) override;
};
} // namespace Engine::Ui
