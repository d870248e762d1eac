/*
 * Writes the version into the linked text when the component begins, or does nothing without a
 * text. A missing global config counts as debug off, so the text keeps its own colour and size.
 */
#include "ApplicationLibrary/Canvas/LoaderGameVersionController.h"

#include "Engine/SystemInfo.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Setups/GlobalConfig.h"

void LoaderGameVersionController::OnBegin()
{
    auto* text = _txt.Get();
    if (!text)
        return;
    const std::string version = "v" + Engine::SystemInfo::AppVersion();
    const auto* config = Core::Context::GlobalConfig();
    if (config && config->IsDebugActive)
    {
        text->SetText(version + DebugSuffix);
        text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        text->SetFontSize(DebugFontSize);
    }
    else
        text->SetText(version);
}
