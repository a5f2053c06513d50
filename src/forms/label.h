// A label: a caption at a fixed place that takes no focus.
#pragma once

#include <QLabel>

namespace kolva {

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr) : QLabel(parent) {}
  void setCaption(const QString& s) { setText(s); }
  void setCaption(const std::string& s) { setText(QString::fromStdString(s)); }
};

}  // namespace kolva
