// The save dialog: Qt's file dialog that takes a name only in a folder that exists.
#pragma once

#include <QFileDialog>

namespace kolva {

class SaveFileDialog : public QFileDialog {
  Q_OBJECT
 public:
  // Asks before replacing a file and adds no extension to a typed name.
  SaveFileDialog(QWidget* parent, const QString& title, const QString& startPath);

 public slots:
  // A name in a folder that does not exist is refused with the toolkit's own message, and the
  // dialog stays open; Qt's dialog would take it, and the save would then fail.
  void accept() override;
};

}  // namespace kolva
