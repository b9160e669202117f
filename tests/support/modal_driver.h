#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace tavora {

// Drives modal windows from inside their own event loops. A test queues
// steps, each for the next modal window of a type, and then does what opens
// the window; each step runs as soon as such a window is the active modal
// window. A modal window still open when the watchdog runs out is closed and
// the test fails, so a stuck dialog never hangs the suite; so does a queued
// step whose window never opened.
class ModalDriver : public QObject {
public:
    explicit ModalDriver(int watchdogMs = 10000) : m_watchdogMs(watchdogMs) {
        m_clock.start();
        m_poll.setInterval(2);
        connect(&m_poll, &QTimer::timeout, this, &ModalDriver::poll);
        m_poll.start();
    }

    ~ModalDriver() override {
        m_poll.stop();
        if (!m_steps.empty()) {
            ADD_FAILURE() << m_steps.size() << " modal window(s) expected but never opened";
        }
    }

    template <class Window>
    void whenOpen(std::function<void(Window&)> steps) {
        m_steps.push_back({[](QWidget* widget) { return qobject_cast<Window*>(widget) != nullptr; },
                           [steps = std::move(steps)](QWidget* widget) {
                               steps(*qobject_cast<Window*>(widget));
                           }});
    }

    bool done() const { return m_steps.empty(); }

private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> run;
    };

    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_clock.elapsed() > m_watchdogMs) {
            if (modal != nullptr) {
                ADD_FAILURE() << "modal window " << modal->windowTitle().toStdString()
                              << " still open after " << m_watchdogMs << " ms";
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->QDialog::done(QDialog::Rejected);
                } else {
                    modal->hide();
                }
            }
            return;
        }
        if (modal == nullptr || m_steps.empty() || !m_steps.front().matches ||
            !m_steps.front().matches(modal)) {
            return;
        }
        // Run from a timer of its own: a step may open another modal window,
        // and a timer never fires again while its own handler runs, so the
        // polling goes on only if this handler returns.
        m_steps.front().matches = nullptr;
        QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(modal)] {
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            if (modal) {
                step.run(modal);
            }
        });
    }

    int m_watchdogMs;
    QElapsedTimer m_clock;
    QTimer m_poll;
    std::deque<Step> m_steps;
};

}  // namespace tavora
