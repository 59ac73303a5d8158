#pragma once

#include <array>

namespace modeltest {

using Point3 = std::array<double, 3>;

// An axis-aligned box in the game's axes (metres, +y up, +z forward).
struct GameBox {
    Point3 min{1e30, 1e30, 1e30};
    Point3 max{-1e30, -1e30, -1e30};

    void Add(const Point3& p) {
        for (int i = 0; i < 3; ++i) {
            min[i] = p[i] < min[i] ? p[i] : min[i];
            max[i] = p[i] > max[i] ? p[i] : max[i];
        }
    }
    void AddBox(const GameBox& other) {
        if (other.Empty()) return;
        Add(other.min);
        Add(other.max);
    }
    bool Empty() const { return min[0] > max[0]; }
    double Size(int axis) const { return max[axis] - min[axis]; }
};

}  // namespace modeltest
