/*
 * Holds the controls of one section and announces through events when they need a new layout,
 * without running that layout itself. Controls are added through calls that can be chained, or
 * through Create calls that return the control for further setup. The caller then sets
 * MaxRowWidth, calls Rebuild and reads Height to stack the sections. Rebuild is
 * SplitElementsByRows followed by BuildRows, and reads the elements afresh on each call.
 */
#pragma once
// A collapsible section of the cheats panel: a header button over a content area whose controls flow into rows,
// left to right, a new row when the next one does not fit or after a line breaker; every row is then stretched
// to the full width.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/Core/Cheats/CheatsButtonWithInput.h"

namespace Engine::Ui
{
class Button;
class RectTransform;
class Text;
} // namespace Engine::Ui

namespace Core::Cheats
{
class CheatsButton;
class CheatsLabel;
class CheatsSlider;
class CheatsToggle;
class ICheatsElement;

// The scene parts and templates that the constructor copies into the section. The header and
// content pointers may be null; without contentHolder new controls are created under the section's
// own object.
struct CheatsSectionDef
{
    Engine::Ui::Button* headerButton = nullptr;
    Engine::Ui::Text* headerLabel = nullptr;
    Engine::Ui::RectTransform* contentHolder = nullptr;
    Engine::Template buttonPrefab;
    Engine::Template togglePrefab;
    Engine::Template labelPrefab;
    Engine::Template sliderPrefab;
    Engine::Template buttonWithInputPrefab;
};

class CheatsSection : public Engine::Behaviour
{
public:
    using Row = std::vector<ICheatsElement*>;
    /// Where the content starts below the section's top.
    static constexpr float ContentTop = 100.0f;

    explicit CheatsSection(const CheatsSectionDef& def);
    ~CheatsSection() override;

    Engine::Ref<Engine::Ui::Button> headerButton;
    Engine::Ref<Engine::Ui::Text> headerLabel;
    // Taken from headerButton by Init. While it is empty, BuildRows leaves the header's width
    // alone.
    Engine::Ref<Engine::Ui::RectTransform> headerRectTransform;
    // Read once in Init; a later change to the header's size is not picked up.
    float headerHeight = 0.0f;
    Engine::Ref<Engine::Ui::RectTransform> contentHolder;
    Engine::Template buttonPrefab;
    Engine::Template togglePrefab;
    Engine::Template labelPrefab;
    Engine::Template sliderPrefab;
    Engine::Template buttonWithInputPrefab;

    std::string Header;
    // Kept in step with the content's active state by Expand and Collapse. Writing it directly
    // would change Height without showing or hiding anything.
    bool IsExpanded = false;
    /// Set by the window before every layout.
    float MaxRowWidth = 0.0f;
    // Sum of the row heights from the last BuildRows, 0 before the first. It is kept while
    // collapsed, so expanding can report a height at once.
    float contentHeight = 0.0f;

    // Raised for each added element, a generated label text that changed, a collapse and
    // UpdateLayout. Adding ten buttons raises it ten times, so a listener that lays out
    // immediately does so ten times.
    Engine::Event<> LayoutBecameDirty;
    // Raised once the content is active and IsExpanded is true, and only on a real change of
    // state.
    Engine::Event<> Expanded;
    // Raised by buttons made with closeAfterClick, after their own action has run. The section
    // only passes on the request and stays as it is.
    Engine::Event<> CloseRequested;

    Engine::Ui::RectTransform* RectTransform() const;
    bool IsActive() const;
    void SetIsActive(bool value);
    /// The header's height, plus the content's while expanded.
    float Height() const;
    /// Every element in the order added.
    std::vector<ICheatsElement*> allElements() const;

    void Init();
    void SetHeader(const std::string& text);
    void Expand();
    void Collapse();
    void Toggle();
    // Only raises LayoutBecameDirty; the controls move when Rebuild is called.
    void UpdateLayout();
    void Rebuild();

