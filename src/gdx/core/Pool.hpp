#pragma once

// A pool of reusable objects, like the framework's.
//
//   Pool<Thing> pool;                         // makes new objects with std::make_shared<Thing>()
//   Pool<Thing> pool(16, [] { return std::make_shared<Thing>(1, 2); });   // max 16 kept free
//   auto t = pool.obtain();                   // a free object, or a new one
//   pool.free(t);                             // resets it and keeps it for the next obtain
//   pool.freeAll(list); pool.fill(n); pool.clear(); pool.getFree(); pool.peak(); pool.max();
//
// Objects are shared-owned; the pool only keeps the free ones. An object is reset on free when it
// derives from Poolable or has a reset() member. Freeing when max objects are already free drops
// the object (after its reset); freeing null or an object that is already free is logged and
// ignored, so obtain never hands one object out twice.

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "gdx/core/Log.hpp"

namespace gdx {

class Poolable {
public:
    virtual ~Poolable() = default;
    virtual void reset() = 0;
};

template <typename T>
class Pool {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    explicit Pool(int max = INT_MAX, Factory factory = {}) : max_(max), factory_(std::move(factory)) {}
    explicit Pool(Factory factory, int max = INT_MAX) : max_(max), factory_(std::move(factory)) {}

    std::shared_ptr<T> obtain() {
        if (free_.empty()) return make();
        std::shared_ptr<T> object = std::move(free_.back());
        free_.pop_back();
        return object;
    }

    void free(std::shared_ptr<T> object) {
        if (!object) {
            Log::error("Pool", "free of a null object ignored");
            return;
        }
        if (std::find(free_.begin(), free_.end(), object) != free_.end()) {
            Log::error("Pool", "free of an object that is already free ignored");
            return;
        }
        reset(*object);
        if (static_cast<int>(free_.size()) < max_) {
            free_.push_back(std::move(object));
            peak_ = std::max(peak_, static_cast<int>(free_.size()));
        }
    }

    void freeAll(const std::vector<std::shared_ptr<T>>& objects) {
        for (const auto& o : objects) free(o);
    }

    // Adds new objects until count are free (never beyond max).
    void fill(int count) {
        while (static_cast<int>(free_.size()) < std::min(count, max_)) free_.push_back(make());
        peak_ = std::max(peak_, static_cast<int>(free_.size()));
    }

    void clear() { free_.clear(); }
    int getFree() const { return static_cast<int>(free_.size()); }
    int peak() const { return peak_; }
    int max() const { return max_; }

private:
    std::shared_ptr<T> make() const { return factory_ ? factory_() : std::make_shared<T>(); }

    static void reset(T& object) {
        if constexpr (std::is_base_of_v<Poolable, T>) {
            object.reset();
        } else if constexpr (requires(T& t) { t.reset(); }) {
            object.reset();
        }
    }

    int max_;
    int peak_ = 0;
    Factory factory_;
    std::vector<std::shared_ptr<T>> free_;
};

}  // namespace gdx
