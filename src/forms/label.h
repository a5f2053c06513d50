// A label: a caption at a fixed place that takes no focus; its text is never read as markup.
#pragma once

#include <QLabel>

namespace kolva {

class Label : public QLabel {
  Q_OBJECT
 public:
  // Names, titles and language texts reach labels; Qt's automatic format would read a text
  // that looks like markup as rich text and load any picture it names.
  explicit Label(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
  void setCaption(const QString& s) { setText(s); }
  void setCaption(const std::string& s) { setText(QString::fromStdString(s)); }
};

}  // namespace kolva
