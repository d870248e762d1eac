#include "Scripts/Dialogs/ConfirmDialog.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/DialogWidgets.h"

namespace Dialogs
{
void ConfirmDialog::OnCreate()
{
    Dialog::OnCreate();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.AddListener({this, &ConfirmDialog::OnOkButtonClick});
}

void ConfirmDialog::Initialize(std::function<void()> onClickOkButton, const std::string& header,
                               const std::string& message, const std::string& okButtonText)
{
    _onClickOkButton = std::move(onClickOkButton);
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Title))
        text->SetText(header);
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Message))
        text->SetText(message);
    if (auto* text = DialogWidgets::FindButtonLabel(gameObject(), DialogWidgets::OkButton))
        text->SetText(okButtonText);
}

void ConfirmDialog::OnOkButtonClick()
{
    if (_onClickOkButton)
        _onClickOkButton();
    Hide();
}
} // namespace Dialogs
