#pragma once

#include <any>
#include <functional>
#include <memory>

namespace tarvox::extra {

// The one callback shape every component reports through: run with an optional argument.
// Callbacks are objects with stable addresses, so queues and registries can compare them by
// identity; hold them through std::shared_ptr.
class SimpleCallback {
public:
    virtual ~SimpleCallback() = default;
    virtual void run(const std::any& data) = 0;

    // The shared callback that does nothing.
    static const std::shared_ptr<SimpleCallback>& NONE();
    // A callback object around a function.
    static std::shared_ptr<SimpleCallback> of(std::function<void(const std::any&)> fn);
    static std::shared_ptr<SimpleCallback> of(std::function<void()> fn);
};

using SimpleCallbackPtr = std::shared_ptr<SimpleCallback>;

}  // namespace tarvox::extra
