// Windows of a fixed size under the window manager: no maximize, no resize.
#include <QRegularExpression>

#include "display/f9_standings.h"
#include "print/f10_print_dialog.h"
#include "window/f11_barbarians.h"
#include "window/f20_new_game.h"
#include "window/f2_text_viewer.h"
#include "window/f3_about.h"
#include "window/f4_action_menu.h"
#include "window/f5_player_data.h"
#include "window/f6_game_info.h"
#include "window/f7_dice_entry.h"
#include "window/f8_settings.h"
#include "window/frm_pg.h"
#include "wm_program.h"

namespace kolva {
namespace {

using FixedWindows = WmProgram;

// Picks the "<which> size: W by H" line out of what xprop prints for the window. Without such a
// line it returns a default QSize, which is -1 by -1 and equals no real window's size, so a
// missing hint fails the comparison in the test.
QSize sizeHint(QWidget& w, const QString& which) {
  const QString hints = xprop(&w, "WM_NORMAL_HINTS");
  const QRegularExpression re(which + QStringLiteral(" size: (\\d+) by (\\d+)"));
  const auto m = re.match(hints);
  return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// The functions and decorations words of the window's Motif hints; 0 where it has none.
std::pair<unsigned, unsigned> motifHints(QWidget& w) {
  // xprop prints the words after "=", flags first: "= 0x3, 0x2e, 0x0" gives 0x2e as functions and
  // 0x0 as decorations. A window without the property has no "=" in its output, so the list holds
  // one empty string.
  const QStringList words = xprop(&w, "_MOTIF_WM_HINTS").section('=', 1).split(',');
  if (words.size() < 3) return {0, 0};
  return {words[1].trimmed().toUInt(nullptr, 16), words[2].trimmed().toUInt(nullptr, 16)};
}
constexpr unsigned MotifMaximizeFunction = 0x10;
constexpr unsigned MotifMaximizeDecoration = 0x40;

TEST_F(FixedWindows, OfferNoMaximizeAndKeepTheirSize) {
  Program& pr = program();
  QWidget* windows[] = {&f1(), pr.f2, pr.f3,  pr.f4,  pr.f5,  pr.f6, pr.f7,
                        pr.f8, pr.f9, pr.f10, pr.f11, pr.f20, pr.pg};
  for (QWidget* w : windows) w->show();
  for (QWidget* w : windows) {
    SCOPED_TRACE(w->objectName().toStdString());
    ASSERT_TRUE(framed(*w));
    const QString allowed = xprop(w, "_NET_WM_ALLOWED_ACTIONS");
    // Checked first because an empty or absent property would pass the three checks below without
    // proving anything.
    ASSERT_TRUE(allowed.contains("_NET_WM_ACTION_CLOSE")) << allowed.toStdString();
    for (const char* action :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
      EXPECT_FALSE(allowed.contains(action)) << action;
    // Equal minimum and maximum sizes tell the window manager that the window cannot be resized.
    EXPECT_EQ(sizeHint(*w, "program specified minimum"), w->size());
    EXPECT_EQ(sizeHint(*w, "program specified maximum"), w->size());
    // Window managers that go by these hints rather than by the size draw no maximize button.
    const auto [functions, decorations] = motifHints(*w);
    EXPECT_EQ(functions & MotifMaximizeFunction, 0u);
    EXPECT_EQ(decorations & MotifMaximizeDecoration, 0u);
  }

  std::vector<QSize> before;
  for (QWidget* w : windows) {
    before.push_back(w->size());
    // Asks the window manager directly for the maximized state, which needs no button on the
    // frame.
    runTool("wmctrl", {"-i", "-r", windowId(*w), "-b", "add,maximized_vert,maximized_horz"});
  }
  // One wait serves all the requests; before[i] belongs to windows[i].
  settle();
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(windows[i]->objectName().toStdString());
    EXPECT_EQ(windows[i]->size(), before[i]);
    EXPECT_FALSE(windows[i]->isMaximized());
  }
}

}  // namespace
}  // namespace kolva
