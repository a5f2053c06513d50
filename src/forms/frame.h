// A frame: a captioned box whose controls are placed relative to its top left corner.
#pragma once

#include <QGroupBox>

namespace kolva {

class Frame : public QGroupBox {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr) : QGroupBox(parent) {}
  void setCaption(const QString& s) { setTitle(s); }
  void setCaption(const std::string& s) { setTitle(QString::fromStdString(s)); }
};

}  // namespace kolva
