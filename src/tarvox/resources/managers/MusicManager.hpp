#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gdx/audio/Music.hpp"
#include "tarvox/resources/ResourceManager.hpp"

namespace tarvox::resources::managers {

// Streamed musics by name; the self-loading form opens each from its monitored file.
class MusicManager : public ResourceManager<gdx::Music> {
public:
    explicit MusicManager(app::assets::IAssets* loader);

    static const std::shared_ptr<MusicManager>& NONE();

    virtual void remove(const std::string& name) { removeResource(name); }

    void onLoadingCompleted() override;
    void request(const std::string& name, Monitor monitor) override;
    // Every monitored name, observed or not.
    void setDependencies(std::vector<std::string>& names) override;

protected:
    void reloadResource(const std::string& name, const Monitor& monitor) override;
};

}  // namespace tarvox::resources::managers
