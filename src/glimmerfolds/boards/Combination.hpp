#pragma once

#include <string>
#include <vector>

namespace glimmerfolds::boards {

class Hexagon;

// The minimum number of touching scales of one kind that forms a chain.
class Combination {
public:
    int length = 0;

    Combination() = default;
    explicit Combination(int l) : length(l) {}
    static const Combination& _3() { static const Combination c(3); return c; }
    static const Combination& _4() { static const Combination c(4); return c; }

    bool isValid(const std::vector<Hexagon*>& chain) const { return static_cast<int>(chain.size()) >= length; }
    std::string toString() const { return std::to_string(length); }
    bool operator==(const Combination&) const = default;
};

}  // namespace glimmerfolds::boards
