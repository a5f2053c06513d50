// Test doubles of the platform: scripted answers, logged boxes, recorded print jobs.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/platform.h"
#include "forms/recording_canvas.h"

namespace kolva {

// Lets a test play the user and the system: it fills queues and fields beforehand, the code under
// test calls through the Platform interfaces, and the test then reads what was recorded. Queues
// are used up from the front, so entries must stand in the order of the calls. FakePlatform holds
// one fake of each kind and hands out references to them, so scripts and records last as long as
// it does.
struct ShownBox {
  std::string text;
  std::string title;  // as asked; empty means the program's title
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
};

class FakeMessageBoxes : public MessageBoxes {
 public:
  // Answers given in order; a Yes/No box with no answer queued gets its default, No.
  std::deque<MsgAnswer> answers;
  std::vector<ShownBox> shown;

  MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                 MsgIcon icon) override {
    // Logged before the answer is chosen, so a box that finds no queued answer is recorded too.
    shown.push_back({text, title, buttons, icon});
    if (buttons == MsgButtons::OK) {
      // An OK box takes an answer off the queue only if that answer is OK. With just Yes queued,
      // an OK box followed by a Yes/No box leaves the Yes for the second.
      if (!answers.empty() && answers.front() == MsgAnswer::OK) answers.pop_front();
      return MsgAnswer::OK;
    }
    if (answers.empty()) return MsgAnswer::No;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    // A queued answer other than Yes counts as No and is used up.
    return a == MsgAnswer::Yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
};

class FakeFileDialogs : public FileDialogs {
 public:
  // The next chosen names; nullopt (or an empty queue) is a cancel.
  std::deque<std::optional<std::string>> next;
  // The requests are logged apart, but open and save draw their names from the one queue, next.
  std::vector<FileDialogRequest> opened, saved;

  std::optional<std::string> open(const FileDialogRequest& r) override {
    opened.push_back(r);
    return take();
  }
  std::optional<std::string> save(const FileDialogRequest& r) override {
    saved.push_back(r);
    return take();
  }

 private:
  // An empty queue and a queued nullopt both read as a cancel, but the queued one is removed, so a
  // cancel can be scripted between two names.
  std::optional<std::string> take() {
    if (next.empty()) return std::nullopt;
    auto n = next.front();
    next.pop_front();
    return n;
  }
};

// Owned jointly by the job and the jobs list, so a test can still read the drawing after the job
// is destroyed.
struct FakePrintedPage {
  int printer = 0;
  std::string documentName;
  RecordingCanvas canvas;
  bool ended = false;
};

class FakePrinters : public Printers {
 public:
  std::vector<std::string> installed;
  int defaultPrinter = 0;
  bool failToStart = false;
  bool failAtEnd = false;
  int pageWidthPixels = 4760;
  int pageHeightPixels = 6814;
  std::vector<std::shared_ptr<FakePrintedPage>> jobs;

  std::vector<std::string> names() override { return installed; }
  int defaultIndex() override { return installed.empty() ? -1 : defaultPrinter; }
  std::unique_ptr<PrintJob> start(int index, const std::string& documentName) override;
};

class FakePrintJob : public PrintJob {
 public:
  // The job refers to the printers rather than copying their settings, so they must outlive it,
  // and a change to the page size or failAtEnd takes effect during a running job.
  FakePrintJob(std::shared_ptr<FakePrintedPage> page, const FakePrinters& p)
      : m_page(std::move(page)), m_printers(p) {}
  Canvas& canvas() override { return m_page->canvas; }
  int pageWidth() const override { return m_printers.pageWidthPixels; }
  int pageHeight() const override { return m_printers.pageHeightPixels; }
  bool end() override {
    // A failed end leaves ended false but keeps what was drawn.
    m_page->ended = !m_printers.failAtEnd;
    return m_page->ended;
  }

 private:
  std::shared_ptr<FakePrintedPage> m_page;
  const FakePrinters& m_printers;
};

// Defined down here because it needs the complete FakePrintJob. A refused start returns null and
// records no job; with two printers installed, index 2 is refused.
inline std::unique_ptr<PrintJob> FakePrinters::start(int index, const std::string& documentName) {
  if (failToStart || index < 0 || index >= static_cast<int>(installed.size())) return nullptr;
  auto page = std::make_shared<FakePrintedPage>();
  page->printer = index;
  page->documentName = documentName;
  // Recorded at the start, so a job that is never ended shows up with ended still false.
  jobs.push_back(page);
  return std::make_unique<FakePrintJob>(page, *this);
}

class FakeServices : public Services {
 public:
  std::string date = "19.12.2026";
  // Scripted random numbers, used in order; 0 once they run out.
  std::deque<double> randoms;
  bool seeded = false;
  std::string separator = ",";
  // Ending only counts: control returns to the caller and the test runs on.
  int endCount = 0;
  // A temporary program folder, removed with the fake; a test may put files in it, or name
  // another folder in folderPath.
  QTemporaryDir folder;
  std::string folderPath;

  std::string today() override { return date; }
  double random() override {
    if (randoms.empty()) return 0.0;
    const double r = randoms.front();
    randoms.pop_front();
    return r;
  }
  void seedRandomFromClock() override { seeded = true; }
  std::string programFolder() override {
    if (!folderPath.empty()) return folderPath;
    return QDir(folder.path()).absolutePath().toStdString();
  }
  std::string decimalSeparator() override { return separator; }
  void endProgram() override { ++endCount; }
};

class FakePlatform : public Platform {
 public:
  FakeMessageBoxes boxes;
  FakeFileDialogs files;
  FakePrinters printerList;
  FakeServices system;

  MessageBoxes& messageBoxes() override { return boxes; }
  FileDialogs& fileDialogs() override { return files; }
  Printers& printers() override { return printerList; }
  Services& services() override { return system; }
};

}  // namespace kolva
