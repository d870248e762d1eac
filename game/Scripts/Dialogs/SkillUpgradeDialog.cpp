#include "Scripts/Dialogs/SkillUpgradeDialog.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/DialogWidgets.h"

namespace Dialogs
{
SkillUpgradeDialog& SkillUpgradeDialog::Initialize(SKILLS skill)
{
    using namespace CodeBase::ApplicationLibrary::Common;
    _skill = skill;
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Message))
        text->SetText(Engine::EnumName(skill));
    Bundle bundle;
    bundle.Set(BundleKeys::GAME_OBJECT, Engine::Ref<Engine::GameObject>(gameObject().Find(DialogWidgets::OkButton)));
    Messenger::Broadcast(MessengerKeys::ON_SKILL_UPGRADE_DIALOG_OPENED, bundle);
    return *this;
}
} // namespace Dialogs
