/*
 * Stands in for the asset facade in tests. A test fills the loaded table by hand, lookups answer
 * from it, and get, request and unload calls are logged in order for later checks. Requests and
 * unloads never change the table, and the progress and update methods report finished work at
 * once, so nothing here depends on real loading.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/resources/QEVObserver.hpp"

namespace tarvox_test {

using tarvox::app::assets::AssetType;

// An asset facade that records what it is asked and answers from a table.
class FakeAssets : public tarvox::app::assets::IAssets {
public:
    // A get is logged even when it finds nothing. Lookups through isLoaded and getAll are not
    // logged.
    std::vector<std::pair<std::string, AssetType>> gets, requests, unloads;
    // Searched from the front by name and kind together, so the first of two equal keys wins, and
    // one name may appear under several kinds.
    std::vector<std::pair<std::pair<std::string, AssetType>, std::shared_ptr<void>>> loaded;
    // Backs the reference that getAll returns. The next getAll call overwrites it, whatever the
    // kind, so a caller that needs the list longer must copy it.
    std::vector<std::shared_ptr<void>> all;

    void diagnostics() override {}
    void dispose() override {}
    void finishUpdate() override {}
    std::shared_ptr<void> get(const std::string& name, AssetType kind) override {
        gets.emplace_back(name, kind);
        for (auto& [key, asset] : loaded)
            if (key.first == name && key.second == kind) return asset;
        return nullptr;
    }
    const std::vector<std::shared_ptr<void>>& getAll(AssetType kind) override {
        all.clear();
        for (auto& [key, asset] : loaded)
            if (key.second == kind) all.push_back(asset);
        return all;
    }
    float getProgress() override { return 1.0f; }
    bool isLoaded(const std::string& name, AssetType kind) override {
        for (auto& [key, asset] : loaded)
            if (key.first == name && key.second == kind) return true;
        return false;
    }
    bool isUpdated() override { return true; }
    void pause() override {}
    void request(const gdx::FileHandle& f, AssetType kind) override { request(f.path(), kind); }
    void request(const std::string& name, AssetType kind) override { requests.emplace_back(name, kind); }
    void resume() override {}
    // The asset stays in the table, so isLoaded still answers true afterwards.
    void unload(const std::string& name, AssetType kind) override { unloads.emplace_back(name, kind); }
    bool update() override { return true; }
};

struct CountingObserver : tarvox::resources::QEVObserver {
    int received = 0;
    void receive() override { ++received; }
};

}  // namespace tarvox_test
