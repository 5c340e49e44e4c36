#pragma once

namespace tabrix {

// The program's one uniform generator.
class Rng {
public:
    virtual ~Rng() = default;
    // A value in [0, 1).
    virtual double next() = 0;
    virtual void reseed(unsigned long long seed) = 0;
};

} // namespace tabrix
