#pragma once
// Small helpers on interface rectangles: one size or position component at a time, shifts and pixel sizes.
#include "Engine/Math.h"

namespace Engine::Ui
{
class RectTransform;
}

namespace Core::Utils
{
class RectTransformExtensions
{
public:
    RectTransformExtensions() = delete;

    /// The x (width) or y (height) of the size delta; the other component is kept.
    static void SetWidth(Engine::Ui::RectTransform& tr, float width);
    static void SetHeight(Engine::Ui::RectTransform& tr, float height);
    /// One component of the local position.
    static void SetLocalX(Engine::Ui::RectTransform& tr, float x);
    static void SetLocalY(Engine::Ui::RectTransform& tr, float y);
    static void SetLocalZ(Engine::Ui::RectTransform& tr, float z);
    /// Adds the shift to the local position's x and y; z unchanged.
    static void Shift(Engine::Ui::RectTransform& tr, Engine::Vector2 shift);

    /// The rectangle, snapped to whole screen pixels when a canvas sits on the same object (an ordinary child
    /// rectangle is returned as it is), in canvas units.
    static Engine::Rect GetPixelRect(const Engine::Ui::RectTransform& tr);
    static Engine::Vector2 GetPixelSize(const Engine::Ui::RectTransform& tr);
    static float GetPixelWidth(const Engine::Ui::RectTransform& tr);
    static float GetPixelHeight(const Engine::Ui::RectTransform& tr);
};
} // namespace Core::Utils
