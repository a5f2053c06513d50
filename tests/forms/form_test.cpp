// Dialogs over the main window: enable switch, key preview, Enter and Esc, frame close, modal.
#include "forms/form.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "forms/command_button.h"
#include "forms/main_form.h"
#include "forms/text_box.h"
#include "forms/twips.h"

namespace kolva {
namespace {

using Keys = std::vector<std::pair<int, int>>;

// Builds a main window with a button, a menu and a tool bar, and small dialogs over it, then sends
// keys, clicks and close requests and checks who received them. The overridden Form_ methods
// record the key code and modifier mask of each call, and the click handlers count presses. The
// tests share one central rule: the main window is disabled while a dialog takes the input, and it
// must be enabled again before it accepts keys or closes.
class TestMain : public MainForm {
 public:
  TestMain() {
    setCentralWidget(new QWidget);
    auto* button = new QPushButton("x", centralWidget());
    button->setObjectName("mainButton");
    menuBar()->addMenu("&Spiel");
    addToolBar("tools");
    setClientSizeTwips(3000, 1500);
  }
  void Form_KeyUp(int k, int s) override { ups.emplace_back(k, s); }
  void Form_Unload() override { ++unloads; }
  Keys ups;
  int unloads = 0;
};

class TestForm : public Form {
 public:
  // Sizes are in twips, 15 to the pixel here, so the client area is 200 by 100 pixels and the box
  // stands at (10, 10) with 100 by 20. The controls do not overlap, which the clicks by position
  // need. As children of the form they are deleted with it.
  explicit TestForm(MainForm& main) : Form(main, 3000, 1500) {
    box = new TextBox(this);
    placeTwips(box, 150, 150, 1500, 300);
    ok = new CommandButton(this);
    ok->setText("OK");
    placeTwips(ok, 150, 750, 1200, 375);
    ok->onClick = [this] { ++okClicks; };
    cancel = new CommandButton(this);
    cancel->setText("Cancel");
    placeTwips(cancel, 1500, 750, 1200, 375);
    cancel->onClick = [this] { ++cancelClicks; };
  }
  void Form_KeyDown(int k, int s) override { downs.emplace_back(k, s); }
  void Form_KeyUp(int k, int s) override { ups.emplace_back(k, s); }
  TextBox* box;
  CommandButton* ok;
  CommandButton* cancel;
  int okClicks = 0, cancelClicks = 0;
  Keys downs, ups;
};

TEST(Form, ClientSizeAndPlaceInTwips) {
  TestMain main;
  TestForm form(main);
  EXPECT_EQ(form.size(), QSize(200, 100));
  // The size set for the main window is that of its central widget; menu and tool bar come on top.
  EXPECT_EQ(main.centralWidget()->size(), QSize(200, 100));
  // A window of its own although it has the main window as parent.
  EXPECT_TRUE(form.isWindow());
  EXPECT_EQ(form.parentWidget(), &main);
  form.setLeftTopTwips(1500, 750);
  EXPECT_EQ(form.pos(), QPoint(100, 50));
}

TEST(Form, DialogTakesKeysAndClicksWhileTheMainWindowIsDisabled) {
  TestMain main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  TestForm form(main);
  form.setKeyPreview(true);
  form.show();
  main.setFormEnabled(false);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // The dialog is a child of the window just disabled, but must stay enabled itself. The three
  // checks after it cover the parts of the main window that take input.
  EXPECT_TRUE(form.isEnabled());
  EXPECT_FALSE(main.centralWidget()->isEnabled());
  EXPECT_FALSE(main.menuBar()->isEnabled());
  EXPECT_FALSE(main.findChild<QToolBar*>()->isEnabled());

  form.box->setFocus();
  // Through the platform's window path, as real input comes.
  QTest::keyClick(form.windowHandle(), Qt::Key_A);
  EXPECT_EQ(form.box->text(), "a");
  EXPECT_EQ(form.ups, (Keys{{65, 0}}));
  // The event goes to the window, so the point is in form coordinates. The button is a direct
  // child, so its geometry already is.
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.ok->geometry().center());
  EXPECT_EQ(form.okClicks, 1);

  // The main window takes no key while disabled, and takes them again once enabled.
  QTest::keyRelease(&main, Qt::Key_F1);
  EXPECT_TRUE(main.ups.empty());
  main.setFormEnabled(true);
  QTest::keyRelease(&main, Qt::Key_F1);
  // One entry only: the release that came while disabled was dropped, not kept for later.
  EXPECT_EQ(main.ups, (Keys{{112, 0}}));
}

TEST(Form, KeyPreviewSeesTheKeysOfEveryControlOnce) {
  TestMain main;
  TestForm form(main);
  form.show();
  QTest::keyRelease(form.box, Qt::Key_B);
  EXPECT_TRUE(form.ups.empty()) << "without key preview a control's key is its own";
  // A key sent to the form itself is reported even without key preview.
  QTest::keyRelease(&form, Qt::Key_B);
  EXPECT_EQ(form.ups, (Keys{{66, 0}}));
  form.ups.clear();
  form.setKeyPreview(true);
  QTest::keyRelease(form.box, Qt::Key_B);
  QTest::keyRelease(form.ok, Qt::Key_3, Qt::KeypadModifier);
  // Each release must appear once. Qt passes a key event that a control ignores on to its parent,
  // so previewing it and then handling it again would give two entries.
  EXPECT_EQ(form.ups, (Keys{{66, 0}, {99, 0}}));
}

TEST(Form, AutoRepeatReleasesAreIgnored) {
  TestMain main;
  // The last argument marks the release as auto-repeat, which arrives while the key is still held.
  // Only the real release below may reach the handler.
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&main, &repeat);
  EXPECT_TRUE(main.ups.empty());
  QKeyEvent last(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, QString(), false);
  QApplication::sendEvent(&main, &last);
  EXPECT_EQ(main.ups, (Keys{{116, 0}}));
}

