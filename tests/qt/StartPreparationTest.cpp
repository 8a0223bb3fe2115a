// What the start prepares beside Qt's own start: the X display platform's library is loaded
// ahead only where Qt is to take that very library.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

#include <QLibraryInfo>

#include "ui/qt/QtHost.h"

namespace {

// Sets the environment variables for as long as it lives (nullopt: unset), then puts back
// what they were.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::optional<std::string>>& set)
    {
        // The value found for a name is kept before put changes it, as text of its own, because
        // the pointer from getenv may go stale once the environment is changed. A null pointer
        // becomes nullopt, so a variable that was unset is unset again at the end.
        for (const auto& [name, value] : set) {
            const char* before = ::getenv(name.c_str());
            before_[name] = before ? std::optional<std::string>(before) : std::nullopt;
            put(name, value);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : before_)
            put(name, value);
    }
    // A copy would put the same old values back a second time, at a moment when another
    // Environment may be in force.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void put(const std::string& name, const std::optional<std::string>& value)
    {
        // Unset and set to an empty text are different states: only nullopt removes the variable.
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> before_;
};

struct Case {
    const char* name;
    const char* platform; // named on the command line
    // nullopt here leaves the variable unset while the case runs; an empty platform means none was
    // named on the command line.
    std::optional<std::string> qpa, display, waylandDisplay, session, pluginPath;
    bool loaded;
};

} // namespace

TEST(StartPreparation, TheXPlatformsLibraryIsLoadedAheadOnlyWhereQtIsToTakeIt)
{
    const std::optional<std::string> none;
    const Case cases[] = {
        {"an X session", "", none, ":5", none, "x11", none, true},
        {"a display without a session", "", none, ":5", none, none, none, true},
        {"xcb named on the command line", "xcb", none, none, none, none, none, true},
        {"xcb named in the environment", "", "xcb", ":5", none, none, none, true},
        {"a Wayland session", "", none, ":5", none, "wayland", none, false},
        {"a Wayland display beside the X one", "", none, ":5", "wayland-0", none, none, false},
        {"no display", "", none, none, none, none, none, false},
        {"another platform named", "offscreen", none, ":5", none, none, none, false},
        {"another platform in the environment", "", "offscreen", ":5", none, none, none, false},
        {"the command line over the environment", "xcb", "offscreen", ":5", none, none, none, true},
        {"xcb with options", "xcb:nograb", none, ":5", none, none, none, false},
        {"plugins from another folder", "xcb", none, ":5", none, none, "/opt/plugins", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one turn of the loop, so each case starts from the surrounding environment.
        // All six variables are set or unset in every case; one left out would let the tester's
        // own desktop decide the outcome.
        const Environment env({{"QT_QPA_PLATFORM", c.qpa},
                               {"DISPLAY", c.display},
                               {"WAYLAND_DISPLAY", c.waylandDisplay},
                               {"XDG_SESSION_TYPE", c.session},
                               {"QT_PLUGIN_PATH", c.pluginPath},
                               {"QT_QPA_PLATFORM_PLUGIN_PATH", none}});
        // Only asks whether a loading function came back; it is not called here, so the table
        // loads nothing through it.
        EXPECT_EQ(bool(platformLoading(c.platform)), c.loaded);
    }

    // The library loaded is the one Qt takes from its own folder.
    const Environment env({{"QT_PLUGIN_PATH", none}, {"QT_QPA_PLATFORM_PLUGIN_PATH", none}});
    const std::function<void()> load = platformLoading("xcb");
    ASSERT_TRUE(load);
    load();
    const std::string library =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms/libqxcb.so";
    // RTLD_NOLOAD opens nothing new: the handle is non-null only if this very library is already
    // in the process. It still counts as one more use, which the dlclose below gives back.
    void* handle = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr) << library;
    if (handle)
        ::dlclose(handle);
}
