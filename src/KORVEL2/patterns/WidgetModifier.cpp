/*
 * Supplies one shared modifier that ignores its target, so the hook can be called when no real one
 * is installed.
 */
#include "KORVEL2/patterns/WidgetModifier.hpp"

namespace KORVEL2::patterns {

namespace {
class NoModifier : public WidgetModifier {
public:
    void modifyPosition(const void*) override {}
};
}  // namespace

const std::shared_ptr<WidgetModifier>& WidgetModifier::NONE() {
    static const std::shared_ptr<WidgetModifier> none = std::make_shared<NoModifier>();
    return none;
}

}  // namespace KORVEL2::patterns
