// The save dialog: Qt's file dialog that takes a name only in a folder that exists.
#include "forms/save_file_dialog.h"

#include <QFileInfo>
#include <QMessageBox>

namespace kolva {

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& title, const QString& startPath)
    : QFileDialog(parent, title, startPath) {
  // The check below lives in this dialog; a desktop's own dialog would bypass it.
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
}

void SaveFileDialog::accept() {
  const QStringList files = selectedFiles();
  if (!files.isEmpty()) {
    const QFileInfo chosen(files.first());
    const QString folder = chosen.absolutePath();
    if (!chosen.isDir() && !QFileInfo(folder).isDir()) {
      // The words of Qt's own dialog, so the translations carry them.
      QMessageBox::warning(this, windowTitle(),
                           QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct "
                                           "directory name was given.")
                               .arg(folder));
      return;
    }
  }
  QFileDialog::accept();
}

}  // namespace kolva
