#pragma once

namespace gdx {

// Whether an actor takes part in hit testing: enabled (it and its children), disabled (neither),
// childrenOnly (its children can be hit, the actor itself cannot).
enum class Touchable { enabled, disabled, childrenOnly };

}  // namespace gdx
