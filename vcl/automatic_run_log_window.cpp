#include "vcl/automatic_run_log_window.h"

#include <QTime>

#include "vcl/core/automatic_run.h"

namespace tembrix {

namespace {

constexpr const char* kLogCaption = "automatic report - notices";
constexpr int kLogWidth = 640;
constexpr int kLogHeight = 200;
// An unattended run may go on for months; its oldest lines give way.
constexpr int kMostLogLines = 5000;

}  // namespace

AutomaticRunLogWindow::AutomaticRunLogWindow() {
  SetAutomaticRunLog([this](const std::string& line) { Append(line); });
}

AutomaticRunLogWindow::~AutomaticRunLogWindow() { SetAutomaticRunLog(nullptr); }

void AutomaticRunLogWindow::Append(const std::string& line) {
  if (!window_) {
    window_ = std::make_unique<QPlainTextEdit>();
    window_->setWindowTitle(kLogCaption);
    window_->setReadOnly(true);
    window_->setMaximumBlockCount(kMostLogLines);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    window_->resize(kLogWidth, kLogHeight);
  }
  window_->appendPlainText(QTime::currentTime().toString("hh:mm:ss") + "  " +
                           QString::fromStdString(line));
  // Closed by the user, it comes back with the next notice.
  if (!window_->isVisible()) window_->show();
}

}  // namespace tembrix