    CheatsSection& AddButton(const std::string& caption, std::function<void()> onClick,
                             std::function<bool()> isEnabled = {}, bool closeAfterClick = false);
    CheatsButton* CreateButton(const std::string& caption, std::function<void()> onClick,
                               std::function<bool()> isEnabled = {}, bool closeAfterClick = false);
    CheatsSection& AddButtonInt(const std::string& caption, std::function<void(int32_t)> onClick,
                                std::function<bool()> isEnabled = {});
    CheatsSection& AddButtonFloat(const std::string& caption, std::function<void(float)> onClick,
                                  std::function<bool()> isEnabled = {});
    CheatsSection& AddButtonString(const std::string& caption, std::function<void(const std::string&)> onClick,
                                   std::function<bool()> isEnabled = {});
    CheatsButtonWithInput* CreateButtonInt(const std::string& caption, std::function<void(int32_t)> onClick,
                                           std::function<bool()> isEnabled = {});
    CheatsButtonWithInput* CreateButtonFloat(const std::string& caption, std::function<void(float)> onClick,
                                             std::function<bool()> isEnabled = {});
    CheatsButtonWithInput* CreateButtonString(const std::string& caption,
                                              std::function<void(const std::string&)> onClick,
                                              std::function<bool()> isEnabled = {});
    // Leaves the click unconnected: the caller subscribes to the event that matches the type.
    // Returns null when the template has no such component.
    CheatsButtonWithInput* CreateButtonWithInput(const std::string& caption, CheatsButtonWithInput::InputType type,
                                                 std::function<bool()> isEnabled = {});
    CheatsSection& AddLabel(const std::string& caption, bool boundsVisible = false);
    CheatsSection& AddDynamicLabel(std::function<std::string()> captionGenerator, bool boundsVisible = false);
    // An empty updateCallback makes a fixed label, which skips its update.
    CheatsLabel* CreateLabel(const std::string& caption, std::function<std::string()> updateCallback,
                             bool boundsVisible);
    CheatsSection& AddToggle(const std::string& caption, std::function<void(bool)> onChanged,
                             std::function<bool()> isEnabled = {}, bool isOn = false);
    CheatsSection& AddSlider(const std::string& caption, std::function<void(float)> onChange, float min, float max,
                             float initialValue, bool onlyWhole);
    CheatsSlider* CreateSlider(const std::string& caption, std::function<void(float)> onChange, float min, float max,
                               float initialValue, bool onlyWhole);
    CheatsSection& AddLineBreaker();
    /// A caption, the current value, a row of "-v" buttons and a row of "+v" buttons, one per step.
    CheatsSection& AddValueChangeShortcut(const std::string& caption, int32_t value,
                                          std::function<void(int32_t)> valueChanged, std::vector<int32_t> values);
    CheatsSection& AddValueChangeShortcut(const std::string& caption, int64_t value,
                                          std::function<void(int64_t)> valueChanged, std::vector<int64_t> values);
    CheatsSection& AddValueChangeShortcut(const std::string& caption, float value,
                                          std::function<void(float)> valueChanged, std::vector<float> values);
    /// A control made from a template: moved under the content with scale 1.
    void AddElement(ICheatsElement& element);
    /// A control without a rectangle, kept by the section.
    void AddElement(std::unique_ptr<ICheatsElement> element);

    // The rows hold plain pointers to elements owned elsewhere, so use them at once and do not
    // keep them past a change to the controls.
    std::vector<Row> SplitElementsByRows() const;
    void BuildRows(const std::vector<Row>& rows);

private:
    // One entry of the list, with one holder in use: component refers to a control that lives on a
    // scene object, owned keeps one that has none. The unique_ptr makes entries movable but not
    // copyable.
    struct Element
    {
        Engine::Ref<Engine::Behaviour> component;
        std::unique_ptr<ICheatsElement> owned;
        ICheatsElement* Get() const;
    };
    // Defined in the source file, which is enough because it is private and used by the three
    // AddValueChangeShortcut overloads there.
    template <class T> CheatsSection& AddShortcut(const std::string& caption, T value,
                                                  std::function<void(T)> valueChanged, const std::vector<T>& values);
    Engine::GameObject& MakeElement(const Engine::Template& prefab);

    // Mutable because the const RectTransform() fills it on first use.
    mutable Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
    std::vector<Element> _allElements;
};
} // namespace Core::Cheats
