// Deterministic value noise, so every run of the generator draws the same pictures.
#include "noise.h"

#include <cmath>

namespace kolva {

namespace {
// Hashes whole-number lattice points to fixed values and blends them into smooth noise, which fbm
// and ridged layer at finer and finer scales. The seed is the only state, so equal arguments give
// equal results.
double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
}  // namespace

double Noise::lattice(int x, int y) const {
  // The arithmetic is unsigned and wraps, so negative coordinates hash as well as positive ones.
  std::uint32_t h = m_seed * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double Noise::value(double x, double y) const {
  // floor rather than a cast keeps negative cells right: -0.25 lies in cell -1 at 0.75, not in
  // cell 0.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const double tx = smooth(x - fx);
  const double ty = smooth(y - fy);
  const double a = lattice(ix, iy);
  const double b = lattice(ix + 1, iy);
  const double c = lattice(ix, iy + 1);
  const double d = lattice(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Noise::fbm(double x, double y, int octaves) const {
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  for (int i = 0; i < octaves; ++i) {
    // The offset keeps the octaves from sharing lattice points at the origin.
    sum += weight * value(x + i * 17.31, y - i * 9.73);
    total += weight;
    weight *= 0.5;
    x *= 2.03;
    y *= 2.03;
  }
  // Dividing by the weights used keeps the result in 0..1; three octaves weigh 0.875. At least one
  // octave is needed, or this is 0 / 0.
  return sum / total;
}

double Noise::ridged(double x, double y, int octaves) const {
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  for (int i = 0; i < octaves; ++i) {
    // A value of 0.5 gives the crest, 1; 0.75 gives 0.5, which squaring lowers to 0.25.
    const double n = 1.0 - std::fabs(2.0 * value(x + i * 11.7, y + i * 5.3) - 1.0);
    sum += weight * n * n;
    total += weight;
    weight *= 0.5;
    x *= 2.01;
    y *= 2.01;
  }
  return sum / total;
}

}  // namespace kolva
