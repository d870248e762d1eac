#pragma once
// A dialog with a header and a message.
#include <string>

#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class MessageDialog : public CloseableDialog
{
public:
    MessageDialog& SetHeader(const std::string& header);
    MessageDialog& SetMessage(const std::string& message);

    const std::string& header() const { return _header; }
    const std::string& message() const { return _message; }

private:
    std::string _header;
    std::string _message;
};
} // namespace Dialogs
