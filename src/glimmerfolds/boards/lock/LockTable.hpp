#pragma once

// LockTable: process-wide named counting locks, each with a queue of callbacks. It expresses
// "wait until an animation has ended" without threads.
//
//   lock(l)                 whoever animates holds the lock (count + 1)
//   release(l)              count - 1 (never below 0); when it reaches 0 the lock's queue runs
//   call(cb, l)             run cb now when l is free, otherwise queue it (once per object)
//   callSingle(cb, l)       always queue (once per object); runs at the next release to 0
//   clear()                 every lock free, every queue dropped unrun (the board scene does
//                           this whenever it builds a board)
//
// Callbacks are compared by identity and held as shared_ptr, so a queued callback keeps what it
// captured alive. A release runs the callbacks that were queued when it began; a callback queued
// while that walk is under way (for example one that takes the lock again and queues its next
// step) stays queued for the next release instead of running against a held lock or being lost.
// A clear() made by a running callback stops the rest of the walk.

#include <memory>

#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards::lock {

class LockTable {
public:
    enum class Lock { RIVAL_HIT_VIEW_TERMINATED, RIVAL_POTION_VIEW_ALLOWED, COLUMN_MOVE_TERMINATED, NONE };
    using CallbackPtr = tarvox::extra::VoidCallbackPtr;

    LockTable() = delete;

    static void lock(Lock l);
    static void release(Lock l);
    static void call(const CallbackPtr& callback, Lock l);
    static void callSingle(const CallbackPtr& callback, Lock l);
    static void clear();

    // Inspection, for tests and diagnostics.
    static int count(Lock l);
    static std::size_t queued(Lock l);
};

}  // namespace glimmerfolds::boards::lock
