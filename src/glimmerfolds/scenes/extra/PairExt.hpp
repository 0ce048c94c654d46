#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace glimmerfolds::scenes::extra {

// A comparable pair of two values, each of which may be empty. Empty sorts before any value and
// two empty values are equal; the first values decide, then the second.
template <class A, class B>
class PairExt {
public:
    static PairExt of(std::optional<A> first, std::optional<B> second) {
        return PairExt(std::move(first), std::move(second));
    }

    const std::optional<A> first;
    const std::optional<B> second;

    // Negative, zero or positive, as the first value and then the second order the pairs.
    int compareTo(const PairExt& other) const {
        const int c = compare(first, other.first);
        return c != 0 ? c : compare(second, other.second);
    }
    bool equals(const PairExt& other) const { return equal(first, other.first) && equal(second, other.second); }
    bool operator==(const PairExt& other) const { return equals(other); }
    bool operator<(const PairExt& other) const { return compareTo(other) < 0; }
    std::size_t hashCode() const { return 31 * hashcode(first) + hashcode(second); }
    std::string toString() const {
        std::ostringstream out;
        out << "(" << text(first) << ", " << text(second) << ")";
        return out.str();
    }

    template <class T>
    static int compare(const std::optional<T>& a, const std::optional<T>& b) {
        if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
        if (*a < *b) return -1;
        return *b < *a ? 1 : 0;
    }
    template <class T>
    static bool equal(const std::optional<T>& a, const std::optional<T>& b) {
        if (!a || !b) return !a && !b;
        return *a == *b;
    }
    template <class T>
    static std::size_t hashcode(const std::optional<T>& o) {
        return o ? std::hash<T>{}(*o) : 0;
    }

private:
    PairExt(std::optional<A> a, std::optional<B> b) : first(std::move(a)), second(std::move(b)) {}

    template <class T>
    static std::string text(const std::optional<T>& o) {
        if (!o) return "null";
        std::ostringstream out;
        out << *o;
        return out.str();
    }
};

}  // namespace glimmerfolds::scenes::extra
