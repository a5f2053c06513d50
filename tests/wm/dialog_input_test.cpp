// Real keys and clicks in the action menu and the print dialog, through the X server.
#include <QAbstractItemView>
#include <QLineEdit>

#include "print/f10_print_dialog.h"
#include "window/f4_action_menu.h"
#include "wm_program.h"

namespace kolva {
namespace {

using ActionMenuKeys = WmProgram;

TEST_F(ActionMenuKeys, EnterClosesTheMenuWithoutAnAction) {
  F4& f4 = *program().f4;
  auto openForPlayer1 = [&] {
    pressKeys({"F1"});
    return eventually([&] { return isActive(f4); });
  };
  // Enter when the menu has just opened, and after a button has been clicked in it, when that
  // button keeps the focus at the next opening.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(openForPlayer1());
    const auto before = s().Players;
    pressKeys({"Return"});
    EXPECT_TRUE(eventually([&] { return !f4.isVisible() && isActive(f1()); }));
    settle();
    EXPECT_TRUE(s().Players == before) << "a player record changed";
    EXPECT_TRUE(f1().formEnabled());
    if (opening == 0) {
      ASSERT_TRUE(openForPlayer1());
      clickAt(*f4.cmdSP[1], f4.cmdSP[1]->rect().center());
      ASSERT_TRUE(eventually([&] { return !f4.isVisible(); }));
      ASSERT_EQ(s().Players[1].Settlements, before[1].Settlements + 1) << "the click acts";
      ASSERT_TRUE(eventually([&] { return isActive(f1()); }));
    }
  }
}

struct PrinterBox : WmProgram {
  F10& f10 = *program().f10;
  FakePrinters& printers = p.platform.printerList;
  void SetUp() override {
    WmProgram::SetUp();
    printers.installed = {"Laser A", "Tinte B"};
    printers.defaultPrinter = 1;
  }
  void open() {
    pressKeys({"ctrl+p"});
    ASSERT_TRUE(eventually([&] { return isActive(f10); }));
  }
  void print() {
    clickAt(*f10.cmdPrintnow, f10.cmdPrintnow->rect().center());
    ASSERT_TRUE(eventually([&] { return !f10.isVisible(); }));
  }
};

TEST_F(PrinterBox, TypedNameAndFocusChangeLeaveTheFirstPrinter) {
  open();
  QLineEdit* edit = f10.comDruckerListe->lineEdit();
  clickAt(*edit, edit->rect().center());
  ASSERT_TRUE(eventually([&] { return edit->hasFocus(); }));
  pressKeys({"ctrl+a", "BackSpace"});
  xdotool({"type", "--delay", "20", "Tinte B"});
  ASSERT_TRUE(eventually([&] { return f10.comDruckerListe->text() == "Tinte B"; }));
  pressKeys({"Tab"});
  ASSERT_TRUE(eventually([&] { return !edit->hasFocus(); }));
  EXPECT_EQ(s().PrinterIndex, 0);
  print();
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0]->printer, 0) << "only a choice from the list picks a printer";
}

TEST_F(PrinterBox, DropDownOpenedAndClosedChoosesNothing) {
  open();
  // The box shows the default printer's name, the second entry.
  ASSERT_EQ(f10.comDruckerListe->text(), "Tinte B");
  QLineEdit* edit = f10.comDruckerListe->lineEdit();
  clickAt(*edit, edit->rect().center());
  ASSERT_TRUE(eventually([&] { return edit->hasFocus(); }));
  pressKeys({"alt+Down"});
  ASSERT_TRUE(eventually([&] { return f10.comDruckerListe->view()->isVisible(); }));
  pressKeys({"Escape"});
  ASSERT_TRUE(eventually([&] { return !f10.comDruckerListe->view()->isVisible(); }));
  pressKeys({"Tab"});
  settle();
  EXPECT_EQ(s().PrinterIndex, 0);
  print();
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0]->printer, 0);
}

}  // namespace
}  // namespace kolva
