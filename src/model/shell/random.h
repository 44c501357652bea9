// The program's one pseudo-random generator; seeded once at start, fixed in tests.
#pragma once

#include <cstdint>
#include <random>

namespace tamarel {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // A uniform integer in 0..n-1; 0 when n is 0 or less.
    int Below(int n) {
        if (n <= 0) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace tamarel
