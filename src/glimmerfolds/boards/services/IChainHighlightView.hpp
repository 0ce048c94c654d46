#pragma once

#include <memory>

namespace glimmerfolds::boards::services {

class IHexagonView;

// The marks under the scales placed so far in the current play.
class IChainHighlightView {
public:
    virtual ~IChainHighlightView() = default;

    virtual void highlight(IHexagonView& cellView) = 0;
    // Removes the marks from the most recent back to (and including) that cell's mark; every mark
    // when the cell is not marked.
    virtual void cancelUpTo(IHexagonView& cellView) = 0;
    virtual void cancelAll() = 0;

    // The shared instance that does nothing.
    static const std::shared_ptr<IChainHighlightView>& NONE();
};

}  // namespace glimmerfolds::boards::services