TEST(Form, EnterAndEscReachTheHandlersAndPressDefaultAndCancel) {
  TestMain main;
  TestForm form(main);
  form.setKeyPreview(true);
  form.setDefaultButton(form.ok);
  form.setCancelButton(form.cancel);
  form.show();
  QTest::keyClick(form.box, Qt::Key_Return);
  EXPECT_EQ(form.okClicks, 1);
  QTest::keyClick(form.box, Qt::Key_Escape);
  EXPECT_EQ(form.cancelClicks, 1);
  // The handlers get 13 and 27 even though the same keys press the buttons.
  EXPECT_EQ(form.downs, (Keys{{13, 0}, {27, 0}}));
  EXPECT_EQ(form.ups, (Keys{{13, 0}, {27, 0}}));
  // A disabled default button is not pressed.
  form.ok->setEnabled(false);
  QTest::keyClick(form.box, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form.okClicks, 1);
  // Enter on a focused button presses that one.
  form.activateWindow();
  form.cancel->setFocus();
  // Whether the button really gets the focus depends on the platform activating the window, so the
  // check is made only if it did. The default button is still disabled here, so the second cancel
  // click can only come from the focus.
  if (QApplication::focusWidget() == form.cancel) {
    QTest::keyClick(form.cancel, Qt::Key_Return);
    EXPECT_EQ(form.cancelClicks, 2);
  }
}

TEST(Form, NoDefaultButtonMeansEnterOnlyReachesTheHandlers) {
  TestMain main;
  TestForm form(main);
  form.setKeyPreview(true);
  form.show();
  QTest::keyClick(form.box, Qt::Key_Return);
  QTest::keyClick(form.box, Qt::Key_Escape);
  // The sum is 0 only if neither button was pressed, and the two releases below show that both
  // keys still arrived.
  EXPECT_EQ(form.okClicks + form.cancelClicks, 0);
  EXPECT_EQ(form.ups.size(), 2u);
  EXPECT_TRUE(form.isVisible()) << "Esc must not close a form by itself";
}

TEST(Form, FrameCloseHidesAndEnablesTheMainWindow) {
  TestMain main;
  main.show();
  TestForm form(main);
  form.show();
  main.setFormEnabled(false);
  // Takes the path of the frame's close button. It has to enable the main window again, or the
  // user would be left with a visible window that takes no input.
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(main.formEnabled());
  EXPECT_TRUE(main.centralWidget()->isEnabled());
}

TEST(MainForm, OuterSizeIsTheFrameElseTheDesignBorderAndCaption) {
  TestMain main;
  // Not shown yet: no frame.
  ASSERT_EQ(main.frameGeometry(), main.geometry());
  // Without a frame the size is estimated with 4 pixels of border on each side and a caption of
  // 23. A width of 200 pixels would give 208, or 3120 twips.
  EXPECT_EQ(main.outerWidthTwips(), toTwips(main.width() + 2 * 4));
  EXPECT_EQ(main.outerHeightTwips(), toTwips(main.height() + 23 + 2 * 4));
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  if (main.frameGeometry() == main.geometry()) GTEST_SKIP() << "the platform reports no frame";
  EXPECT_EQ(main.outerWidthTwips(), toTwips(main.frameGeometry().width()));
  EXPECT_EQ(main.outerHeightTwips(), toTwips(main.frameGeometry().height()));
}

TEST(Form, DisabledMainWindowRefusesToCloseAndPassesItsInputOn) {
  TestMain main;
  main.show();
  // Both dialogs exist from the start, but only a visible one can be the input window.
  TestForm first(main), second(main);
  first.show();
  main.setFormEnabled(false);
  EXPECT_FALSE(main.close());
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.unloads, 0);
  EXPECT_EQ(main.inputWindow(), &first);
  // A dialog that opens another and hides itself leaves the window disabled for the other.
  second.show();
  first.hide();
  EXPECT_EQ(main.inputWindow(), &second);
  main.setFormEnabled(true);
  // The second dialog is still visible; the enabled main window alone makes this null.
  EXPECT_EQ(main.inputWindow(), nullptr);
  EXPECT_TRUE(main.close());
  EXPECT_EQ(main.unloads, 1);
}

TEST(Form, ShowModalReturnsWhenTheFormIsHidden) {
  TestMain main;
  main.show();
  TestForm form(main);
  bool modalWhileShown = false;
  // Queued before showModal, because that call blocks and runs the event loop in which this fires.
  // Hiding the form is what lets the call return.
  QTimer::singleShot(0, &form, [&] {
    modalWhileShown = form.isVisible() && QApplication::activeModalWidget() == &form;
    form.box->setText(QStringLiteral("Deutsch"));
    form.hide();
  });
  form.showModal();
  EXPECT_TRUE(modalWhileShown);
  EXPECT_FALSE(form.isVisible());
  // The form is hidden, not destroyed, so the caller can read its controls afterwards.
  EXPECT_EQ(form.box->text(), "Deutsch");
  EXPECT_FALSE(form.isModal());
}

}  // namespace
}  // namespace kolva
