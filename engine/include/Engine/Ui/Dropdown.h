#pragma once
// A choice of one text from a list.
#include <string>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/UiEvent.h"

namespace Engine
{
class GameObject;
}

namespace Engine::Ui
{
class Text;

struct DropdownDef
{
    SelectableDef selectable = {};
    std::vector<std::string> options = {};
    /// Index of the chosen option (clamped to the options).
    int value = 0;
    /// Height of one row of the opened list in canvas units; 0: the control's own height.
    float itemHeight = 0.0f;
    /// Background of the opened list and the tint of the chosen row.
    Color listColor = Color::FromRGBA8(40, 36, 60);
    Color selectedColor = Color::FromRGBA8(90, 80, 140);
};

/// The caption text shows the chosen option. A click opens the list of every option below the control, drawn
/// over the rest of its canvas; a click on a row chooses that option and closes the list, a click on the control
/// while open closes it. Disabling the control closes the list.
class Dropdown final : public Selectable, public IPointerClickHandler
{
public:
    /// Name of the child object that holds the opened list.
    static constexpr const char* ListName = "DropdownList";

    explicit Dropdown(const DropdownDef& def = {});

    /// Raised with the new index when the choice changes.
    UiEvent<int> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    /// Appends options; the choice stays.
    void AddOptions(const std::vector<std::string>& options);
    /// No options, index 0 (without notification); closes the list.
    void ClearOptions();
    int value() const { return _value; }
    /// Clamped to the options; raises onValueChanged when it changes. Closes the list.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// The chosen option's text; empty without options.
    std::string selectedText() const;
    /// The label that shows the chosen option (not owned); may be null.
    Text* captionText() const { return _caption.Get(); }
    void SetCaptionText(Text* text);

    bool isExpanded() const { return _list.Get() != nullptr; }
    /// Opens the list (nothing without options or when already open).
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    int Clamp(int value) const;
    void RefreshCaption();

    std::vector<std::string> _options;
    int _value;
    float _itemHeight;
    Color _listColor;
    Color _selectedColor;
    Ref<Text> _caption;
    Ref<GameObject> _list;
};
} // namespace Engine::Ui
