#pragma once

#include <memory>
#include <string>

#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/resources/QEVObserver.hpp"

namespace gdx {
class BitmapFont;
}
namespace tarvox::resources::managers {
class FontManager;
}

namespace KORVEL2::resources {

// Binds one named BitmapFont of a widget to the manager that the Locator held when the setter was
// made. When the manager reports the resource (re)loaded, onSet runs so the widget can apply get()
// again. The setter stops observing when it is removed or destroyed.
class FontSetter : public tarvox::resources::QEVObserver {
public:
    explicit FontSetter(tarvox::extra::SimpleCallbackPtr onSet);
    ~FontSetter() override;
    FontSetter(const FontSetter&) = delete;
    FontSetter& operator=(const FontSetter&) = delete;

    // The manager's resource under the stored name, or nullptr.
    virtual std::shared_ptr<gdx::BitmapFont> get() const;
    void receive() override;
    virtual void remove();
    // The same name does nothing; another one moves the observation to it.
    virtual void setResource(const std::string& name);

    const std::string& getName() const { return fontName; }
    const std::shared_ptr<tarvox::resources::managers::FontManager>& getManager() const { return manager; }

private:
    std::shared_ptr<tarvox::resources::managers::FontManager> manager;
    tarvox::extra::SimpleCallbackPtr onSet;
    std::string fontName;
};

}  // namespace KORVEL2::resources
