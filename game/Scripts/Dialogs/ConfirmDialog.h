#pragma once
// Asks the player to confirm: header, message and an OK button that runs the stored action and closes.
#include <functional>
#include <string>

#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class ConfirmDialog : public CloseableDialog
{
public:
    /// Stores the OK action and sets the header, message and OK-button texts.
    void Initialize(std::function<void()> onClickOkButton, const std::string& header, const std::string& message,
                    const std::string& okButtonText);
    /// What the OK button does: the stored action (if any), then Hide.
    void OnOkButtonClick();

    bool HasOkAction() const { return static_cast<bool>(_onClickOkButton); }

protected:
    void OnCreate() override;

private:
    std::function<void()> _onClickOkButton;
};
} // namespace Dialogs
