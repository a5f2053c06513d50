// The real platform: Qt message boxes, file dialogs, printers and system services.
#include "forms/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include "forms/qt_canvas.h"
#include "forms/save_file_dialog.h"

namespace kolva {
namespace {

QWidget* dialogParent() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

constexpr int PrinterDotsPerInch = 300;

class QtPrintJob : public PrintJob {
 public:
  QtPrintJob(const QPrinterInfo& info, const std::string& documentName)
      : m_printer(info, QPrinter::HighResolution) {
    m_printer.setDocName(QString::fromStdString(documentName));
    // Qt would lay a page out at 1200 dots per inch whatever the printer; the page is drawn in
    // device pixels of a 300-dpi printer, the resolution its layout fills a sheet at.
    m_printer.setResolution(PrinterDotsPerInch);
    m_started = m_painter.begin(&m_printer);
  }
  bool started() const { return m_started; }
  Canvas& canvas() override { return m_canvas; }
  int pageWidth() const override {
    return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).width();
  }
  int pageHeight() const override {
    return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
  }
  bool end() override {
    if (!m_started) return false;
    m_started = false;
    return m_painter.end();
  }

 private:
  QPrinter m_printer;
  QPainter m_painter;
  QtCanvas m_canvas{m_painter};
  bool m_started = false;
};

}  // namespace

MsgAnswer QtMessageBoxes::show(const std::string& text, const std::string& title,
                               MsgButtons buttons, MsgIcon icon) {
  QMessageBox box(icon == MsgIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(title.empty() ? ProgramTitle : title),
                  QString::fromStdString(text), QMessageBox::NoButton, dialogParent());
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
  }
  const int answer = box.exec();
  if (buttons == MsgButtons::OK) return MsgAnswer::OK;
  return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

QString toQtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    patterns = patterns.simplified();
    // The names carry their patterns already ("Kolva-Spiele (*.kvr)"); Qt reads the last
    // bracket as the pattern list, so add it only where the name lacks it.
    const QString bracket = QStringLiteral("(%1)").arg(patterns);
    if (parts[i].trimmed().endsWith(bracket))
      out << parts[i].trimmed();
    else
      out << QStringLiteral("%1 %2").arg(parts[i], bracket);
  }
  return out.join(QStringLiteral(";;"));
}

static QString startPath(const FileDialogRequest& r) {
  QString folder = QString::fromStdString(r.initialFolder);
  QString name = QString::fromStdString(r.fileName);
  if (name.isEmpty()) return folder;
  if (folder.isEmpty()) return name;
  return QDir(folder).filePath(name);
}

std::optional<std::string> QtFileDialogs::open(const FileDialogRequest& r) {
  const QString f = QFileDialog::getOpenFileName(dialogParent(), QString::fromStdString(r.title),
                                                 startPath(r), toQtFilter(r.filter));
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::optional<std::string> QtFileDialogs::save(const FileDialogRequest& r) {
  SaveFileDialog dialog(dialogParent(), QString::fromStdString(r.title), startPath(r));
  dialog.setNameFilter(toQtFilter(r.filter));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString f = dialog.selectedFiles().first();
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::vector<std::string> QtPrinters::names() {
  std::vector<std::string> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(n.toStdString());
  return out;
}

int QtPrinters::defaultIndex() {
  const QString d = QPrinterInfo::defaultPrinterName();
  const QStringList all = QPrinterInfo::availablePrinterNames();
  return d.isEmpty() ? -1 : static_cast<int>(all.indexOf(d));
}

std::unique_ptr<PrintJob> QtPrinters::start(int index, const std::string& documentName) {
  const QStringList all = QPrinterInfo::availablePrinterNames();
  if (index < 0 || index >= all.size()) return nullptr;
  const QPrinterInfo info = QPrinterInfo::printerInfo(all[index]);
  if (info.isNull()) return nullptr;
  auto job = std::make_unique<QtPrintJob>(info, documentName);
  if (!job->started()) return nullptr;
  return job;
}

QtServices::QtServices() { seedRandomFromClock(); }

std::string QtServices::today() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

double QtServices::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); }

void QtServices::seedRandomFromClock() {
  m_random.seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

std::string QtServices::programFolder() {
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtServices::decimalSeparator() {
  return QString(QLocale::system().decimalPoint()).toStdString();
}

void QtServices::endProgram() { QCoreApplication::exit(0); }

}  // namespace kolva
