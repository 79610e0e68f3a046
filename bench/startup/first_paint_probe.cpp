#include "bench/startup/first_paint_probe.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace tembrix {
namespace {

void WriteClockAndExit() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  // Tearing the windows down is no part of the start.
  _exit(0);
}

// The first paint event of a widget on an exposed window belongs to that window's first
// backing-store pass, which paints every widget of the window before control returns to the event
// loop; the timer fires once that pass is over. Widgets drawn into pictures of hidden windows are
// not what the user sees.
class FirstPaintWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    const QWindow* window = static_cast<QWidget*>(watched)->window()->windowHandle();
    if (window == nullptr || !window->isExposed()) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, WriteClockAndExit);
    return false;
  }
};

void InstallWatch() { QCoreApplication::instance()->installEventFilter(new FirstPaintWatch); }

}  // namespace

void ReportFirstPaintAndExit() { qAddPreRoutine(InstallWatch); }

}  // namespace tembrix
