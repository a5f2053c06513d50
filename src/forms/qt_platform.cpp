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

#include "forms/plain_text.h"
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
                  plainWindowTitle(QString::fromStdString(title.empty() ? ProgramTitle : title)),
                  QString::fromStdString(text), QMessageBox::NoButton, dialogParent());
  // Messages carry language texts and file names; Qt would guess markup in them.
  box.setTextFormat(Qt::PlainText);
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
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      // "*.*" is every file where it comes from; here it would need a dot in the name.
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    }
    // Qt reads the last bracket as the pattern list; the names carry their own ("Alle Dateien
    // (*.*)"), shown as they stand while the added bracket stays hidden.
    out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.join(' '));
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

std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest& r,
                                            QFileDialog::AcceptMode mode, QWidget* parent) {
  const QString title = plainWindowTitle(QString::fromStdString(r.title));
  // The save dialog takes a name only in a folder that exists.
  std::unique_ptr<QFileDialog> d =
      mode == QFileDialog::AcceptSave
          ? std::make_unique<SaveFileDialog>(parent, title, startPath(r))
          : std::make_unique<QFileDialog>(parent, title, startPath(r));
  d->setOption(QFileDialog::HideNameFilterDetails);
  d->setNameFilter(toQtFilter(r.filter));
  d->setAcceptMode(mode);
  d->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
  return d;
}

// The file dialog's own boxes (a file not found, the question before replacing one) show the
// typed name in Qt's automatic format, which reads a picture named in it. While a file dialog
// is open, every box is made plain text before it is laid out.
class PlainTextBoxes : public QObject {
 public:
  PlainTextBoxes() { qApp->installEventFilter(this); }
  ~PlainTextBoxes() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Polish)
      if (auto* box = qobject_cast<QMessageBox*>(o)) box->setTextFormat(Qt::PlainText);
    return false;
  }
};

static std::optional<std::string> chosenFile(QFileDialog& d) {
  const PlainTextBoxes plain;
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = d.selectedFiles();
  if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
  return files.front().toStdString();
}

std::optional<std::string> QtFileDialogs::open(const FileDialogRequest& r) {
  return chosenFile(*makeFileDialog(r, QFileDialog::AcceptOpen, dialogParent()));
}

std::optional<std::string> QtFileDialogs::save(const FileDialogRequest& r) {
  return chosenFile(*makeFileDialog(r, QFileDialog::AcceptSave, dialogParent()));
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
