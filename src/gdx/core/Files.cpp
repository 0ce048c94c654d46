/*
 * Keeps the asset root and the fault hook in one process-wide state behind a single mutex; the
 * getters hand out copies, so callers never hold a reference into it.
 */
#include "gdx/core/Files.hpp"

#include <mutex>

namespace gdx {
namespace {

struct FilesState {
    std::mutex mutex;
    std::string root;
    Files::FaultInjector injector;
};

FilesState& state() {
    static FilesState s;
    return s;
}

}  // namespace

void Files::setInternalRoot(std::string root) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().root = std::move(root);
}

std::string Files::internalRoot() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().root;
}

void Files::setFaultInjector(FaultInjector injector) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().injector = std::move(injector);
}

bool Files::injectFault(std::string_view step) {
    FaultInjector injector;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        // Copy the hook here and run it after unlocking: one that calls back into Files would
        // otherwise lock the same non-recursive mutex twice.
        injector = state().injector;
    }
    return injector && injector(step);
}

}  // namespace gdx
