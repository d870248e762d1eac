#include "Scripts/Core/GameStatics.h"

#include "ApplicationLibrary/Application/ApplicationUtils.h"
#include "ApplicationLibrary/Canvas/SquareResizer.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Utils/StatsUtils.h"

namespace Core
{
void ResetGameStatics()
{
    Context::ResetStatics();
    CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();
    CodeBase::ApplicationLibrary::ScreenFitting::SquareResizer::ResetForTests();
    CodeBase::ApplicationLibrary::Application::ApplicationUtils::SetNotInitializedGameSession();
    Core::Cheats::Cheats::IsEnabled = false;
    Utils::StatsUtils::ResetForTests();
}
} // namespace Core
