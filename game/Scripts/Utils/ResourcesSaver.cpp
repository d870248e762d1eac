/*
 * Stores the money balance on a pause in HOME; in other scenes AddMoney has already written it.
 */
#include "Scripts/Utils/ResourcesSaver.h"

#include "Scripts/Core/Context.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Utils
{
void ResourcesSaver::OnAppPause(bool paused)
{
    if (paused && Core::Context::SceneManager::CurrentScene() == SCENES_TYPE::HOME)
        ResourcesUtils::SaveMoneyData();
}
} // namespace Utils
