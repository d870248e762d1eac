#include "Scripts/Dialogs/CloseableDialog.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Dialogs/DialogWidgets.h"

namespace Dialogs
{
void CloseableDialog::OnEnable()
{
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::CloseButton))
        button->onClick.AddListener({this, &CloseableDialog::OnCloseButtonClick});
}

void CloseableDialog::OnDisable()
{
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::CloseButton))
        button->onClick.RemoveListener({this, &CloseableDialog::OnCloseButtonClick});
}
} // namespace Dialogs
