/*
 * Fills a cheats section with controls and lays them out in rows. A control is instantiated from
 * its template, wired to its callbacks and handed to AddElement, which records it in the order
 * added. Adding a control or changing a label's text only raises LayoutBecameDirty; sizes and
 * positions change when Rebuild groups the elements into rows and places them. MaxRowWidth has to
 * be set before Rebuild, and Init has to run before Height can count the header.
 */
#include "Scripts/Core/Cheats/CheatsSection.h"

#include <algorithm>
#include <memory>

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Scripts/Core/Cheats/CheatsButton.h"
#include "Scripts/Core/Cheats/CheatsLabel.h"
#include "Scripts/Core/Cheats/CheatsLineBreaker.h"
#include "Scripts/Core/Cheats/CheatsSlider.h"
#include "Scripts/Core/Cheats/CheatsToggle.h"
#include "Scripts/Core/Cheats/ICheatsElement.h"
#include "Scripts/Core/Utils/RectTransformExtensions.h"

namespace Core::Cheats
{
using Core::Utils::RectTransformExtensions;

// Resolves an entry to the control's interface from whichever holder is filled. Behaviour and
// ICheatsElement are separate bases, so going from one to the other needs the runtime cast; a
// component that no longer resolves gives null.
ICheatsElement* CheatsSection::Element::Get() const
{
    if (owned)
        return owned.get();
    return dynamic_cast<ICheatsElement*>(component.Get());
}

CheatsSection::CheatsSection(const CheatsSectionDef& def)
    : headerButton(def.headerButton), headerLabel(def.headerLabel), contentHolder(def.contentHolder),
      buttonPrefab(def.buttonPrefab), togglePrefab(def.togglePrefab), labelPrefab(def.labelPrefab),
      sliderPrefab(def.sliderPrefab), buttonWithInputPrefab(def.buttonWithInputPrefab)
{
}

CheatsSection::~CheatsSection() = default;

Engine::Ui::RectTransform* CheatsSection::RectTransform() const
{
    if (!_rectTransform)
        _rectTransform = GetComponent<Engine::Ui::RectTransform>();
    return _rectTransform.Get();
}

bool CheatsSection::IsActive() const { return gameObject().activeSelf(); }

void CheatsSection::SetIsActive(bool value) { gameObject().SetActive(value); }

// The content height is the one computed by the last BuildRows, so controls added since then count
// only after the next Rebuild.
float CheatsSection::Height() const { return headerHeight + (IsExpanded ? contentHeight : 0.0f); }

// Entries that resolve to null are left out of the result but stay in _allElements, so the result
// can be shorter than the list.
std::vector<ICheatsElement*> CheatsSection::allElements() const
{
    std::vector<ICheatsElement*> out;
    for (const auto& element : _allElements)
        if (auto* e = element.Get())
            out.push_back(e);
    return out;
}

// Connects the header button, measures the header and starts the section collapsed. Call it once
// per section, since each call registers Toggle on the button again.
void CheatsSection::Init()
{
    RectTransform();
    if (auto* button = headerButton.Get())
    {
        headerRectTransform = button->GetComponent<Engine::Ui::RectTransform>();
        button->onClick.AddListener(Engine::Delegate<void()>(this, &CheatsSection::Toggle));
    }
    if (auto* header = headerRectTransform.Get())
        headerHeight = header->sizeDelta().y;
    if (auto* content = contentHolder.Get())
        content->gameObject().SetActive(false);
    // Set directly instead of through Collapse, which would do nothing for a section already
    // collapsed and would raise LayoutBecameDirty for an expanded one.
    IsExpanded = false;
}

void CheatsSection::SetHeader(const std::string& text)
{
    Header = text;
    if (auto* label = headerLabel.Get())
        label->SetText(text);
}

// Raises Expanded and not LayoutBecameDirty, unlike Collapse, so whoever lays out the panel has to
// listen to both events. A second call while expanded raises nothing.
void CheatsSection::Expand()
{
    if (IsExpanded)
        return;
    if (auto* content = contentHolder.Get())
        content->gameObject().SetActive(true);
    IsExpanded = true;
    Expanded.Invoke();
}

void CheatsSection::Collapse()
{
    if (!IsExpanded)
        return;
    if (auto* content = contentHolder.Get())
        content->gameObject().SetActive(false);
    IsExpanded = false;
    // Raised after the flag is cleared, so a listener that reads Height already gets the header's
    // height alone.
    LayoutBecameDirty.Invoke();
}

void CheatsSection::Toggle()
{
    if (IsExpanded)
        Collapse();
    else
        Expand();
}

void CheatsSection::UpdateLayout() { LayoutBecameDirty.Invoke(); }

// Captioned controls and sliders compute GetWidth from their caption, not from the width last set,
// so rebuilding repeatedly stretches them from the same base and the widths do not drift.
void CheatsSection::Rebuild() { BuildRows(SplitElementsByRows()); }

Engine::GameObject& CheatsSection::MakeElement(const Engine::Template& prefab)
{
    // Made under the content at once, so that an element of a collapsed section is never a stray root object.
    return Engine::Instantiate(prefab, contentHolder ? &contentHolder->gameObject() : &gameObject());
}

CheatsSection& CheatsSection::AddButton(const std::string& caption, std::function<void()> onClick,
                                        std::function<bool()> isEnabled, bool closeAfterClick)
{
    CreateButton(caption, std::move(onClick), std::move(isEnabled), closeAfterClick);
    return *this;
}

// Returns null, and adds nothing to the section, when the instance has no CheatsButton. AddButton
// ignores that result and still returns the section for chaining.
CheatsButton* CheatsSection::CreateButton(const std::string& caption, std::function<void()> onClick,
                                          std::function<bool()> isEnabled, bool closeAfterClick)
{
    auto* button = MakeElement(buttonPrefab).GetComponent<CheatsButton>();
    if (!button)
        return nullptr;
    button->SetCaption(caption);
    // The listener reaches the section through a Ref and looks it up only after onClick has run,
    // so an action that makes the section go away does not lead to a call on a stale pointer.
    Engine::Ref<CheatsSection> self(this);
    if (auto* b = button->Button.Get())
        b->onClick.AddListener([self, onClick = std::move(onClick), closeAfterClick] {
            if (onClick)
                onClick();
            if (closeAfterClick)
                if (auto* s = self.Get())
                    s->CloseRequested.Invoke();
        });
    button->IsEnabledCallback = std::move(isEnabled);
    AddElement(*button);
    return button;
}

CheatsSection& CheatsSection::AddButtonInt(const std::string& caption, std::function<void(int32_t)> onClick,
                                           std::function<bool()> isEnabled)
{
    CreateButtonInt(caption, std::move(onClick), std::move(isEnabled));
    return *this;
}

CheatsSection& CheatsSection::AddButtonFloat(const std::string& caption, std::function<void(float)> onClick,
                                             std::function<bool()> isEnabled)
{
    CreateButtonFloat(caption, std::move(onClick), std::move(isEnabled));
    return *this;
}

CheatsSection& CheatsSection::AddButtonString(const std::string& caption,
                                              std::function<void(const std::string&)> onClick,
                                              std::function<bool()> isEnabled)
{
    CreateButtonString(caption, std::move(onClick), std::move(isEnabled));
    return *this;
}

// The input type and the event subscribed to have to agree, because a click reports through the
// event of the button's type: a listener on ButtonClickedInteger would hear nothing from a Float
// button. An empty onClick still yields a working control, just without a listener. The float and
// string variants follow the same pattern.
CheatsButtonWithInput* CheatsSection::CreateButtonInt(const std::string& caption, std::function<void(int32_t)> onClick,
                                                      std::function<bool()> isEnabled)
{
    auto* button = CreateButtonWithInput(caption, CheatsButtonWithInput::InputType::Integer, std::move(isEnabled));
    if (button && onClick)
        button->ButtonClickedInteger.Add(std::move(onClick));
    return button;
}

CheatsButtonWithInput* CheatsSection::CreateButtonFloat(const std::string& caption, std::function<void(float)> onClick,
                                                        std::function<bool()> isEnabled)
{
    auto* button = CreateButtonWithInput(caption, CheatsButtonWithInput::InputType::Float, std::move(isEnabled));
    if (button && onClick)
        button->ButtonClickedFloat.Add(std::move(onClick));
    return button;
}

CheatsButtonWithInput* CheatsSection::CreateButtonString(const std::string& caption,
                                                         std::function<void(const std::string&)> onClick,
                                                         std::function<bool()> isEnabled)
{
    auto* button = CreateButtonWithInput(caption, CheatsButtonWithInput::InputType::String, std::move(isEnabled));
    if (button && onClick)
        button->ButtonClickedString.Add(std::move(onClick));
    return button;
}

// Common part of the three typed variants; it subscribes no click listener. The caption and type
// are set before AddElement, because that raises LayoutBecameDirty and a listener may measure the
// button at once.
CheatsButtonWithInput* CheatsSection::CreateButtonWithInput(const std::string& caption,
                                                            CheatsButtonWithInput::InputType type,
                                                            std::function<bool()> isEnabled)
{
    auto* button = MakeElement(buttonWithInputPrefab).GetComponent<CheatsButtonWithInput>();
    if (!button)
        return nullptr;
    button->IsEnabledCallback = std::move(isEnabled);
    button->SetCaption(caption);
    button->SetType(type);
    AddElement(*button);
    return button;
}

CheatsSection& CheatsSection::AddLabel(const std::string& caption, bool boundsVisible)
{
    CreateLabel(caption, {}, boundsVisible);
    return *this;
}

CheatsSection& CheatsSection::AddDynamicLabel(std::function<std::string()> captionGenerator, bool boundsVisible)
{
    // Called before the generator is moved away below, so that the label has its first text and
    // width when it is added. After that the label polls the generator itself. An empty generator
    // gives an empty label that is never polled.
    const std::string caption = captionGenerator ? captionGenerator() : std::string();
    CreateLabel(caption, std::move(captionGenerator), boundsVisible);
    return *this;
}

CheatsLabel* CheatsSection::CreateLabel(const std::string& caption, std::function<std::string()> updateCallback,
                                        bool boundsVisible)
{
    auto* label = MakeElement(labelPrefab).GetComponent<CheatsLabel>();
    if (!label)
        return nullptr;
    label->SetCaption(caption);
    label->SetBoundsVisible(boundsVisible);
    label->UpdateCallback = std::move(updateCallback);
    // New text can change the label's preferred width, and with it the split into rows, so the
    // section asks for a layout whenever the generator changes the caption.
    Engine::Ref<CheatsSection> self(this);
    label->CaptionUpdated.Add([self] {
        if (auto* s = self.Get())
            s->LayoutBecameDirty.Invoke();
    });
    AddElement(*label);
    return label;
}

CheatsSection& CheatsSection::AddToggle(const std::string& caption, std::function<void(bool)> onChanged,
                                        std::function<bool()> isEnabled, bool isOn)
{
    auto* toggle = MakeElement(togglePrefab).GetComponent<CheatsToggle>();
    if (!toggle)
        return *this;
    toggle->SetCaption(caption);
    // When the Toggle reference is empty the element is still added with its caption, but
    // onChanged, isEnabled and isOn have no effect.
    if (auto* t = toggle->Toggle.Get())
    {
        if (onChanged)
            t->onValueChanged.AddListener(std::move(onChanged));
        toggle->IsEnabledCallback = std::move(isEnabled);
        // After the subscription: a state other than the template's is reported at once.
        t->SetIsOn(isOn);
    }
    AddElement(*toggle);
    return *this;
}

CheatsSection& CheatsSection::AddSlider(const std::string& caption, std::function<void(float)> onChange, float min,
                                        float max, float initialValue, bool onlyWhole)
{
    CreateSlider(caption, std::move(onChange), min, max, initialValue, onlyWhole);
    return *this;
}

CheatsSlider* CheatsSection::CreateSlider(const std::string& caption, std::function<void(float)> onChange, float min,
                                          float max, float initialValue, bool onlyWhole)
{
    auto* slider = MakeElement(sliderPrefab).GetComponent<CheatsSlider>();
    if (!slider)
        return nullptr;
    slider->SetCaption(caption);
    slider->Configure(min, max, initialValue, onlyWhole);
    // After the configuration: the initial value is not reported.
    if (onChange)
        slider->ValueChanged.Add(std::move(onChange));
    AddElement(*slider);
    return slider;
}

CheatsSection& CheatsSection::AddLineBreaker()
{
    // A breaker has no scene object to keep it alive, hence the overload that takes ownership.
    AddElement(std::make_unique<CheatsLineBreaker>());
    return *this;
}

// The label's generator and all step buttons share one value through the shared_ptr, so a click
// shows in the label at its next update; the caller's own variable changes only if valueChanged
// does it. With value 10 and steps 1 and 5 the rows are the caption, "10", then "-1" and "-5",
// then "+1" and "+5". Clicking "-5" stores 5 and calls valueChanged(5); clicking "+1" next stores
// 6.
template <class T> CheatsSection& CheatsSection::AddShortcut(const std::string& caption, T value,
                                                             std::function<void(T)> valueChanged,
                                                             const std::vector<T>& values)
{
    auto current = std::make_shared<T>(value);
    AddLineBreaker();
    AddLabel(caption, false);
    AddLineBreaker();
    AddDynamicLabel([current] { return Engine::Format::Composite("{0}", *current); }, false);
    AddLineBreaker();
    // Each listener captures its own copies of valueChanged and the step. Moving the callback into
    // the first button would leave the later ones with an empty one.
    for (T v : values)
        AddButton(Engine::Format::Composite("-{0}", v), [current, valueChanged, v] {
            *current = static_cast<T>(*current - v);
            if (valueChanged)
                valueChanged(*current);
        });
    AddLineBreaker();
    for (T v : values)
        AddButton(Engine::Format::Composite("+{0}", v), [current, valueChanged, v] {
            *current = static_cast<T>(*current + v);
            if (valueChanged)
                valueChanged(*current);
        });
    AddLineBreaker();
    return *this;
}

CheatsSection& CheatsSection::AddValueChangeShortcut(const std::string& caption, int32_t value,
                                                     std::function<void(int32_t)> valueChanged,
                                                     std::vector<int32_t> values)
{
    return AddShortcut<int32_t>(caption, value, std::move(valueChanged), values);
}

CheatsSection& CheatsSection::AddValueChangeShortcut(const std::string& caption, int64_t value,
                                                     std::function<void(int64_t)> valueChanged,
                                                     std::vector<int64_t> values)
{
    return AddShortcut<int64_t>(caption, value, std::move(valueChanged), values);
}

CheatsSection& CheatsSection::AddValueChangeShortcut(const std::string& caption, float value,
                                                     std::function<void(float)> valueChanged, std::vector<float> values)
{
    return AddShortcut<float>(caption, value, std::move(valueChanged), values);
}

// Expects a control that is also a Behaviour. Without a rectangle it is still recorded, and only
// the reparenting and the scale are skipped.
void CheatsSection::AddElement(ICheatsElement& element)
{
    Element entry;
    // For an element that is not a Behaviour this cast gives null and the entry would resolve to
    // nothing; such elements go through the unique_ptr overload.
    entry.component = dynamic_cast<Engine::Behaviour*>(&element);
    _allElements.push_back(std::move(entry));
    if (auto* rect = element.RectTransform())
    {
        if (auto* content = contentHolder.Get())
            rect->gameObject().SetParent(&content->gameObject(), false);
        rect->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Raised last, when the element is both recorded and under the content, so a listener that
    // lays out at once includes it.
    LayoutBecameDirty.Invoke();
}

// Null is ignored without an event. A component is released and passed to the reference overload,
// which raises the event itself, so each path raises it once.
void CheatsSection::AddElement(std::unique_ptr<ICheatsElement> element)
{
    if (!element)
        return;
    ICheatsElement& ref = *element;
    if (dynamic_cast<Engine::Behaviour*>(&ref))
    {
        // A component belongs to its object, not to the section.
        (void)element.release();
        AddElement(ref);
        return;
    }
    Element entry;
    entry.owned = std::move(element);
    _allElements.push_back(std::move(entry));
    LayoutBecameDirty.Invoke();
}

// Fills rows greedily in the order added. With MaxRowWidth 600 and three widths of 250, the first
// two use 500 and the third would reach 750, so it opens a second row. Two widths of 300 share a
// row, because only exceeding the maximum breaks it.
std::vector<CheatsSection::Row> CheatsSection::SplitElementsByRows() const
{
    const float maxWidth = MaxRowWidth;
    std::vector<Row> rows;
    Row row;
    float used = 0.0f;
    auto newRow = [&] {
        rows.push_back(std::move(row));
        // The row was just moved from; clearing it gives a known empty state before it is filled
        // again.
        row.clear();
        used = 0.0f;
    };
    for (auto* element : allElements())
    {
        // An element wider than the row counts as exactly one full row: 900 against a maximum of
        // 600 is taken as 600, and a following element of any positive width starts a new row.
        const float w = std::min(maxWidth, element->GetWidth());
        if (dynamic_cast<const CheatsLineBreaker*>(element))
        {
            // A breaker at the start, or several in succession, produces no empty rows. The
            // breaker itself is never put into a row, so BuildRows does not meet it.
            if (!row.empty())
                newRow();
            continue;
        }
        if (maxWidth < used + w && !row.empty())
            newRow();
        row.push_back(element);
        used += w;
    }
    if (!row.empty())
        rows.push_back(std::move(row));
    return rows;
}

// Works in two passes, because the position of the first row depends on the total height: the
// first pass measures the rows and sums contentHeight, the second sets widths and positions.
void CheatsSection::BuildRows(const std::vector<Row>& rows)
{
    const float maxWidth = MaxRowWidth;
    std::vector<float> naturals;
    std::vector<float> heights;
    contentHeight = 0.0f;
    for (const auto& row : rows)
    {
        float sum = 0.0f;
        // A row is as tall as its tallest element; one without a rectangle adds width but no
        // height.
        float height = 0.0f;
        for (auto* element : row)
        {
            sum += element->GetWidth();
            if (auto* rect = element->RectTransform())
                height = std::max(height, rect->sizeDelta().y);
        }
        // The cap keeps the scale computed from this value from falling below 1, so a shared row
        // is stretched and not shrunk.
        naturals.push_back(std::min(maxWidth, sum));
        heights.push_back(height);
        contentHeight += height;
    }

    float y = 0.0f;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        const auto& row = rows[r];
        // Rows run downwards from half the content height. Row heights of 80 and 60 make a
        // contentHeight of 140, which puts the tops at 70 and -10.
        const float top = contentHeight / 2.0f - y;
        // The elements of a shared row are stretched in proportion. Widths 200 and 100 in a
        // maximum of 600 give a scale of 2, so they become 400 and 200 and start at x -300 and
        // 100.
        if (row.size() > 1)
        {
            // A row of no natural width has nothing to stretch in proportion: its elements keep their widths.
            const float scale = naturals[r] > 0.0f ? maxWidth / naturals[r] : 1.0f;
            float x = 0.0f;
            for (auto* element : row)
            {
                const float width = scale * element->GetWidth();
                if (auto* rect = element->RectTransform())
                    rect->SetAnchoredPosition({x - maxWidth / 2.0f, top});
                element->SetWidth(width);
                x += width;
            }
        }
        else if (!row.empty())
        {
            ICheatsElement* element = row.front();
            // A lone element takes the whole row whatever its own width, so one that is too wide
            // is narrowed to fit.
            element->SetWidth(maxWidth);
            if (auto* rect = element->RectTransform())
                rect->SetAnchoredPosition({-maxWidth / 2.0f, top});
        }
        y += heights[r];
    }

    if (auto* header = headerRectTransform.Get())
        RectTransformExtensions::SetWidth(*header, maxWidth);
    if (auto* content = contentHolder.Get())
    {
        // With no rows this sets a height of 0. Below, only y is replaced, by -100 from
        // ContentTop, and x keeps its current value.
        content->SetSizeDelta({maxWidth, contentHeight});
        const Engine::Vector2 p = content->anchoredPosition();
        content->SetAnchoredPosition({p.x, -ContentTop});
    }
}
} // namespace Core::Cheats
