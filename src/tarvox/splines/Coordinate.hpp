#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace tarvox::splines {

// A double-precision coordinate; z is not a number unless given.
class Coordinate {
public:
    static constexpr double NULL_ORDINATE = std::numeric_limits<double>::quiet_NaN();

    double x = 0.0;
    double y = 0.0;
    double z = NULL_ORDINATE;

    // Compares by x, y and, with three dimensions, z (a NaN sorts before every number; two NaNs are equal).
    class DimensionalComparator {
    public:
        // Fails with std::invalid_argument "only 2 or 3 dimensions may be specified" for other counts.
        explicit DimensionalComparator(int dimensions = 2);
        int compare(const Coordinate& a, const Coordinate& b) const;
        static int compare(double a, double b);

    private:
        int dimensionsToTest = 2;
    };

    Coordinate() : Coordinate(0.0, 0.0, NULL_ORDINATE) {}
    Coordinate(double cx, double cy) : Coordinate(cx, cy, NULL_ORDINATE) {}
    Coordinate(double cx, double cy, double cz) : x(cx), y(cy), z(cz) {}
    Coordinate(const Coordinate& other) = default;
    Coordinate& operator=(const Coordinate&) = default;
    virtual ~Coordinate() = default;

    // By x, then y: -1, 0 or 1.
    int compareTo(const Coordinate& other) const;
    double distance(const Coordinate& other) const;
    bool equals(const Coordinate& other) const { return equals2D(other); }
    bool equals2D(const Coordinate& other) const { return x == other.x && y == other.y; }
    // x, y and z equal (two NaN z count as equal).
    bool equals3D(const Coordinate& other) const;
    std::size_t hashCode() const;
    static std::size_t hashCode(double value);
    void setCoordinate(const Coordinate& other);
    // "(" x ", " y ", " z ")".
    std::string toString() const;
};

}  // namespace tarvox::splines
