// F3, the About window.
#include "window/f3_about.h"

#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

std::string VersionLabel(int major, int minor, int revision) {
  std::string s = "V" + std::to_string(major) + "." + std::to_string(minor);
  if (revision != 0) s += "." + std::to_string(revision);
  return s;
}

F3::F3(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("F3");
}

}  // namespace kolva
