// The About window F3.
#include "window/f3_about.h"

namespace kolva {

std::string VersionLabel(int major, int minor, int revision) {
  std::string s = "V" + std::to_string(major) + "." + std::to_string(minor);
  if (revision != 0) s += "." + std::to_string(revision);
  return s;
}

}  // namespace kolva
