#pragma once

namespace glimmerfolds::boards {

// Closed plays and chains found on one board.
class Stats {
public:
    int playCount = 0;
    int chainCount = 0;

    Stats() = default;
    void copy(const Stats& other) { playCount = other.playCount; chainCount = other.chainCount; }
    static Stats createCopy(const Stats& other) { Stats s; s.copy(other); return s; }
    void reset() { playCount = 0; chainCount = 0; }
    void restore(const Stats& other) { copy(other); }
};

}  // namespace glimmerfolds::boards
