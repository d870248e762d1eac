/*
 * Connects the two buttons once, in OnBegin, with no matching removal; a button the template
 * leaves out is skipped.
 */
#include "Scripts/Dialogs/ExitDialog.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"

namespace Dialogs
{
void ExitDialog::OnBegin()
{
    if (auto* close = _btnClose.Get())
        close->onClick.AddListener({this, &ExitDialog::OnCloseButtonClick});
    if (auto* ok = _btnOk.Get())
        ok->onClick.AddListener({this, &ExitDialog::OnOkButtonClick});
}

void ExitDialog::OnOkButtonClick() { Engine::Application::Current().Quit(); }
} // namespace Dialogs
