/*
 * Maps a progress value linearly onto a needle angle and an arc fill and starts one short tween
 * for each; a part that is not set is skipped.
 */
#include "ApplicationLibrary/View/ResizeProgressBar.h"

#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"

namespace Corvinth::Hexmoor::Library::View
{
void ResizeProgressBar::SetProgress(float progress)
{
    // Progress 0.5 gives 84.8 + (-26.2 - 84.8) * 0.5 = 29.3 degrees.
    if (auto* arrow = _arrow.Get())
        Engine::Tweens::LocalRotate(arrow->transform(), startAngle + (maxAngle - startAngle) * progress, TweenDuration,
                                    Engine::RotateMode::Shortest);
    if (auto* shleif = _shleif.Get())
        Engine::Tweens::FillAmount(*shleif, startAngleShleif + (maxAngleShleif - startAngleShleif) * progress,
                                   TweenDuration);
}
} // namespace Corvinth::Hexmoor::Library::View
