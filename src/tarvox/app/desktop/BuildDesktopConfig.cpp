/*
 * Holds the launch settings of each build variant and turns them into a resource root and window
 * settings. Per-variant flags decide the window mode, the debug switch and whether an explicit
 * resource path counts. setup() picks a display mode and writes to the caller's window settings,
 * the application name and GameHub's static fields. locateResources() works separately and has to
 * run before getResources() gives the located root.
 */
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"

#include <cctype>
#include <filesystem>
#include <memory>

#include "gdx/backend/DesktopGraphics.hpp"
#include "gdx/backend/OptimumDisplayMode.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/JavaText.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/users/BaseUser.hpp"

namespace tarvox::app::desktop {

namespace {
// flagsOf() fills this by position and every field is a bool, so reordering the fields changes the
// variants without a compile error.
struct VariantFlags {
    bool fullscreen;
    bool vsync;
    bool resizable;
    bool debug;
    bool ignoresResourcePath;
};

VariantFlags flagsOf(BuildDesktopConfig::Variant v) {
    using V = BuildDesktopConfig::Variant;
    switch (v) {
        case V::PUBLISHER_RELEASE: return {true, true, false, false, true};
        case V::PUBLISHER_RELEASE_MAC: return {true, true, false, false, true};
        case V::PUBLISHER_DEBUG: return {false, true, false, true, false};
        case V::PUBLISHER_RELEASE_ANDROID: return {false, true, false, true, false};
        case V::DESKTOP_WINDOWED: break;
    }
    return {false, true, false, false, false};
}

std::string withoutWhitespace(const std::string& text) {
    std::string out;
    // The cast matters because std::isspace is undefined for negative char values, which non-ASCII
    // bytes can have. "My Game" comes out as "MyGame".
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::string workingDirectory() {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::string(".") : cwd.string();
}
}  // namespace

BuildDesktopConfig& BuildDesktopConfig::get(Variant v) {
    static BuildDesktopConfig variants[] = {
        BuildDesktopConfig(Variant::PUBLISHER_RELEASE), BuildDesktopConfig(Variant::PUBLISHER_RELEASE_MAC),
        BuildDesktopConfig(Variant::PUBLISHER_DEBUG), BuildDesktopConfig(Variant::PUBLISHER_RELEASE_ANDROID),
        BuildDesktopConfig(Variant::DESKTOP_WINDOWED)};
    // The enum value is the index, so the array above must list the variants in the order of the
    // enum.
    return variants[static_cast<int>(v)];
}

BuildDesktopConfig::BuildDesktopConfig(Variant v)
    : variant(v), userClass([] { return std::make_shared<users::BaseUser>(); }) {}

void BuildDesktopConfig::setResourcePath(const std::string& path) {
    if (flagsOf(variant).ignoresResourcePath) return;
    resourcePath = path;
}

void BuildDesktopConfig::setAlias(const std::string& alias, const std::string& className, const std::string& folder) {
    sceneAlias.put(alias, scenes::SceneAliasDefinition(className, folder));
}

void BuildDesktopConfig::setAsUnloaderScene(const std::string& name) {
    for (const std::string& n : unloaderScenes)
        if (n == name) return;
    unloaderScenes.push_back(name);
}

// Gives nullopt for a missing file, a folder or a read without a result; a blank file gives an
// empty string instead.
std::optional<std::string> BuildDesktopConfig::readProjectFile(const gdx::FileHandle& file) {
    if (!file.exists() || file.isDirectory()) return std::nullopt;
    auto text = file.readString();
    if (!text) return std::nullopt;
    return std::string(gdx::javaTrim(*text));
}

std::string BuildDesktopConfig::getDefaultResourcePath() const {
    // This variant uses the working directory and does not look at a project file.
    if (variant == Variant::PUBLISHER_RELEASE_MAC) return workingDirectory();
    if (auto project = readProjectFile(gdx::Files::local("korvel-project"))) return *project;
#ifdef GLIMMER_DEFAULT_ASSETS
    // Started away from the archive: use the one the build staged.
    if (!gdx::Files::local("scenes").isDirectory() && std::filesystem::is_directory(GLIMMER_DEFAULT_ASSETS))
        return GLIMMER_DEFAULT_ASSETS;
#endif
    return "./";
}

void BuildDesktopConfig::locateResources() {
    const std::string path = resourcePath.empty() ? getDefaultResourcePath() : resourcePath;
    std::error_code ec;
    // An empty path, as from a blank project file, becomes ".", the working directory.
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path.empty() ? std::string(".") : path), ec);
    if (ec) absolute = path;
    // Brings the path to one form: with /opt/game as the working directory, "./" becomes
    // /opt/game/./, then /opt/game/, and the loop cuts the last slash. A lone "/" is kept.
    std::string text = absolute.lexically_normal().generic_string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    resources = gdx::Files::absolute(text);
}

void BuildDesktopConfig::setup(gdx::DesktopApplicationConfiguration& windowSettings, const std::string& name,
                               const std::string& title, int width, int height) {
    const std::optional<gdx::DisplayMode> desktop = gdx::DesktopGraphics::desktopDisplayMode();
    // Without a desktop mode the requested size stands in for it, along with an empty mode list,
    // so a request for 1280 by 800 is handled as a 1280 by 800 desktop.
    const gdx::DisplayMode current = desktop.value_or(gdx::DisplayMode{width, height, 0, 0});
    setup(windowSettings, name, title, width, height, current,
          desktop ? gdx::DesktopGraphics::listDisplayModes() : std::vector<gdx::DisplayMode>{});
}

void BuildDesktopConfig::setup(gdx::DesktopApplicationConfiguration& windowSettings, const std::string& name,
                               const std::string& title, int /*width*/, int height, const gdx::DisplayMode& desktop,
                               const std::vector<gdx::DisplayMode>& modes) {
    const gdx::DisplayMode mode = gdx::getOptimumDisplayMode(desktop, modes, 1.6f, 900, height);
    const VariantFlags flags = flagsOf(variant);
    windowSettings.width = mode.width;
    windowSettings.height = mode.height;
    windowSettings.title = title;
    windowSettings.fullscreen = flags.fullscreen;
    windowSettings.vSyncEnabled = flags.vsync;
    windowSettings.resizable = flags.resizable;
    appname = withoutWhitespace(name);
    GameHub::debug = flags.debug;
    // The size chosen above goes here, which can differ from the one asked for.
    GameHub::supportedResolutionWidth = windowSettings.width;
    GameHub::supportedResolutionHeight = windowSettings.height;
}

}  // namespace tarvox::app::desktop
