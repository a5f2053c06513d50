// Deterministic value noise, so every run of the generator draws the same pictures.
#pragma once

#include <cstdint>

namespace kolva {

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : m_seed(seed) {}

  // A hash of the lattice point in 0..1.
  double lattice(int x, int y) const;
  // Smoothly interpolated noise in 0..1.
  double value(double x, double y) const;
  // Sum of octaves, each twice as fine and half as strong; result in 0..1.
  double fbm(double x, double y, int octaves) const;
  // Ridged octaves: sharp crests where the noise crosses its middle, for waves and veins.
  double ridged(double x, double y, int octaves) const;

 private:
  std::uint32_t m_seed;
};

}  // namespace kolva
