// The real platform: Qt message boxes, file dialogs, printers and system services.
#pragma once

#include <QFileDialog>
#include <QString>
#include <memory>
#include <random>

#include "forms/platform.h"

namespace kolva {

class QtMessageBoxes : public MessageBoxes {
 public:
  MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                 MsgIcon icon) override;
};

class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> open(const FileDialogRequest& r) override;
  std::optional<std::string> save(const FileDialogRequest& r) override;
};

class QtPrinters : public Printers {
 public:
  std::vector<std::string> names() override;
  int defaultIndex() override;
  std::unique_ptr<PrintJob> start(int index, const std::string& documentName) override;
};

class QtServices : public Services {
 public:
  QtServices();
  std::string today() override;
  double random() override;
  void seedRandomFromClock() override;
  std::string programFolder() override;
  std::string decimalSeparator() override;
  void endProgram() override;

 private:
  std::mt19937 m_random;
};

class QtPlatform : public Platform {
 public:
  MessageBoxes& messageBoxes() override { return m_boxes; }
  FileDialogs& fileDialogs() override { return m_files; }
  Printers& printers() override { return m_printers; }
  Services& services() override { return m_services; }

 private:
  QtMessageBoxes m_boxes;
  QtFileDialogs m_files;
  QtPrinters m_printers;
  QtServices m_services;
};

// "name|pattern|name|pattern" as Qt's filter list ("name (pattern);;..."). Each name keeps its
// own words; the bracket added after it is the pattern list, which the dialog does not show.
QString toQtFilter(const std::string& filter);

// The Qt file dialog of a request, as the load and save commands show it.
std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& r,
                                            QFileDialog::AcceptMode mode,
                                            QWidget* parent = nullptr);

}  // namespace kolva
