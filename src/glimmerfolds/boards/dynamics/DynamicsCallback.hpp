#pragma once

#include <any>
#include <functional>
#include <memory>

#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards::dynamics {

// What the controller disarms in its destructor.
class DynamicsHook {
public:
    virtual ~DynamicsHook() = default;
    void disarm() { armed_ = false; }
    bool isArmed() const { return armed_; }

protected:
    bool armed_ = true;
};

// A callback a controller hands to the board, the views or the lock table. It calls back into
// the controller until the controller disarms it (in its destructor), so a board, view or lock
// queue that outlives its controller reaches nothing.
class DynamicsCallback final : public tarvox::extra::SimpleCallback, public DynamicsHook {
public:
    explicit DynamicsCallback(std::function<void(const std::any&)> fn) : fn_(std::move(fn)) {}

    static std::shared_ptr<DynamicsCallback> make(std::function<void(const std::any&)> fn) {
        return std::make_shared<DynamicsCallback>(std::move(fn));
    }

    void run(const std::any& data) override {
        if (armed_ && fn_) fn_(data);
    }

private:
    std::function<void(const std::any&)> fn_;
};

// The same for a hand-over with a typed value (a pressed cell, a landed flight).
template <class T>
class TypedDynamicsCallback final : public tarvox::extra::TypedCallback<T>, public DynamicsHook {
public:
    explicit TypedDynamicsCallback(std::function<void(const T&)> fn) : fn_(std::move(fn)) {}

    void run(const T& value) override {
        if (armed_ && fn_) fn_(value);
    }

private:
    std::function<void(const T&)> fn_;
};

template <>
class TypedDynamicsCallback<void> final : public tarvox::extra::TypedCallback<void>, public DynamicsHook {
public:
    explicit TypedDynamicsCallback(std::function<void()> fn) : fn_(std::move(fn)) {}

    void run() override {
        if (armed_ && fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

}  // namespace glimmerfolds::boards::dynamics
