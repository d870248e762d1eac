/*
 * Keeps a list of options with one selected index and shows the choice in a caption text. A click
 * toggles a popup that Show builds from scratch as child objects: a list with an image, and one
 * button row per option. Clicking a row goes through SetValue to Set, which closes the popup,
 * stores the index, refreshes the caption and then invokes onValueChanged. Hide is the single way
 * the popup goes away, also on disabling the control and clearing the options.
 */
#include "Engine/Ui/Dropdown.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"

namespace Engine::Ui
{
Dropdown::Dropdown(const DropdownDef& def)
    : Selectable(def.selectable), _options(def.options), _value(0), _itemHeight(def.itemHeight),
      _listColor(def.listColor), _selectedColor(def.selectedColor)
{
    // Clamp reads _options, so it runs in the body, when all members are initialised.
    _value = Clamp(def.value);
}

void Dropdown::OnCreate()
{
    Selectable::OnCreate();
    RefreshCaption();
}

void Dropdown::OnDisable()
{
    Hide();
    Selectable::OnDisable();
}

int Dropdown::Clamp(int value) const
{
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. The index is 0 then, and selectedText checks for the empty list itself.
    if (_options.empty())
        return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    // The index stays put when options are appended, but the caption can change: on a list that
    // was empty, index 0 now names the first new option.
    _value = Clamp(_value);
    RefreshCaption();
}

void Dropdown::ClearOptions()
{
    Hide();
    _options.clear();
    _value = 0;
    RefreshCaption();
}

void Dropdown::Set(int value, bool notify)
{
    // Closing comes before the equality test, so picking the row already selected still closes the
    // list.
    Hide();
    const int clamped = Clamp(value);
    // Compared after clamping: with three options and index 2 selected, SetValue(9) becomes 2 and
    // no listener is called.
    if (clamped == _value)
        return;
    _value = clamped;
    RefreshCaption();
    if (notify)
        onValueChanged.Invoke(_value);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

std::string Dropdown::selectedText() const
{
    return _options.empty() ? std::string() : _options[static_cast<size_t>(_value)];
}

void Dropdown::SetCaptionText(Text* text)
{
    _caption = text;
    RefreshCaption();
}

void Dropdown::RefreshCaption()
{
    if (Text* caption = _caption.Get())
        caption->SetText(selectedText());
}

void Dropdown::Show()
{
    if (isExpanded() || _options.empty() || !gameObject().scene())
        return;
    Scene& scene = *gameObject().scene();
    const auto* ownRect = GetComponent<RectTransform>();
    // Falls back from the configured item height to the control's own height, then to 40 without a
    // RectTransform.
    const float rowHeight = _itemHeight > 0.0f ? _itemHeight : (ownRect ? ownRect->rect().height : 40.0f);
    const Text* caption = _caption.Get();

    GameObject& list = scene.CreateObject(ListName, &gameObject());
    list.SetLayer(Layers::UI);
    RectTransformDef listRect;
    // Both anchors lie on the control's bottom edge and the pivot is the list's top, so it hangs
    // below at the control's width. Four rows of 40 make it 160 high.
    listRect.anchorMin = {0.0f, 0.0f};
    listRect.anchorMax = {1.0f, 0.0f};
    listRect.pivot = {0.5f, 1.0f};
    listRect.sizeDelta = {0.0f, rowHeight * static_cast<float>(_options.size())};
    list.AddComponent<RectTransform>(listRect);
    // The list covers whatever follows the control on its canvas.
    if (const Canvas* parentCanvas = GetComponentInParent<Canvas>())
    {
        const Canvas* sorting = parentCanvas->sortingCanvas();
        CanvasDef canvasDef;
        canvasDef.sortingLayerName = sorting->sortingLayerName();
        canvasDef.sortingOrder = sorting->sortingOrder() + 1;
        canvasDef.overrideSorting = true;
        list.AddComponent<Canvas>(canvasDef);
    }
    list.AddComponent<Image>(ImageDef{.color = _listColor});

    Ref<Dropdown> self(this);
    for (size_t i = 0; i < _options.size(); ++i)
    {
        GameObject& row = scene.CreateObject("Item " + std::to_string(i), &list);
        row.SetLayer(Layers::UI);
        RectTransformDef rowRect;
        rowRect.anchorMin = {0.0f, 1.0f};
        rowRect.anchorMax = {1.0f, 1.0f};
        rowRect.pivot = {0.5f, 1.0f};
        // Measured down from the list's top edge: with rows of 40, row 2 sits at -80.
        rowRect.anchoredPosition = {0.0f, -rowHeight * static_cast<float>(i)};
        rowRect.sizeDelta = {0.0f, rowHeight};
        row.AddComponent<RectTransform>(rowRect);
        Color rowColor = static_cast<int>(i) == _value ? _selectedColor : _listColor;
        row.AddComponent<Image>(ImageDef{.color = rowColor});
        const int index = static_cast<int>(i);
        // The click makes Hide destroy the list, this row included, while the listener is still
        // running; that works because destruction is deferred. The index is captured by value,
        // since the loop variable is gone by then.
        row.AddComponent<Button>().onClick.AddListener([self, index] {
            if (Dropdown* dropdown = self.Get())
                dropdown->SetValue(index);
        });

        GameObject& label = scene.CreateObject("Item Label", &row);
        label.SetLayer(Layers::UI);
        RectTransformDef labelRect;
        labelRect.anchorMin = {0.0f, 0.0f};
        labelRect.anchorMax = {1.0f, 1.0f};
        // With stretched anchors this is relative to the row: a row 160 wide gets a label 144
        // wide.
        labelRect.sizeDelta = {-16.0f, 0.0f};
        label.AddComponent<RectTransform>(labelRect);
        TextDef text;
        text.text = _options[i];
        text.alignment = TextAnchor::MiddleCenter;
        if (caption)
        {
            text.fontSize = caption->fontSize();
            text.color = caption->color();
        }
        label.AddComponent<Text>(text);
    }
    _list = Ref<GameObject>(&list);
}

void Dropdown::Hide()
{
    GameObject* list = _list.Get();
    // Dropped before the list is deactivated, so a further Hide finds nothing and returns.
    _list = {};
    if (!list)
        return;
    // Destruction waits for the end of the frame; the list takes no more touches from now on.
    list->SetActive(false);
    Destroy(list);
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    if (isExpanded())
        Hide();
    else
        Show();
}
} // namespace Engine::Ui
