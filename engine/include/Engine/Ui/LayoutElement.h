#pragma once
// The layout interfaces and the component that overrides an element's layout sizes.
#include "Engine/Behaviour.h"

namespace Engine::Ui
{
class RectTransform;

/// Something with a minimum, preferred and flexible size (texts, images, layout groups, LayoutElement).
/// The layout pass asks children before parents, horizontally first, then vertically (a text's preferred
/// height depends on its width). A negative size means "no opinion".
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    /// Of several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

/// Something that sets sizes and positions (layout groups for their children, fitters for themselves). Parents
/// before children; on one object, fitters before groups.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Fitters control their own rectangle and run before the object's group.
    virtual bool controlsSelf() const { return false; }
};

struct LayoutElementDef
{
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
};

/// Overrides the sizes the object reports to layout groups; `ignoreLayout` takes it out of its parent's group.
class LayoutElement final : public Behaviour, public ILayoutElement
{
public:
    explicit LayoutElement(const LayoutElementDef& def = {}) : _def(def) {}
    bool ignoreLayout() const { return _def.ignoreLayout; }
    void SetIgnoreLayout(bool value) { _def.ignoreLayout = value; }
    float minWidth() const override { return _def.minWidth; }
    void SetMinWidth(float value) { _def.minWidth = value; }
    float minHeight() const override { return _def.minHeight; }
    void SetMinHeight(float value) { _def.minHeight = value; }
    float preferredWidth() const override { return _def.preferredWidth; }
    void SetPreferredWidth(float value) { _def.preferredWidth = value; }
    float preferredHeight() const override { return _def.preferredHeight; }
    void SetPreferredHeight(float value) { _def.preferredHeight = value; }
    float flexibleWidth() const override { return _def.flexibleWidth; }
    void SetFlexibleWidth(float value) { _def.flexibleWidth = value; }
    float flexibleHeight() const override { return _def.flexibleHeight; }
    void SetFlexibleHeight(float value) { _def.flexibleHeight = value; }
    int layoutPriority() const override { return _def.layoutPriority; }

private:
    LayoutElementDef _def;
};

/// Reading the layout sizes of an object (what groups and fitters use).
namespace LayoutUtility
{
/// axis 0 horizontal, 1 vertical. The value of the highest-priority enabled ILayoutElement on the object that
/// has an opinion; 0 when none has (flexible: 0).
float GetMinSize(const RectTransform& rect, int axis);
/// At least the minimum size.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
} // namespace LayoutUtility
} // namespace Engine::Ui
