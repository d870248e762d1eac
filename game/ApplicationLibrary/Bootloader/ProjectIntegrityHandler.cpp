/*
 * Downloads the content of the labels in list order in one coroutine that polls the current
 * operation once a frame. Progress goes to the percent text and ProgressEvent, and each label's
 * result to CompletionEvent. After the last label come the launch text, AllDependenciesResolved
 * and the scene load, in that order. OnBegin sets the counts before starting the coroutine because
 * SetTextPercent computes from them.
 */
#include "ApplicationLibrary/Bootloader/ProjectIntegrityHandler.h"

#include <charconv>
#include <cmath>

#include "ApplicationLibrary/Bootloader/BootObject.h"
#include "ApplicationLibrary/Bootloader/BootloadingScene.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/Content.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Text.h"

namespace CodeBase::ApplicationLibrary::Bootloader
{
void ProjectIntegrityHandler::OnBegin()
{
    DependenciesCount = static_cast<int>(preloadLabels.size());
    ResolvedCount = 0;
    // With no label there is no share to hand out (and nothing to divide by).
    PercentPartCount = DependenciesCount > 0 ? 100.0f / static_cast<float>(DependenciesCount) : 0.0f;
    StartRoutine(DownloadDependencies());
}

std::string ProjectIntegrityHandler::PercentText(float value)
{
    // Infinity and NaN become 0, so the label still gets a number.
    if (!std::isfinite(value))
        value = 0.0f;
    // The shortest text that reads back as the same float, in fixed notation: 12.5, 7.25, 0.00001.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    return Utils::TextUtils::Cut(text, 3) + "%";
}

void ProjectIntegrityHandler::SetTextPercent(float progress)
{
    // With four labels, one finished and the next half done, this gives 25 x 1 + 0.5 x 100 / 4 =
    // 37.5.
    float value = PercentPartCount * static_cast<float>(ResolvedCount);
    if (DependenciesCount > 0)
        value += progress * 100.0f / static_cast<float>(DependenciesCount);
    if (bootObject && bootObject->title_percent())
        bootObject->title_percent()->SetText(PercentText(value));
}

Engine::Routine ProjectIntegrityHandler::DownloadDependencies()
{
    for (const auto& label : preloadLabels)
    {
        float lastShown = 0.0f;
        downloadHandle = Engine::Content::Download(label);
        for (;;)
        {
            if (downloadHandle->isDone())
            {
                bool ok = downloadHandle->succeeded();
                // A failed download is reported as false, but it still counts as resolved and the
                // loop moves on to the next label.
                CompletionEvent.Invoke(ok);
                downloadHandle.reset();
                ++ResolvedCount;
                break;
            }
            float p = downloadHandle->percentComplete();
            // Updates only when progress has grown by more than a tenth of the last shown value:
            // after 0.5 the next one needs more than 0.55. A progress of 0 shows nothing.
            if (lastShown * 1.1f < p)
            {
                lastShown = p;
                SetTextPercent(p);
                ProgressEvent.Invoke(p);
            }
            co_await Engine::NextFrame{};
        }
    }
    if (bootObject && bootObject->title_percent())
    {
        auto& percent = *bootObject->title_percent();
        percent.SetText("Launching game...");
        Engine::Tweens::Fade(percent, 0.0f, 2.0f);
    }
    // As long as the fade above, so the scene change does not cut it short.
    co_await Engine::WaitSeconds{2.0f};
    AllDependenciesResolved.Invoke();
    if (_bootloadHandler)
        _bootloadHandler->LoadGameScene();
}
} // namespace CodeBase::ApplicationLibrary::Bootloader
