/*
 * Supplies the do-nothing callback and wraps plain functions as callback objects. Both forms of
 * of() end in the same adapter, the one without an argument through a lambda that drops the data.
 */
#include "tarvox/extra/SimpleCallback.hpp"

namespace tarvox::extra {
namespace {

class NoneCallback final : public SimpleCallback {
public:
    void run(const std::any&) override {}
};

class FunctionCallback final : public SimpleCallback {
public:
    explicit FunctionCallback(std::function<void(const std::any&)> fn) : fn_(std::move(fn)) {}
    void run(const std::any& data) override {
        if (fn_) fn_(data);
    }

private:
    std::function<void(const std::any&)> fn_;
};

}  // namespace

const std::shared_ptr<SimpleCallback>& SimpleCallback::NONE() {
    // Created on the first call and shared from then on, so its address can be compared.
    static const std::shared_ptr<SimpleCallback> none = std::make_shared<NoneCallback>();
    return none;
}

std::shared_ptr<SimpleCallback> SimpleCallback::of(std::function<void(const std::any&)> fn) {
    return std::make_shared<FunctionCallback>(std::move(fn));
}

std::shared_ptr<SimpleCallback> SimpleCallback::of(std::function<void()> fn) {
    return std::make_shared<FunctionCallback>([fn = std::move(fn)](const std::any&) {
        // The wrapping lambda is never empty itself, so an empty fn has to be caught here.
        if (fn) fn();
    });
}

}  // namespace tarvox::extra
