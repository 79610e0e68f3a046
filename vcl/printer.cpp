/*
 * Drives one QPrinter through a print job. BeginDoc opens a QPainter on it and hands that painter
 * to the canvas, NewPage and the drawing calls need that open job, and EndDoc or Abort close the
 * painter and restore any output chosen for a single job. A job is open exactly while painter_ is
 * set. Module-level state holds the program's shared printer, a PDF path that forces every job to
 * a file, and a test override for whether a printer is installed.
 */
#include "vcl/printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPrinterInfo>

namespace tembrix {
namespace {
constexpr const char* kNotAvailable = "Printer is not available";
constexpr const char* kNoNewPage = "Printer cannot start a new page";
}  // namespace

TPrinter::TPrinter() : printer_(QPrinter::HighResolution) {}

TPrinter::~TPrinter() {
  // A job still open is aborted, which closes the painter and removes a partial PDF file.
  if (Printing()) Abort();
}

TPrinterOrientation TPrinter::Orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape
             ? TPrinterOrientation::poLandscape
             : TPrinterOrientation::poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  printer_.setPageOrientation(orientation == TPrinterOrientation::poLandscape
                                  ? QPageLayout::Landscape
                                  : QPageLayout::Portrait);
}

void TPrinter::SetOutputFileName(const std::string& path) {
  if (path.empty()) {
    printer_.setOutputFormat(QPrinter::NativeFormat);
    return;
  }
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(QString::fromStdString(path));
  // A PDF "printer" has no resolution of its own; 600 dpi keeps chart pictures sharp and small.
  printer_.setResolution(600);
}

void TPrinter::PrintNextJobToFile(const std::string& path) {
  // Only the first call before a job records the output, so two calls in a row still return to the
  // output chosen before both.
  if (!outputBeforeJob_) {
    outputBeforeJob_ = Output{printer_.outputFormat(), printer_.outputFileName()};
  }
  SetOutputFileName(path);
}

void TPrinter::BeginDoc() {
  if (Printing()) throw EPrinter("Printing in progress");
  // A run-wide PDF path overrides whatever output was set, and does so at every job.
  if (!PdfForEveryJob().empty()) SetOutputFileName(PdfForEveryJob());
  // A pending test failure throws before any painter exists, so no job is left open.
  RefuseWhenFailing(TPrinterStep::BeginDoc, kNotAvailable);
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&printer_)) throw EPrinter(kNotAvailable);
  // painter_ is set only after begin succeeds, so Printing() stays false when the printer refuses
  // the job.
  painter_ = std::move(painter);
  canvas_.SetPainter(painter_.get());
}

void TPrinter::NewPage() {
  RequirePrinting();
  RefuseWhenFailing(TPrinterStep::NewPage, kNoNewPage);
  if (!printer_.newPage()) throw EPrinter(kNoNewPage);
}

void TPrinter::EndDoc() {
  RequirePrinting();
  canvas_.SetPainter(nullptr);
  // The canvas is detached first so nothing draws through it. EndJob runs even when end fails, so
  // the job is already closed when the exception leaves.
  const bool finished = painter_->end();
  EndJob();
  if (!finished) throw EPrinter("Printer did not finish the job");
}

void TPrinter::Abort() {
  RequirePrinting();
  printer_.abort();
  canvas_.SetPainter(nullptr);
  painter_->end();
  // A file holds what was printed so far, or a blank page: no job is left behind.
  if (printer_.outputFormat() == QPrinter::PdfFormat) QFile::remove(printer_.outputFileName());
  EndJob();
}

void TPrinter::EndJob() {
  painter_.reset();
  // With no single-job output saved, the current output stays as it is.
  if (!outputBeforeJob_) return;
  printer_.setOutputFormat(outputBeforeJob_->format);
  printer_.setOutputFileName(outputBeforeJob_->fileName);
  outputBeforeJob_.reset();
}

TCanvas& TPrinter::Canvas() {
  RequirePrinting();
  return canvas_;
}

QPainter& TPrinter::Painter() {
  RequirePrinting();
  return *painter_;
}

int TPrinter::DeviceCaps(TDeviceCap cap) const {
  // The figures are in device pixels at the printer's resolution; with a PDF output named through
  // SetOutputFileName, LOGPIXELSX and LOGPIXELSY answer 600.
  const int resolution = printer_.resolution();
  const QRect printable = printer_.pageLayout().paintRectPixels(resolution);
  switch (cap) {
    case TDeviceCap::HORZRES:
      return printable.width();
    case TDeviceCap::VERTRES:
      return printable.height();
    case TDeviceCap::PHYSICALOFFSETX:
      return printable.left();
    case TDeviceCap::PHYSICALOFFSETY:
      return printable.top();
    case TDeviceCap::LOGPIXELSX:
    case TDeviceCap::LOGPIXELSY:
      break;
  }
  // Both pixels-per-inch figures fall through to the resolution.
  return resolution;
}

void TPrinter::RefuseWhenFailing(TPrinterStep step, const char* message) {
  if (failingStep_ != step) return;
  // The failure is cleared before throwing, so it hits one call only and the next attempt goes
  // ahead.
  failingStep_.reset();
  throw EPrinter(message);
}

void TPrinter::RequirePrinting() const {
  if (!Printing()) throw EPrinter("Printing not in progress");
}

namespace {
TPrinter* programPrinter = nullptr;
std::string pdfForEveryJob;
std::optional<bool> assumedInstalled;

void DeleteProgramPrinter() {
  delete programPrinter;
  programPrinter = nullptr;
}
}  // namespace

TPrinter& Printer() {
  // The printer goes with the application object: QPrinter must not outlive it.
  if (programPrinter == nullptr) {
    programPrinter = new TPrinter;
    // The deletion runs when the application object is destroyed, and the pointer is cleared, so a
    // later Printer() call makes a new printer.
    qAddPostRoutine(DeleteProgramPrinter);
  }
  return *programPrinter;
}

void PrintEveryJobToPdf(const std::string& path) { pdfForEveryJob = path; }

const std::string& PdfForEveryJob() { return pdfForEveryJob; }

void AssumePrinterInstalled(std::optional<bool> installed) { assumedInstalled = installed; }

bool TPrinter::Installed() const {
  // An answer set through AssumePrinterInstalled takes precedence over the system's list of
  // printers.
  if (assumedInstalled) return *assumedInstalled;
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

}  // namespace tembrix
