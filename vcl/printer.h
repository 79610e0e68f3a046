// The program's one printer: a print job with a title and an orientation, pages drawn on its
// Canvas in printer pixels from the top left of the printable area, and the device figures the
// report layout reads. It prints through CUPS, or into a PDF file when one is named (tests).
#pragma once

#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "vcl/canvas.h"

namespace tembrix {

// A print job operation that cannot be done (no job open, the printer refused the job).
class EPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TPrinterOrientation { poPortrait, poLandscape };

// The steps of a job at which a printer can refuse to go on.
enum class TPrinterStep { BeginDoc, NewPage };

// The device figures: printable width and height, the printable area's offset from the paper's
// left and top edges (all in printer pixels), and the printer's pixels per inch.
enum class TDeviceCap {
  HORZRES,
  VERTRES,
  PHYSICALOFFSETX,
  PHYSICALOFFSETY,
  LOGPIXELSX,
  LOGPIXELSY
};

class TPrinter {
 public:
  TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;
  ~TPrinter();

  std::string Title() const { return printer_.docName().toStdString(); }
  void SetTitle(const std::string& title) { printer_.setDocName(QString::fromStdString(title)); }
  TPrinterOrientation Orientation() const;
  // Takes effect at the next BeginDoc.
  void SetOrientation(TPrinterOrientation orientation);
  // A PDF file instead of the system printer; an empty name returns to the system printer.
  void SetOutputFileName(const std::string& path);
  // Whether the system has a printer to print on.
  bool Installed() const;
  // Sends the next job into the PDF file `path`, as the platform's "print to file" does; the
  // output chosen before comes back when that job ends.
  void PrintNextJobToFile(const std::string& path);

  // Each raises EPrinter when the job is not in the state the call needs.
  void BeginDoc();
  void NewPage();
  void EndDoc();
  // Ends the job without finishing the page; nothing of it is printed, and a PDF file it was
  // going to is removed.
  void Abort();
  bool Printing() const { return painter_ != nullptr; }
  // Makes the next `step` fail as a printer out of paper or without its spooler does, so that the
  // failure road can be taken where no printer fails (tests).
  void FailNext(TPrinterStep step) { failingStep_ = step; }

  // The current page while printing; raises EPrinter outside a job.
  TCanvas& Canvas();
  QPainter& Painter();
  int PageWidth() const { return DeviceCaps(TDeviceCap::HORZRES); }
  int PageHeight() const { return DeviceCaps(TDeviceCap::VERTRES); }
  int DeviceCaps(TDeviceCap cap) const;

  QPrinter& QtPrinter() { return printer_; }

 private:
  void RequirePrinting() const;
  void RefuseWhenFailing(TPrinterStep step, const char* message);
  void EndJob();

  struct Output {
    QPrinter::OutputFormat format;
    QString fileName;
  };

  QPrinter printer_;
  std::unique_ptr<QPainter> painter_;
  TCanvas canvas_;
  std::optional<TPrinterStep> failingStep_;
  // The output to return to when a job sent to a file of its own ends.
  std::optional<Output> outputBeforeJob_;
};

// The printer the program prints on.
TPrinter& Printer();

// Sends every print job of the run into the PDF file `path` and lets the print dialog confirm
// without showing itself, for runs without a user (tools, tests); an empty path returns to the
// system printer and its dialog.
void PrintEveryJobToPdf(const std::string& path);
// The PDF file every job goes to; empty when jobs go to the printer the user chooses.
const std::string& PdfForEveryJob();
// Makes Installed() answer `installed` instead of asking the system (tests); nullopt asks the
// system again.
void AssumePrinterInstalled(std::optional<bool> installed);

}  // namespace tembrix
