#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "gdx/assets/AssetLoaderParameters.hpp"

namespace gdx {

// One asset as the manager knows it: the name it was asked for (resolved to a file by the
// manager's resolver), the type it is loaded as, and optional loader parameters.
struct AssetDescriptor {
    std::string fileName;
    std::type_index type;
    std::shared_ptr<const AssetLoaderParameters> parameters;

    AssetDescriptor(std::string name, std::type_index t, std::shared_ptr<const AssetLoaderParameters> params = nullptr)
        : fileName(std::move(name)), type(t), parameters(std::move(params)) {}

    template <typename T>
    static AssetDescriptor of(std::string name, std::shared_ptr<const AssetLoaderParameters> params = nullptr) {
        return AssetDescriptor(std::move(name), std::type_index(typeid(T)), std::move(params));
    }
};

}  // namespace gdx
