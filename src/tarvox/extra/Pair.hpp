#pragma once

#include <utility>

namespace tarvox::extra {

// A mutable pair. Values are held by value; sameValues compares them with ==, which for
// pointer element types is the identity the original relied on.
template <typename A, typename B>
class Pair {
public:
    A first{};
    B second{};

    Pair() = default;
    Pair(A f, B s) : first(std::move(f)), second(std::move(s)) {}
    virtual ~Pair() = default;

    virtual void copyValues(const Pair& other) {
        first = other.first;
        second = other.second;
    }
    virtual const A& getFirst() const { return first; }
    virtual const B& getSecond() const { return second; }
    virtual bool sameValues(const Pair& other) const { return first == other.first && second == other.second; }
    virtual void set(A f, B s) {
        first = std::move(f);
        second = std::move(s);
    }
    virtual void setFirst(A f) { first = std::move(f); }
    virtual void setSecond(B s) { second = std::move(s); }
};

}  // namespace tarvox::extra
