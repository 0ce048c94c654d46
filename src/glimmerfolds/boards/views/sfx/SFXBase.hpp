#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "gdx/scenes/scene2d/actions/Actions.hpp"

namespace gdx {
class Actor;
class Group;
}  // namespace gdx

namespace glimmerfolds::boards {
class Hexagon;
}
namespace glimmerfolds::boards::services {
class IHexagonView;
}

namespace glimmerfolds::boards::views::sfx {

// The common base of the effect kinds. An effect object never shows its prototype: it shows
// pooled copies of it in the layer group, each running one sequence of actions that ends by
// hiding the copy and then giving it back to the pool.
class SFXBase {
public:
    using Runnable = std::function<void()>;

    // The callback that does nothing, passed on wherever a caller gives none.
    static const Runnable& EMPTY_RUNNABLE();

    // Keeps neither; the kinds build their pool from them.
    SFXBase(const std::shared_ptr<gdx::Actor>& prototype, const std::shared_ptr<gdx::Group>& layer);
    virtual ~SFXBase() = default;
    SFXBase(const SFXBase&) = delete;
    SFXBase& operator=(const SFXBase&) = delete;

    virtual void dispose() = 0;

protected:
    // Runs a caller's callback (an empty function does nothing).
    static void runCallback(const Runnable& callback) {
        if (callback) callback();
    }

    // The cell's first attached view (its cell actor); null, logged under the effect's name,
    // when the cell has none.
    static const services::IHexagonView* cellView(const Hexagon& cell, std::string_view effect);

    // The step that gives a copy back to its pool. It holds neither: a copy or pool gone by the
    // time it runs is skipped.
    template <class W, class P>
    static std::shared_ptr<gdx::Action> release(const std::shared_ptr<W>& copy, const std::shared_ptr<P>& pool) {
        std::weak_ptr<W> c = copy;
        std::weak_ptr<P> p = pool;
        return gdx::Actions::run([c, p] {
            auto cc = c.lock();
            auto pp = p.lock();
            if (cc && pp) pp->free(cc);
        });
    }
    // The end of every sequence: the copy is hidden first, then given back, so that a copy
    // obtained again at once is never hidden by its earlier sequence.
    template <class W, class P>
    static std::shared_ptr<gdx::Action> hideAndRelease(const std::shared_ptr<W>& copy, const std::shared_ptr<P>& pool) {
        return gdx::Actions::sequence(gdx::Actions::hide(), release(copy, pool));
    }
    // A step running the caller's callback (held by value).
    static std::shared_ptr<gdx::Action> runStep(const Runnable& callback) {
        Runnable cb = callback;
        return gdx::Actions::run([cb] { runCallback(cb); });
    }
};

}  // namespace glimmerfolds::boards::views::sfx
