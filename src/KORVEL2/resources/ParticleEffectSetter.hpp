#pragma once

#include <memory>
#include <string>

#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/resources/QEVObserver.hpp"

namespace gdx {
class ParticleEffect;
}
namespace tarvox::resources::managers {
class ParticleEffectManager;
}

namespace KORVEL2::resources {

// Binds one named ParticleEffect of a widget to the manager that the Locator held when the setter was
// made. When the manager reports the resource (re)loaded, onSet runs so the widget can apply get()
// again. The setter stops observing when it is removed or destroyed.
class ParticleEffectSetter : public tarvox::resources::QEVObserver {
public:
    explicit ParticleEffectSetter(tarvox::extra::SimpleCallbackPtr onSet);
    ~ParticleEffectSetter() override;
    ParticleEffectSetter(const ParticleEffectSetter&) = delete;
    ParticleEffectSetter& operator=(const ParticleEffectSetter&) = delete;

    // The manager's resource under the stored name, or nullptr.
    virtual std::shared_ptr<gdx::ParticleEffect> get() const;
    // The stored name.
    virtual std::string toString() const { return particleEffectName; }
    void receive() override;
    virtual void remove();
    // The same name does nothing; another one moves the observation to it.
    virtual void setResource(const std::string& name);

    const std::string& getName() const { return particleEffectName; }
    const std::shared_ptr<tarvox::resources::managers::ParticleEffectManager>& getManager() const { return manager; }

private:
    std::shared_ptr<tarvox::resources::managers::ParticleEffectManager> manager;
    tarvox::extra::SimpleCallbackPtr onSet;
    std::string particleEffectName;
};

}  // namespace KORVEL2::resources
