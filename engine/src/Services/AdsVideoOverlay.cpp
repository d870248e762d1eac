/*
 * Shows a full-screen panel with a countdown and a close box, and lets the player end the video
 * early. While enabled it is registered as a drawable, and Draw paints the seconds taken from Ads.
 * OnUpdate turns the back key or a new touch on the box into Ads::CloseVideo. Both get the box
 * from CloseBox, so the painted cross and the touch area follow one layout.
 */
#include "AdsVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Ads.h"
#include "Engine/Application.h"
#include "Engine/Input.h"

namespace Engine
{
namespace
{
// Sizes are laid out for a height of 1280: a 1920-high screen gives 1.5. The floor of 0.25 keeps
// text and box visible on very small heights.
float UiScale(int screenHeight) { return std::max(0.25f, static_cast<float>(screenHeight) / 1280.0f); }
} // namespace

Rect AdsVideoOverlay::CloseBox(int screenWidth, int screenHeight)
{
    // On a 720 by 1280 screen the scale is 1, so the box is 88 wide and starts at x = 720 - 88 -
    // 24 = 608 and y = 1168.
    float s = UiScale(screenHeight);
    float size = 88.0f * s;
    float margin = 24.0f * s;
    return {static_cast<float>(screenWidth) - size - margin, static_cast<float>(screenHeight) - size - margin, size,
            size};
}

SortKey AdsVideoOverlay::sortKey() const { return {SortingLayers::ValueOf("Overlay"), 1'000'000}; }

void AdsVideoOverlay::OnEnable() { Drawables::Register(*this, *this); }
void AdsVideoOverlay::OnDisable() { Drawables::Unregister(*this); }

void AdsVideoOverlay::OnUpdate()
{
    if (!Ads::isShowingVideo())
        return;
    bool close = Input::backKeyDown();
    if (!close && Application::Exists())
    {
        Rect box = CloseBox(Application::Current().screenWidth(), Application::Current().screenHeight());
        // Only a touch that begins inside the box closes the video; a finger dragged onto it does
        // not.
        for (const Touch& touch : Input::touches())
            if (touch.phase == TouchPhase::Began && box.Contains(touch.position))
                close = true;
    }
    if (close)
        Ads::CloseVideo();
}

void AdsVideoOverlay::Draw(Painter& painter, const Camera& camera)
{
    (void)camera;
    const auto w = static_cast<float>(painter.width());
    const auto h = static_cast<float>(painter.height());
    const float s = UiScale(painter.height());
    painter.FillRect(Rect{0.0f, 0.0f, w, h}, Color::FromRGBA8(8, 6, 18));

    TextStyle title;
    title.fontSize = 120.0f * s;
    title.bold = true;
    title.alignment = TextAnchor::MiddleCenter;
    title.wrap = false;
    title.richText = false;
    painter.DrawText("Video", title, Rect{0.0f, h * 0.55f, w, h * 0.2f});

    // Rounded up, so 0.2 seconds left still shows 1, and 0 appears only when no time remains.
    auto seconds = static_cast<int>(std::ceil(std::max(0.0f, Ads::remainingSeconds())));
    TextStyle count = title;
    count.fontSize = 200.0f * s;
    count.color = Color::FromRGBA8(255, 214, 90);
    painter.DrawText(std::to_string(seconds), count, Rect{0.0f, h * 0.3f, w, h * 0.25f});

    TextStyle hint = title;
    hint.fontSize = 36.0f * s;
    hint.bold = false;
    hint.color = Color{0.8f, 0.8f, 0.85f, 1.0f};
    painter.DrawText("Reward after the countdown", hint, Rect{0.0f, h * 0.2f, w, h * 0.08f});

    Rect box = CloseBox(painter.width(), painter.height());
    painter.FillRect(box, Color{1.0f, 1.0f, 1.0f, 0.18f});
    TextStyle cross = hint;
    cross.fontSize = 56.0f * s;
    cross.bold = true;
    cross.color = Color::white();
    painter.DrawText("X", cross, box);
}
} // namespace Engine
