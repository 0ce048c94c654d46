/*
 * Logs at info level that a named hook is not set, ignoring the argument.
 */
#include "tarvox/extra/SimpleCallbackUnset.hpp"

#include "gdx/core/Log.hpp"

namespace tarvox::extra {

void SimpleCallbackUnset::run(const std::any&) { gdx::Log::info(className_, callbackName_ + " not set!"); }

}  // namespace tarvox::extra
