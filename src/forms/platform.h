// The seams to the platform: message boxes, file dialogs, printers and the system's services.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/canvas.h"

namespace kolva {

// The program's own title, for a message box that names none.
inline const std::string ProgramTitle = "KolvaAssistent";

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Critical };
enum class MsgAnswer { OK, Yes, No };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A modal box; an empty title shows the program's title. Yes/No has No as its default.
  virtual MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) = 0;
};

struct FileDialogRequest {
  std::string title;
  // "name|pattern|name|pattern", several patterns of one name separated by ";".
  std::string filter;
  std::string initialFolder;
  std::string fileName;  // proposed
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Only an existing file can be chosen; nothing on cancel.
  virtual std::optional<std::string> open(const FileDialogRequest& r) = 0;
  // Takes a name only in a folder that exists, asks before replacing a file and adds no
  // extension; nothing on cancel.
  virtual std::optional<std::string> save(const FileDialogRequest& r) = 0;
};

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // Device pixels from the top left of the printable area.
  virtual Canvas& canvas() = 0;
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  // Sends the page; false when the job failed.
  virtual bool end() = 0;
};

class Printers {
 public:
  virtual ~Printers() = default;
  // Device names of the installed printers in the platform's fixed order.
  virtual std::vector<std::string> names() = 0;
  // The system's default printer's position in names(), -1 when there is none.
  virtual int defaultIndex() = 0;
  // A one-page job on printer i; nullptr when it cannot be started.
  virtual std::unique_ptr<PrintJob> start(int index, const std::string& documentName) = 0;
};

class Services {
 public:
  virtual ~Services() = default;
  // Today's date in the system's short date form.
  virtual std::string today() = 0;
  // The next number of the random generator, 0 <= r < 1; seeded from the clock.
  virtual double random() = 0;
  virtual void seedRandomFromClock() = 0;
  // The folder the program's executable lies in.
  virtual std::string programFolder() = 0;
  // The system's decimal separator, "," or ".".
  virtual std::string decimalSeparator() = 0;
  // Ends the program at once.
  virtual void endProgram() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual MessageBoxes& messageBoxes() = 0;
  virtual FileDialogs& fileDialogs() = 0;
  virtual Printers& printers() = 0;
  virtual Services& services() = 0;
};

}  // namespace kolva
