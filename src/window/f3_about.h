// The About window F3: name, version, logo, the credits ticker and the way to the readme.
#pragma once

#include <string>

namespace kolva {

// "V" major "." minor, and "." revision unless the revision is 0.
std::string VersionLabel(int major, int minor, int revision);

}  // namespace kolva
