#include "Scripts/Dialogs/MessageDialog.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/DialogWidgets.h"

namespace Dialogs
{
MessageDialog& MessageDialog::SetHeader(const std::string& header)
{
    _header = header;
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Title))
        text->SetText(header);
    return *this;
}

MessageDialog& MessageDialog::SetMessage(const std::string& message)
{
    _message = message;
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Message))
        text->SetText(message);
    return *this;
}
} // namespace Dialogs
