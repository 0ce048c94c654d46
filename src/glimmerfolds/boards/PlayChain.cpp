/*
 * Runs the sequence of kinds offered for a play. Generating or restoring fills the scales and
 * rewinds the position, play and cancel move it one step forward or back, and the getters answer
 * NONE outside the chain. Notifications go out after the state has changed, because views read the
 * getters when told.
 */
#include "glimmerfolds/boards/PlayChain.hpp"

#include <algorithm>
#include <cstdio>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/Utils.hpp"

namespace glimmerfolds::boards {

// The size is worked out before the list is moved from, which depends on chainSize being declared
// before availableScaleKinds. Size 3 with 5 kinds gives 3, size 5 with 2 kinds gives 2, and a
// negative size gives 0.
PlayChain::PlayChain(int size, std::vector<ScaleKind> kinds)
    : chainSize(std::max(0, std::min(static_cast<int>(kinds.size()), size))), availableScaleKinds(std::move(kinds)) {
    scales.assign(static_cast<std::size_t>(chainSize), ScaleKind::NONE);
    lastRestorationHexagons.assign(static_cast<std::size_t>(chainSize), ScaleTriplet(ScaleKind::NONE, 0, 0));
    // Called from the constructor, this runs PlayChain's own version even when a subclass
    // overrides it.
    generate();
}

PlayChain& PlayChain::NONE() {
    static PlayChain none(0, {});
    return none;
}

// At the first scale the position stays at 0, but views are still told.
void PlayChain::cancel() {
    gotoPreviousScale();
    notifyView(Operation::CANCEL);
}

void PlayChain::cancelAll() {
    next = 0;
    notifyView(Operation::CANCEL_ALL);
}

void PlayChain::flyBackSFX(Hexagon* cell, int index, int count) {
    // The notification has no payload, so the details are stored first for views to fetch.
    lastFlyBackSFX = cell;
    lastFlyBackSFXindex = index;
    lastFlyBackSFXcount = count;
    notifyView(Operation::FLY_BACK_SFX);
}

void PlayChain::generate() {
    // Fixed mode leaves scales, position and count untouched and tells no view; generateFixed
    // works regardless of the flag.
    if (generateFixedMode) return;
    // Shuffling the list and taking its front uses each entry at most once, so a kind repeats in a
    // chain only if the list repeats it. The reads stay in range because chainSize never exceeds
    // the list's size.
    Utils::shuffle(availableScaleKinds);
    for (int i = 0; i < chainSize; ++i) scales[static_cast<std::size_t>(i)] = availableScaleKinds[static_cast<std::size_t>(i)];
    next = 0;
    ++generationCount;
    notifyView(Operation::GENERATE);
}

void PlayChain::generateFixed(const std::vector<ScaleKind>& kinds) {
    for (int i = 0; i < chainSize; ++i)
        scales[static_cast<std::size_t>(i)] =
            static_cast<std::size_t>(i) < kinds.size() ? kinds[static_cast<std::size_t>(i)] : ScaleKind::NONE;
    next = 0;
    ++generationCount;
    notifyView(Operation::GENERATE_FIXED);
}

// NONE once the chain is used up, when next equals chainSize.
ScaleKind PlayChain::getNextScaleKind() const {
    return next < chainSize ? scales[static_cast<std::size_t>(next)] : ScaleKind::NONE;
}

ScaleKind PlayChain::getOffsetScaleKind(int i) const {
    return i >= 0 && i < chainSize ? scales[static_cast<std::size_t>(i)] : ScaleKind::NONE;
}

void PlayChain::play() {
    gotoNextScale();
    notifyView(Operation::PLAY);
}

// Kinds and position are set before the cell count is checked. On a mismatch these stay in place,
// the previous restoration cells are kept and RESTORE is not sent.
void PlayChain::restore(const std::vector<ScaleKind>& kinds, const std::vector<ScaleTriplet>& cells) {
    for (int i = 0; i < chainSize; ++i)
        scales[static_cast<std::size_t>(i)] =
            static_cast<std::size_t>(i) < kinds.size() ? kinds[static_cast<std::size_t>(i)] : ScaleKind::NONE;
    next = 0;
    // Takes back the step that generating added, without going below 0.
    generationCount = std::max(generationCount - 1, 0);
    if (static_cast<int>(cells.size()) != chainSize || static_cast<int>(lastRestorationHexagons.size()) != chainSize) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "Failed restore: Chain size mismatch. [chainSize==%d][playChainHexagons.size==%d]",
                      chainSize, static_cast<int>(cells.size()));
        gdx::Log::info("PlayChain", buf);
        return;
    }
    for (int i = 0; i < chainSize; ++i) lastRestorationHexagons[static_cast<std::size_t>(i)] = cells[static_cast<std::size_t>(i)];
    notifyView(Operation::RESTORE);
}

}  // namespace glimmerfolds::boards
