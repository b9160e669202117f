#pragma once

#include <QString>

namespace tavora {

// Buttons and icons of the warning dialog.
enum class WarningButtons { Close = 1, YesNoCancel = 3 };
enum class WarningIcon { Information = 1, Question = 2, Warning = 3 };
enum class WarningResult { Close = 0, Yes = 1, No = 2, Cancel = 3 };

// How the program tells the user something. The game shows the modal warning
// dialog; tests record what would have been shown.
class Messages {
public:
    virtual ~Messages() = default;
    virtual WarningResult showWarning(const QString& text,
                                      WarningButtons buttons = WarningButtons::Close,
                                      WarningIcon icon = WarningIcon::Information) = 0;
};

}  // namespace tavora
