#pragma once

#include <vector>

#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/ScaleTriplet.hpp"
#include "glimmerfolds/modelview/ObjectModel.hpp"

namespace glimmerfolds::boards {

class Hexagon;

// The kinds offered for the current play and which of them comes next. Every notification has
// an empty payload; views read the getters when told.
class PlayChain : public modelview::ObjectModel {
public:
    enum class Operation { PLAY, CANCEL, CANCEL_ALL, GENERATE, GENERATE_FIXED, RESTORE, FLY_BACK_SFX };
    // What a view of the chain implements.
    using View = modelview::ObjectView<Operation>;

    // Size is min(chainSize, kinds); a first chain is generated at once.
    PlayChain(int chainSize, std::vector<ScaleKind> kinds);
    // The chain of size 0 with no kinds.
    static PlayChain& NONE();

    virtual void cancel();
    virtual void cancelAll();
    virtual void flyBackSFX(Hexagon* cell, int index, int count);
    virtual void generate();
    // Installs the first chainSize kinds of the list (missing entries read NONE).
    virtual void generateFixed(const std::vector<ScaleKind>& kinds);
    int getChainSize() const { return chainSize; }
    int getGenerationCount() const { return generationCount; }
    const std::vector<ScaleTriplet>& getLastRestorationHexagons() const { return lastRestorationHexagons; }
    int getNext() const { return next; }
    const std::vector<ScaleKind>& getScales() const { return scales; }
    const std::vector<ScaleKind>& getAvailableScaleKinds() const { return availableScaleKinds; }
    ScaleKind getNextScaleKind() const;
    ScaleKind getOffsetScaleKind(int i) const;
    bool inFirstPlay() const { return next == 0; }
    bool isPlayCompleted() const { return next >= chainSize; }
    virtual void play();
    virtual void restore(const std::vector<ScaleKind>& kinds, const std::vector<ScaleTriplet>& cells);
    void setGenerateFixedMode(bool flag) { generateFixedMode = flag; }
    bool isGenerateFixedMode() const { return generateFixedMode; }
    Hexagon* getLastFlyBackSFX() const { return lastFlyBackSFX; }
    int getLastFlyBackSFXindex() const { return lastFlyBackSFXindex; }
    int getLastFlyBackSFXcount() const { return lastFlyBackSFXcount; }

private:
    void gotoNextScale() { if (next < chainSize) ++next; }
    void gotoPreviousScale() { if (next > 0) --next; }

    int chainSize;
    std::vector<ScaleKind> availableScaleKinds;
    std::vector<ScaleKind> scales;
    int next = 0;
    int generationCount = 0;
    std::vector<ScaleTriplet> lastRestorationHexagons;
    bool generateFixedMode = false;
    Hexagon* lastFlyBackSFX = nullptr;
    int lastFlyBackSFXindex = 0;
    int lastFlyBackSFXcount = 0;
};

}  // namespace glimmerfolds::boards
