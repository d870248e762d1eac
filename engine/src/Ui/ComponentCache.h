#pragma once
// The UI components of an object, sorted out once and reused while the object's component list is unchanged,
// so the per-frame canvas update and layout pass need no type tests.
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine
{
class Behaviour;
class GameObject;
class GraphicRaycaster;
} // namespace Engine

namespace Engine::Ui
{
class Canvas;
class CanvasGroup;
class Graphic;
class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class ILayoutController;
class ILayoutElement;
class Image;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectMask2D;
class RectTransform;
class Selectable;
class Text;

struct UiComponents
{
    RectTransform* rect = nullptr;
    /// The first graphic (enabled or not).
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::vector<CanvasGroup*> groups;
    /// Layout interfaces with the component that carries them (for its enabled flag).
    std::vector<std::pair<Behaviour*, ILayoutElement*>> elements;
    std::vector<std::pair<Behaviour*, ILayoutController*>> controllers;
    /// The layout components whose inputs the canvas update compares from one update to the next.
    Text* text = nullptr;
    Image* image = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    HorizontalOrVerticalLayoutGroup* linearGroup = nullptr;
    GridLayoutGroup* gridGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    /// A layout element or controller of another kind (or a second of one kind): its inputs cannot be compared,
    /// so a canvas with one in its layout lays out at every update.
    bool unknownLayout = false;
};

/// Valid until the object's components change or it dies; do not keep across frames.
const UiComponents& ComponentsOf(const GameObject& object);
/// Forgets everything (scene switches, new applications).
void ClearComponentCache();
/// Clears the cache when it grew large; only between passes (references from ComponentsOf die).
void TrimComponentCache();
} // namespace Engine::Ui
