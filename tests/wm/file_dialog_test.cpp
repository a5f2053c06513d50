// The toolkit's own file dialog under the window manager: what its side bar shows on hover.
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>

#include "forms/qt_platform.h"
#include "wm_program.h"

namespace kolva {
namespace {

QLabel* shownToolTip() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "qtooltip_label" && top->isVisible())
      return qobject_cast<QLabel*>(top);
  return nullptr;
}

// A folder whose path holds a picture tag: the toolkit keeps side-bar entries in the user's own
// settings, so such an entry comes back in every later dialog, and its tooltip is the path.
TEST_F(WmProgram, FileDialogSideBarShowsAFolderPathAsText) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  ASSERT_FALSE(config.startsWith(QDir::homePath() + "/.config")) << "not a private config folder";
  QTemporaryDir dir;
  const QString probe = dir.filePath("probe.png");
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(probe));
  const QString folder = dir.path() + "/<img src=\"" + probe + "\">";
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    QSettings qt(QSettings::UserScope, "QtProject");
    ASSERT_TRUE(qt.fileName().startsWith(config)) << qt.fileName().toStdString();
    // As the dialog writes it; without its width the dialog takes none of its side bar.
    qt.setValue("FileDialog/shortcuts", QStringList{QUrl::fromLocalFile(folder).toString()});
    qt.setValue("FileDialog/sidebarWidth", 120);
  }
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, probe.toLocal8Bit().constData(), IN_OPEN), 0);

  const auto dialog = makeFileDialog({"Öffnen", "Alle|*.*", dir.path().toStdString(), ""},
                                     QFileDialog::AcceptOpen, &f1());
  dialog->show();
  ASSERT_TRUE(framed(*dialog));
  ASSERT_TRUE(eventually([&] { return isActive(*dialog); }));
  auto* sidebar = dialog->findChild<QListView*>("sidebar");
  ASSERT_NE(sidebar, nullptr);
  QModelIndex entry;
  for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
    const QModelIndex i = sidebar->model()->index(row, 0);
    if (i.data(Qt::ToolTipRole).toString() == folder) entry = i;
  }
  ASSERT_TRUE(entry.isValid()) << "the side bar does not list the folder";

  pointTo(*sidebar->viewport(), sidebar->visualRect(entry).center());
  QLabel* tip = nullptr;
  EXPECT_TRUE(eventually([&] { return (tip = shownToolTip()) != nullptr; }));
  if (tip) {
    EXPECT_EQ(tip->text(), folder);
    EXPECT_EQ(tip->textFormat(), Qt::PlainText);
  }
  char events[4096];
  EXPECT_LE(read(watch, events, sizeof events), 0) << "the picture named in the path was read";
  close(watch);
  QToolTip::hideText();
}

}  // namespace
}  // namespace kolva
