// Measures the program against an empty Qt window of the same size, in one run. Linux only:
//   tests/desktop/on-desktop build/test/benchmark
// Each figure comes from a fresh process: this file again, in the role that its argument names.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

#include "program.h"

namespace {

constexpr int kStarts = 41;
constexpr int kTours = 50;
// Longer than the half minute after which Qt's caches wake up to tidy themselves.
constexpr int kIdleSeconds = 35;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double Milliseconds(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// In the process that is measured.

class PaintWatch : public QObject {
 public:
  PaintWatch() { qApp->installEventFilter(this); }

  // Returns once a window has been painted, and the display has taken the picture.
  void Wait() const {
    while (!painted_) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::sync();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    painted_ |= event->type() == QEvent::Paint && watched->isWidgetType();
    return false;
  }

 private:
  bool painted_ = false;
};

void Report(double value) {
  std::printf("%f\n", value);
  std::fflush(stdout);
}

// A field of a status file under /proc.
double Status(const QString& folder, const QString& field) {
  QFile file(folder + "/status");
  if (!file.open(QFile::ReadOnly)) qFatal("Cannot read %s", qPrintable(file.fileName()));
  return QRegularExpression("\n" + field + R"(:\s*(\d+))")
      .match(file.readAll())
      .captured(1)
      .toDouble();
}

double PeakMebibytes() { return Status("/proc/self", "VmHWM") / 1024; }

double HeldMebibytes() {
  malloc_trim(0);  // Freed memory that the allocator sits on comes and goes by a few mebibytes.
  return Status("/proc/self", "VmRSS") / 1024;
}

// Visits every screen that a user can, and adds the time of each move to `times`.
void Tour(const app::Shell& shell, std::vector<double>& times) {
  const auto click = [&](int form, const QString& name) {
    QObject* control = shell.Find(static_cast<app::ScreenId>(form))->findChild<QWidget*>(name);
    QMetaObject::invokeMethod(control, "clicked");
  };
  const auto move = [&](int form, const QString& name) {
    QElapsedTimer timer;
    timer.start();
    click(form, name);
    PaintWatch().Wait();
    times.push_back(Milliseconds(timer));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  click(1, "Command6");
  QApplication::sync();
  move(1, "Command1");
  for (int form = 3; form <= 10; ++form) {
    move(2, QString("Label%1").arg(form + 1));
    move(form, "Command1");
  }
  move(2, "Command1");
  move(1, "Command3");
  for (int form = 11; form <= 21; ++form) move(form, form == 13 ? "Command1" : "Command2");
}

int Play(const QString& role) {
  if (role == "empty") {
    QWidget window;
    window.setGeometry(ui::ToPixels(ui::kUsualClientArea));
    window.show();
    PaintWatch().Wait();
    Report(0);
    Report(PeakMebibytes());
    return 0;
  }
  const Program program(QApplication::applicationDirPath());
  PaintWatch().Wait();
  Report(0);
  if (role == "start") return 0;

  std::vector<double> times;
  double after_second = 0;
  for (int tour = 1; tour <= kTours; ++tour) {
    Tour(program.shell, times);
    if (tour == 2) after_second = HeldMebibytes();
  }
  Report(Median(times));
  Report(PeakMebibytes());
  Report(HeldMebibytes() - after_second);
  return QApplication::exec();
}

// In the process that measures.

class Subject {
 public:
  // Returns when the subject's first window has been painted.
  Subject(const QString& file, const QString& role) {
    QElapsedTimer timer;
    timer.start();
    process_.start(file, {role});
    Read();
    start_time_ = Milliseconds(timer);
  }
  ~Subject() {
    process_.kill();
    process_.waitForFinished();
  }

  double start_time() const { return start_time_; }

  double Read() {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(-1)) qFatal("%s", process_.readAllStandardError().data());
    }
    return process_.readLine().trimmed().toDouble();
  }

  // Of the threads that are alive, so the sum falls if one of them wakes up and ends.
  double WakeUps() const {
    const QDir threads(QString("/proc/%1/task").arg(process_.processId()));
    double count = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      count += Status(threads.filePath(thread), "voluntary_ctxt_switches");
    }
    return count;
  }

 private:
  QProcess process_;
  double start_time_ = 0;
};

void Measure(const QString& file) {
  std::vector<double> empty_starts(kStarts);
  std::vector<double> starts(kStarts);
  for (std::size_t i = 0; i < kStarts; ++i) {  // By turns, so that both meet the same load.
    empty_starts[i] = Subject(file, "empty").start_time();
    starts[i] = Subject(file, "start").start_time();
  }
  const double empty_start = Median(empty_starts);
  const double empty_peak = Subject(file, "empty").Read();
  std::printf("empty window: starts in %.1f ms, peaks at %.1f MiB\n", empty_start, empty_peak);
  std::printf("start to main window      %.2f x\n", Median(starts) / empty_start);

  Subject touring(file, "tour");
  std::printf("click to next screen      %.2f x\n", touring.Read() / empty_start);
  std::printf("peak memory               %+.1f MiB\n", touring.Read() - empty_peak);
  std::printf("growth, tour 2 to %d      %+.1f MiB\n", kTours, touring.Read());

  QThread::sleep(2);  // For the last screen to settle.
  const double before = touring.WakeUps();
  QThread::sleep(kIdleSeconds);
  std::printf("wake-ups in %d idle s     %.0f\n", kIdleSeconds, touring.WakeUps() - before);
}

}  // namespace

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  if (argc > 1) return Play(argv[1]);
  Measure(QApplication::applicationFilePath());
}
