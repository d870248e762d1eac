#include "Scripts/Dialogs/ExitDialog.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Dialogs/DialogWidgets.h"

namespace Dialogs
{
void ExitDialog::OnEnable()
{
    CloseableDialog::OnEnable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.AddListener({this, &ExitDialog::OnOkButtonClick});
}

void ExitDialog::OnDisable()
{
    CloseableDialog::OnDisable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.RemoveListener({this, &ExitDialog::OnOkButtonClick});
}

void ExitDialog::OnOkButtonClick() { Engine::Application::Current().Quit(); }
} // namespace Dialogs
