/*
 * Keeps a count and a callback queue for each lock in one function-local static, indexed by the
 * enum value. call and callSingle fill the queues, release drains one when its count is 0, and
 * clear resets them and bumps the epoch so that a release in progress notices.
 */
#include "glimmerfolds/boards/lock/LockTable.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace glimmerfolds::boards::lock {
namespace {

// Must equal the number of Lock enumerators, since slot() indexes both arrays unchecked.
constexpr std::size_t kLocks = 4;

struct Table {
    std::array<int, kLocks> counts{};
    std::array<std::vector<LockTable::CallbackPtr>, kLocks> queues;
    std::uint64_t epoch = 0;  // bumped by clear()
};

Table& table() {
    static Table t;
    return t;
}

std::size_t slot(LockTable::Lock l) { return static_cast<std::size_t>(l); }

void enqueue(const LockTable::CallbackPtr& callback, LockTable::Lock l) {
    if (!callback) return;
    auto& q = table().queues[slot(l)];
    if (std::find(q.begin(), q.end(), callback) == q.end()) q.push_back(callback);
}

}  // namespace

void LockTable::lock(Lock l) { ++table().counts[slot(l)]; }

void LockTable::release(Lock l) {
    Table& t = table();
    int& c = t.counts[slot(l)];
    if (c > 0) --c;
    // Releasing a free lock gets past this too, so it runs what callSingle queued while nobody
    // held the lock.
    if (c != 0) return;
    // Run what was queued when the lock became free; later arrivals wait for the next release.
    std::vector<CallbackPtr> batch;
    batch.swap(t.queues[slot(l)]);
    const std::uint64_t epoch = t.epoch;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch[i]->run();
        // clear() cannot empty the local batch, so the changed epoch is what ends the walk.
        if (t.epoch != epoch) return;
    }
}

void LockTable::call(const CallbackPtr& callback, Lock l) {
    if (!callback) return;
    if (table().counts[slot(l)] == 0) {
        callback->run();
        return;
    }
    enqueue(callback, l);
}

void LockTable::callSingle(const CallbackPtr& callback, Lock l) { enqueue(callback, l); }

void LockTable::clear() {
    Table& t = table();
    t.counts.fill(0);
    for (auto& q : t.queues) q.clear();
    ++t.epoch;
}

int LockTable::count(Lock l) { return table().counts[slot(l)]; }

std::size_t LockTable::queued(Lock l) { return table().queues[slot(l)].size(); }

}  // namespace glimmerfolds::boards::lock
