/*
 * Draws the monitor's latest reading as coloured text on a dark box, registered as a drawable only
 * while the component is enabled.
 */
#include "FrameRateOverlay.h"

#include <algorithm>
#include <cstdio>

#include "Engine/FrameRateMonitor.h"

namespace Engine
{
SortKey FrameRateOverlay::sortKey() const { return {SortingLayers::ValueOf("Overlay"), 2'000'000}; }

void FrameRateOverlay::OnEnable() { Drawables::Register(*this, *this); }
void FrameRateOverlay::OnDisable() { Drawables::Unregister(*this); }

void FrameRateOverlay::Draw(Painter& painter, const Camera& camera)
{
    (void)camera;
    // Sizes are laid out for a height of 1280; below 640 the factor stays at 0.5 to keep the text
    // legible.
    const float s = std::max(0.5f, static_cast<float>(painter.height()) / 1280.0f);
    const float fps = FrameRateMonitor::framesPerSecond();
    char text[32];
    std::snprintf(text, sizeof text, "%.0f FPS", static_cast<double>(fps));

    Rect box{8.0f * s, static_cast<float>(painter.height()) - 52.0f * s, 150.0f * s, 44.0f * s};
    painter.FillRect(box, Color{0.0f, 0.0f, 0.0f, 0.6f});
    TextStyle style;
    style.fontSize = 28.0f * s;
    style.bold = true;
    style.alignment = TextAnchor::MiddleCenter;
    style.wrap = false;
    style.richText = false;
    // Compares the unrounded value, so 54.6 prints as "55 FPS" but is yellow.
    style.color = fps >= 55.0f   ? Color::FromRGBA8(90, 230, 110)
                  : fps >= 30.0f ? Color::FromRGBA8(250, 210, 70)
                                 : Color::FromRGBA8(250, 80, 70);
    painter.DrawText(text, style, box);
}
} // namespace Engine
