#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "gdx/core/Log.hpp"
#include "gdx/core/Pool.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace glimmerfolds::boards::views::sfx {

// A pool of copies of one prototype widget, all children of one layer group. A copy is made (by
// the prototype's clone operation, which adds it to the layer) only when no free copy is left,
// and a copy stays in the layer for good: freed copies wait there, hidden, until obtained again.
// There is no bound on the number of free copies. The pool does not keep its layer alive (the
// layer may own the pool, as the goal panel does); with the layer gone no copy is made.
template <class W>
class WidgetPool : public gdx::Pool<W> {
public:
    WidgetPool(std::shared_ptr<W> base, std::shared_ptr<gdx::Group> parent)
        : gdx::Pool<W>([this] { return makeCopy(); }), base(std::move(base)), parent(std::move(parent)) {
        assert(this->base && "a pool needs a prototype");
        assert(!this->parent.expired() && "a pool needs a layer");
    }
    virtual ~WidgetPool() = default;
    WidgetPool(const WidgetPool&) = delete;
    WidgetPool& operator=(const WidgetPool&) = delete;

    const std::shared_ptr<W>& getBase() const { return base; }
    std::shared_ptr<gdx::Group> getParent() const { return parent.lock(); }
    // How many copies the pool has made so far.
    int getCreated() const { return created; }

protected:
    // Prepares a fresh copy (already a child of the layer).
    virtual void prepareCopy(const std::shared_ptr<W>& copy) = 0;

private:
    std::shared_ptr<W> makeCopy() {
        auto layer = parent.lock();
        if (!base || !layer) return nullptr;
        auto copy = std::dynamic_pointer_cast<W>(base->cloneWidget(*layer));
        if (!copy) {
            gdx::Log::error("WidgetPool", "the prototype " + base->getName() + " made a copy of another kind");
            return nullptr;
        }
        ++created;
        prepareCopy(copy);
        return copy;
    }

    std::shared_ptr<W> base;
    std::weak_ptr<gdx::Group> parent;
    int created = 0;
};

}  // namespace glimmerfolds::boards::views::sfx
