// Real keys and clicks in the action menu and the print dialog, through the X server.
#include <QAbstractItemView>
#include <QLineEdit>

#include "print/f10_print_dialog.h"
#include "window/f4_action_menu.h"
#include "window/f8_settings.h"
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

// Typed into a box's text field and then Enter, through the X server: the box hands the key to
// its text field past any filter there, and the toolkit would take the entry that matches the
// text (in any letter case) as chosen.
void typeIntoBox(ComboBox& box, const QString& text) {
  QLineEdit* edit = box.lineEdit();
  clickAt(*edit, edit->rect().center());
  ASSERT_TRUE(eventually([&] { return edit->hasFocus(); }));
  pressKeys({"ctrl+a", "BackSpace"});
  xdotool({"type", "--delay", "20", text});
  ASSERT_TRUE(eventually([&] { return box.text() == text; }));
}

TEST_F(PrinterBox, EnterAfterATypedNameChoosesNothing) {
  open();
  typeIntoBox(*f10.comDruckerListe, "Tinte B");
  pressKeys({"Return"});
  settle();
  EXPECT_TRUE(isActive(f10)) << "Enter closed the dialog";
  EXPECT_EQ(f10.comDruckerListe->text(), "Tinte B");
  EXPECT_EQ(s().PrinterIndex, 0);
  print();
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0]->printer, 0) << "only a choice from the list picks a printer";
}

// The settings dialog's lists: Enter adds nothing to what typing did. A text that matches an
// entry only in another letter case loads no set; an entry's exact text has loaded its set
// while it was typed; the dialog stays open either way.
TEST_F(WmProgram, EnterInTheSettingsListsDoesNothingMore) {
  F8& f8 = *program().f8;
  pressKeys({"F8"});
  ASSERT_TRUE(eventually([&] { return isActive(f8); }));
  ASSERT_TRUE(f8.cmbHG->isEnabled());
  ASSERT_EQ(s().BackgroundSet, 3);
  const QString other = f8.cmbHG->entry(0).toLower();
  ASSERT_NE(other, f8.cmbHG->entry(0));
  typeIntoBox(*f8.cmbHG, other);
  pressKeys({"Return"});
  settle();
  EXPECT_EQ(f8.cmbHG->text(), other);
  EXPECT_EQ(s().BackgroundSet, 3);
  typeIntoBox(*f8.cmbHG, f8.cmbHG->entry(1));
  EXPECT_EQ(s().BackgroundSet, 2);
  pressKeys({"Return"});
  settle();
  EXPECT_EQ(f8.cmbHG->text(), f8.cmbHG->entry(1));
  EXPECT_EQ(s().BackgroundSet, 2);
  EXPECT_TRUE(isActive(f8));

  typeIntoBox(*f8.comSelectLang, "deutsch");
  pressKeys({"Return"});
  settle();
  EXPECT_EQ(f8.comSelectLang->text(), "deutsch");
  EXPECT_TRUE(isActive(f8));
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
