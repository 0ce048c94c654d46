#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gdx/core/Log.hpp"

namespace tarvox::extra {

template <class T>
class TypedFunctionCallback;

// A callback whose argument has a type of its own: what SimpleCallback is for hand-overs that
// carry a value (a pressed cell, a landed flight, an arriving actor), without an untyped payload
// to recover. Like SimpleCallback it is an object with a stable address; hold it through
// std::shared_ptr.
template <class T>
class TypedCallback {
public:
    using Ptr = std::shared_ptr<TypedCallback>;

    virtual ~TypedCallback() = default;
    virtual void run(const T& value) = 0;

    // The shared callback that does nothing.
    static const Ptr& NONE() {
        static const Ptr none = of([](const T&) {});
        return none;
    }
    // A callback object around a function.
    static Ptr of(std::function<void(const T&)> fn);
    // The placeholder of a hook nobody installed yet: running it logs, under the owner's name,
    // the hook's name followed by " not set!".
    static Ptr unset(std::string owner, std::string name) {
        return of([owner = std::move(owner), name = std::move(name)](const T&) { gdx::Log::info(owner, name + " not set!"); });
    }
    // `callback`, or the shared do-nothing callback when it is null.
    static Ptr orNone(Ptr callback) { return callback ? std::move(callback) : NONE(); }
};

template <class T>
class TypedFunctionCallback final : public TypedCallback<T> {
public:
    explicit TypedFunctionCallback(std::function<void(const T&)> fn) : fn_(std::move(fn)) {}
    void run(const T& value) override {
        if (fn_) fn_(value);
    }

private:
    std::function<void(const T&)> fn_;
};

template <class T>
typename TypedCallback<T>::Ptr TypedCallback<T>::of(std::function<void(const T&)> fn) {
    return std::make_shared<TypedFunctionCallback<T>>(std::move(fn));
}

// A hand-over that carries nothing (a stalled board, a finished flight, a freed lock): run().
template <>
class TypedCallback<void> {
public:
    using Ptr = std::shared_ptr<TypedCallback>;

    virtual ~TypedCallback() = default;
    virtual void run() = 0;

    static const Ptr& NONE() {
        static const Ptr none = of([] {});
        return none;
    }
    static Ptr of(std::function<void()> fn);
    static Ptr unset(std::string owner, std::string name) {
        return of([owner = std::move(owner), name = std::move(name)] { gdx::Log::info(owner, name + " not set!"); });
    }
    static Ptr orNone(Ptr callback) { return callback ? std::move(callback) : NONE(); }
};

template <>
class TypedFunctionCallback<void> final : public TypedCallback<void> {
public:
    explicit TypedFunctionCallback(std::function<void()> fn) : fn_(std::move(fn)) {}
    void run() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

inline TypedCallback<void>::Ptr TypedCallback<void>::of(std::function<void()> fn) {
    return std::make_shared<TypedFunctionCallback<void>>(std::move(fn));
}

// The callback of a hand-over without a value.
using VoidCallback = TypedCallback<void>;
using VoidCallbackPtr = VoidCallback::Ptr;

}  // namespace tarvox::extra
