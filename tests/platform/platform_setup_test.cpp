#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/platform_setup.h"

namespace tavora {
namespace {

// Sets or clears an environment variable for the length of a test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        m_had = qEnvironmentVariableIsSet(name);
        m_old = qgetenv(name);
        if (value != nullptr) {
            qputenv(name, QByteArray(value));
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (m_had) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(PlatformChoice, PrefersXcbUnderWaylandWhenXIsThere) {
    struct Case {
        const char* platform;
        const char* wayland;
        const char* display;
        const char* expected;  // nullptr: left unset
    } cases[] = {
        {nullptr, "wayland-0", ":0", "xcb"},
        {nullptr, "wayland-0", nullptr, nullptr},  // no XWayland: nothing else to ask for
        {nullptr, nullptr, ":0", nullptr},
        {"wayland", "wayland-0", ":0", "wayland"},  // the user's own choice stands
        {"offscreen", nullptr, nullptr, "offscreen"},
    };
    for (const Case& c : cases) {
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platform);
        const ScopedVariable wayland("WAYLAND_DISPLAY", c.wayland);
        const ScopedVariable display("DISPLAY", c.display);
        choosePlatformBeforeApplication();
        if (c.expected == nullptr) {
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        } else {
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.expected));
        }
    }
}

}  // namespace
}  // namespace tavora
