#pragma once

#include <vector>

namespace glimmerfolds::boards {

class Hexagon;

// The chains of one capture: each chain in search order, and all their cells chain after chain
// (a cell may occur more than once).
class FindChainResults {
public:
    using Chain = std::vector<Hexagon*>;

    void addChain(const Chain& chain) {
        chains.push_back(chain);
        allHexagonsInChains.insert(allHexagonsInChains.end(), chain.begin(), chain.end());
    }
    void clear() { chains.clear(); allHexagonsInChains.clear(); }
    const std::vector<Chain>& getAllChains() const { return chains; }
    std::vector<Chain>& getAllChains() { return chains; }
    const std::vector<Hexagon*>& getAllHexagons() const { return allHexagonsInChains; }
    bool isEmpty() const { return chains.empty(); }

private:
    std::vector<Chain> chains;
    std::vector<Hexagon*> allHexagonsInChains;
};

}  // namespace glimmerfolds::boards
