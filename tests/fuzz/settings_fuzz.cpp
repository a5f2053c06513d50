// Fuzzes the settings reader: any file must read or stop cleanly, and the file the quit writes
// from what was read must read back without an error to the same file, text lines included.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "record/settings_file.h"

using kolva::fuzz::Check;
using kolva::fuzz::FileOf;
using kolva::fuzz::Joined;

namespace {

// The dialog's check boxes, ticked as at start-up; setting one runs no handler here.
class Boxes : public kolva::SettingsBoxes {
 public:
  void SetBox(kolva::SettingsBox box, int value) override {
    m_values[static_cast<std::size_t>(box)] = value;
  }
  kolva::SettingsBoxValues values() const {
    return {value(kolva::SettingsBox::ShowGameTime), value(kolva::SettingsBox::ShowPlayerTime),
            value(kolva::SettingsBox::RedGreen)};
  }

 private:
  int value(kolva::SettingsBox box) const { return m_values[static_cast<std::size_t>(box)]; }
  std::array<int, 7> m_values{1, 1, 1, 1, 1, 1, 1};
};

// The start-up state a settings file is read into.
kolva::GameState startUp() {
  kolva::GameState s;
  s.EventHotkeys = {0, 'P', 'H', 'W', 'B'};
  s.LanguageNames[0] = "Select";
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kolva::GameState first = startUp();
  Boxes firstBoxes;
  kolva::ReadSettingsFile(FileOf(bytes), first, firstBoxes);

  const auto lines = kolva::SettingsLines(first, firstBoxes.values());
  Check(lines.size() == 39);
  const std::string written = Joined(lines);
  kolva::GameState second = startUp();
  Boxes secondBoxes;
  Check(kolva::ReadSettingsFile(FileOf(written), second, secondBoxes));
  Check(Joined(kolva::SettingsLines(second, secondBoxes.values())) == written);
  return 0;
}
