#pragma once

#include <any>
#include <functional>
#include <memory>

#include "tarvox/extra/SimpleCallback.hpp"

namespace glimmerfolds::boards::dynamics {

// A callback a controller hands to the board, the views or the lock table. It calls back into
// the controller until the controller disarms it (in its destructor), so a board, view or lock
// queue that outlives its controller reaches nothing.
class DynamicsCallback final : public tarvox::extra::SimpleCallback {
public:
    explicit DynamicsCallback(std::function<void(const std::any&)> fn) : fn_(std::move(fn)) {}

    static std::shared_ptr<DynamicsCallback> make(std::function<void(const std::any&)> fn) {
        return std::make_shared<DynamicsCallback>(std::move(fn));
    }

    void run(const std::any& data) override {
        if (armed_ && fn_) fn_(data);
    }
    void disarm() { armed_ = false; }
    bool isArmed() const { return armed_; }

private:
    std::function<void(const std::any&)> fn_;
    bool armed_ = true;
};

}  // namespace glimmerfolds::boards::dynamics
