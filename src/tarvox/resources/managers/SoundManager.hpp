#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gdx/audio/Sound.hpp"
#include "tarvox/resources/ResourceManager.hpp"

namespace tarvox::resources::managers {

// Sounds by name. The self-loading form reads each sound from its monitored file and reads it
// again when the file changes.
class SoundManager : public ResourceManager<gdx::Sound> {
public:
    explicit SoundManager(app::assets::IAssets* loader);

    // The manager that holds nothing (what the players hold before a scene installs its own).
    static const std::shared_ptr<SoundManager>& NONE();

    // The sounds this manager holds (the scene managers: every sound the asset facade has loaded).
    virtual std::vector<std::shared_ptr<gdx::Sound>> getAllSounds();
    virtual void remove(const std::string& name) { removeResource(name); }

    void onLoadingCompleted() override;
    void request(const std::string& name, Monitor monitor) override;
    // Every monitored name, observed or not.
    void setDependencies(std::vector<std::string>& names) override;

protected:
    void reloadResource(const std::string& name, const Monitor& monitor) override;
};

}  // namespace tarvox::resources::managers
