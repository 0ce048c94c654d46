/*
 * Orders, compares, hashes and measures points, mostly in the x-y plane. compareTo(), distance()
 * and hashCode() ignore z; equals3D() and a three-dimensional comparator take it into account.
 */
#include "tarvox/splines/Coordinate.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "gdx/core/JavaText.hpp"

namespace tarvox::splines {

Coordinate::DimensionalComparator::DimensionalComparator(int dimensions) {
    if (dimensions != 2 && dimensions != 3) throw std::invalid_argument("only 2 or 3 dimensions may be specified");
    dimensionsToTest = dimensions;
}

int Coordinate::DimensionalComparator::compare(double a, double b) {
    if (a < b) return -1;
    if (a > b) return 1;
    // Reached only when neither < nor > holds, that is for equal values or a NaN. Ranking NaN
    // lowest keeps the order total, which sorting needs.
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    if (std::isnan(b)) return 1;
    return 0;
}

int Coordinate::DimensionalComparator::compare(const Coordinate& a, const Coordinate& b) const {
    if (const int c = compare(a.x, b.x); c != 0) return c;
    if (const int c = compare(a.y, b.y); c != 0) return c;
    // With two dimensions, points that differ only in z count as equal.
    if (dimensionsToTest <= 2) return 0;
    return compare(a.z, b.z);
}

int Coordinate::compareTo(const Coordinate& other) const {
    if (x < other.x) return -1;
    if (x > other.x) return 1;
    if (y < other.y) return -1;
    if (y > other.y) return 1;
    return 0;
}

// hypot avoids the overflow or underflow that squaring very large or very small differences could
// cause.
double Coordinate::distance(const Coordinate& other) const { return std::hypot(x - other.x, y - other.y); }

bool Coordinate::equals3D(const Coordinate& other) const {
    return x == other.x && y == other.y && (z == other.z || (std::isnan(z) && std::isnan(other.z)));
}

std::size_t Coordinate::hashCode(double value) {
    // memcpy reads the bit pattern without breaking aliasing rules; the xor then folds the high
    // half into the low half.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return static_cast<std::size_t>(bits ^ (bits >> 32));
}

// z is left out because equals() ignores it too: points equal in x and y should not hash apart
// over z.
std::size_t Coordinate::hashCode() const {
    std::size_t result = 17;
    result = 37 * result + hashCode(x);
    result = 37 * result + hashCode(y);
    return result;
}

void Coordinate::setCoordinate(const Coordinate& other) {
    x = other.x;
    y = other.y;
    z = other.z;
}

std::string Coordinate::toString() const {
    return "(" + gdx::javaDoubleToString(x) + ", " + gdx::javaDoubleToString(y) + ", " + gdx::javaDoubleToString(z) +
           ")";
}

}  // namespace tarvox::splines
