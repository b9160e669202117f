/*
 * Checks how the Qt platform plugin is chosen from QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY.
 * ScopedVariable sets or clears each variable for one case and puts it back afterwards.
 * choosePlatform is tested as a pure function of a DisplayEnvironment, and
 * choosePlatformBeforeApplication is tested through the process environment it reads and may
 * change. Where a Wayland session offers XWayland, xcb is asked for. A platform the user set is
 * never overridden, and a missing X display gives a one-line refusal.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/platform_setup.h"

namespace tavora {
namespace {

// Sets or clears an environment variable for the length of a test.
class ScopedVariable {
public:
    // Only the name pointer is kept, so the string passed must outlive the object, as the literals
    // in these tests do.
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        m_had = qEnvironmentVariableIsSet(name);
        m_old = qgetenv(name);
        if (value != nullptr) {
            qputenv(name, QByteArray(value));
        } else {
            qunsetenv(name);
        }
    }
    // Restores the old value if the variable was set, even to an empty value, and otherwise clears
    // it again.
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
        // Each case sets all three variables, so nothing carries over from the case before; the
        // objects restore them at the end of each pass.
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platform);
        const ScopedVariable wayland("WAYLAND_DISPLAY", c.wayland);
        const ScopedVariable display("DISPLAY", c.display);
        // The result is read back from the environment, since this call sets QT_QPA_PLATFORM
        // itself.
        choosePlatformBeforeApplication();
        if (c.expected == nullptr) {
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        } else {
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.expected));
        }
    }
}

TEST(PlatformChoice, RefusesInOneLineWhereNoXDisplayIsToBeHad) {
    const QByteArray x11Needed = QByteArrayLiteral("X11 display");
    const QByteArray xwaylandNeeded = QByteArrayLiteral("XWayland");
    const struct Case {
        // The three fields are filled in that order.
        DisplayEnvironment environment;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
        QByteArray platform;             // what to set; empty: nothing
        QByteArray refusalNames;         // empty: the game starts
    } cases[] = {
        {{"", "", ""}, "", x11Needed},
        {{"", "", "wayland-0"}, "", xwaylandNeeded},
        {{"", ":0", ""}, "", ""},
        {{"", ":0", "wayland-0"}, "xcb", ""},
        // The user's own platform stands, display or not.
        {{"offscreen", "", ""}, "", ""},
        {{"xcb", "", "wayland-0"}, "", ""},
        {{"wayland", ":0", "wayland-0"}, "", ""},
    };
    for (const Case& c : cases) {
        const std::string name = "QT_QPA_PLATFORM=" + c.environment.platform.toStdString() +
                                 " DISPLAY=" + c.environment.x11Display.toStdString() +
                                 " WAYLAND_DISPLAY=" + c.environment.waylandDisplay.toStdString();
        const PlatformChoice choice = choosePlatform(c.environment);
        EXPECT_EQ(choice.platform, c.platform) << name;
        if (c.refusalNames.isEmpty()) {
            EXPECT_TRUE(choice.refusal.isEmpty()) << name << ": " << choice.refusal.toStdString();
        } else {
            EXPECT_TRUE(choice.refusal.contains(QLatin1String(c.refusalNames))) << name;
            // The refusal must fit on one line.
            EXPECT_FALSE(choice.refusal.contains(QLatin1Char('\n'))) << name;
        }
    }
}

TEST(PlatformChoice, ReadsTheDisplayVariablesOfTheProcess) {
    const ScopedVariable platform("QT_QPA_PLATFORM", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", "wayland-1");
    const ScopedVariable display("DISPLAY", nullptr);
    // With only a Wayland display and no X display, a refusal comes back and the platform variable
    // stays unset.
    EXPECT_FALSE(choosePlatformBeforeApplication().isEmpty());
    EXPECT_EQ(DisplayEnvironment::current().waylandDisplay, QByteArray("wayland-1"));
    EXPECT_TRUE(DisplayEnvironment::current().x11Display.isEmpty());
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

}  // namespace
}  // namespace tavora
