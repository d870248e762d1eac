/*
 * Gives the map's components static access to sounds, translation, dialogs and settings. Sound and
 * dialog calls look up their owner afresh each time and go through it link by link, so a missing
 * link makes the call do nothing or return false or null. The settings lookup differs: it falls
 * back until it has something to return.
 */
#include "Scripts/GlobalMap/GlobalMapServices.h"

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/GlobalMap/Nodes/GlobalMapNode.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"

namespace GlobalMap
{
void GlobalMapServices::PlaySound(const Engine::Transform& point, SoundType sound, float volume, float pitch,
                                  bool sameSoundsChecks)
{
    if (auto* audio = AudioController::instance())
        if (auto* sounds = audio->MasterSoundsManager())
            sounds->SetupAudioSource(point, sound, volume, pitch, -1.0f, 0.0f, sameSoundsChecks);
}

bool GlobalMapServices::IsSoundPlaying(SoundType sound)
{
    // False stands both for a sound that is not playing and for a scene without a sounds manager.
    if (auto* audio = AudioController::instance())
        if (auto* sounds = audio->MasterSoundsManager())
            return sounds->IsSoundPlaying(sound);
    return false;
}

std::string GlobalMapServices::Translate(std::string_view term) { return Engine::Localization::Translate(term); }

::DialogsContainer* GlobalMapServices::Dialogs()
{
    if (auto* canvas = ::Dialogs::CanvasDialogsController::Instance())
        return canvas->_dialogsContainer.Get();
    return nullptr;
}

void GlobalMapServices::ShowLockedMessage(const std::string& header, const std::string& message)
{
    // The message is shown even when no lock icon is found; only the icon is left out.
    if (auto* container = Dialogs())
        if (auto* dialog = container->ShowMessageDialog(header, message))
            if (const Engine::SpriteRef* icon = UISpriteContainer::GetDialogTopIcon(DialogTopIcon::LOCK))
                dialog->SetTopIcon(*icon);
}

const Setups::GlobalMapSceneConfig& GlobalMapServices::SceneConfig()
{
    if (_sceneConfig)
        return *_sceneConfig;
    if (auto* config = Core::Context::GlobalMapSceneConfig())
        return *config;
    // Static, because the returned reference must stay valid after the call.
    static const Setups::GlobalMapSceneConfig defaults;
    return defaults;
}
} // namespace GlobalMap
