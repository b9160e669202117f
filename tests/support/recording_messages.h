#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "model/messages.h"

namespace tavora {

// Messages for tests: records every message instead of showing it, and
// answers from a queue the test fills. With the queue empty it answers as
// the dialog does when the user just dismisses it: Close for the one-button
// form, No for the three-button form.
class RecordingMessages : public Messages {
public:
    struct Shown {
        QString text;
        WarningButtons buttons;
        WarningIcon icon;
    };

    WarningResult showWarning(const QString& text, WarningButtons buttons,
                              WarningIcon icon) override {
        shown.push_back({text, buttons, icon});
        if (onShow) {
            onShow(shown.back());
        }
        if (!answers.empty()) {
            const WarningResult answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == WarningButtons::YesNoCancel ? WarningResult::No : WarningResult::Close;
    }

    QStringList texts() const {
        QStringList result;
        for (const Shown& message : shown) {
            result << message.text;
        }
        return result;
    }
    bool empty() const { return shown.empty(); }
    void clear() { shown.clear(); }

    std::vector<Shown> shown;
    std::deque<WarningResult> answers;
    // Runs while the message "is on screen": lets a test look at the state
    // of the program at that moment (say, whether the board was hidden).
    std::function<void(const Shown&)> onShow;
};

}  // namespace tavora
