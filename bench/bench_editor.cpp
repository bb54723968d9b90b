// Opening the contact editor on long notes against opening it on empty
// notes, on the real windows (offscreen platform). Besides the time until
// the editor is up, the time until all of the notes are in the box, the
// longest stretch in which the window could not answer the user (the event
// loop did not turn), the peak memory, and how long one typed key takes
// once the notes are in are reported.

#include "memory.h"
#include "notes_data.h"
#include "paired.h"

#include "support/fake_window_system.h"

#include "editor/contact_editor.h"
#include "mainwindow/main_window.h"
#include "ui/modal_registry.h"
#include "ui/notes_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kEmptyNotesSlot = 0;
constexpr int kLongNotesSlot = 1;
constexpr int kSettleMs = 1500;        // how long the loop is watched after the notes are in
constexpr int kLongestLoadMs = 120000; // a load not done by then is reported as this long

struct Opening {
  double openMs = 0;     // until the editor is shown and painted
  double loadedMs = 0;   // until all of the notes are in the box
  double stallMs = 0;    // the longest time the event loop did not turn
  double keyMs = 0;      // one key typed into the notes box
  double peakMb = 0;     // the rise of the peak resident memory
  double loadPeakMb = 0; // the same until the notes are in, before a key is typed
  double closeMs = 0;    // the close after the key and Backspace: the notes compared, nothing written
  double closeCpuMs = 0; // the processor time this thread spent on that close
};

struct Holding {
  double editableMs = 0;    // until the notes are in and can be edited
  double editableCpuMs = 0; // the processor time this thread spent until then (a loaded machine inflates the other)
  double openMb = 0;        // resident memory added while the editor is open
  double closePeakMb = 0;   // the peak while it closes, above what was there before it opened
  double closeStallMs = 0;  // the close with the notes unchanged, saving included
};

constexpr int kHoldSettleMs = 300;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class Rig {
public:
  explicit Rig(const QByteArray &longNotes, const QByteArray &shortNotes = {}) {
    const QString folder = dir_.path() + "/";
    notesdata::putContact(folder, 0, kEmptyNotesSlot, QStringLiteral("Empty"));
    notesdata::putContact(folder, 0, kLongNotesSlot, QStringLiteral("Long"));
    notesdata::putNotes(folder, 0, kEmptyNotesSlot, shortNotes);
    notesdata::putNotes(folder, 0, kLongNotesSlot, longNotes);
    session_.folders.privateData = folder;
    session_.folders.common = folder + "Data/";
    session_.folders.program = folder;
    session_.settings.DataLocation = 0;
    edit_ = std::make_unique<MainWindow>(session_, windows_, pointing_, modals_);
    edit_->selectDataSet();
    edit_->show();
    QApplication::processEvents();
  }

  Opening open(int slot) {
    Opening o;
    o.peakMb = memory::peakRiseMb([&] { o = openAndType(slot); });
    return o;
  }

  // The editor opened on `slot` until its notes are in, then closed by the
  // user without a change.
  Holding holdAndClose(int slot) {
    Holding h;
    QApplication::processEvents();
    const long before = memory::statusKb("VmRSS");
    pointing_.setEditorSlot(SlotRef{1, std::int16_t(slot)});
    QElapsedTimer t;
    t.start();
    const double cpuBefore = threadCpuMs();
    auto editor = std::make_unique<ContactEditor>(session_, *edit_, pointing_, modals_);
    editor->show();
    QApplication::processEvents();
    while (editor->notesBox()->isLoading() && t.elapsed() < kLongestLoadMs)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    h.editableMs = double(t.nsecsElapsed()) / 1e6;
    h.editableCpuMs = threadCpuMs() - cpuBefore;
    const QElapsedTimer settle = [] {
      QElapsedTimer s;
      s.start();
      return s;
    }();
    while (settle.elapsed() < kHoldSettleMs) QApplication::processEvents(QEventLoop::AllEvents, 5);
    h.openMb = double(memory::statusKb("VmRSS") - before) / 1024.0;
    memory::resetPeak();
    QElapsedTimer close;
    close.start();
    editor->closeEditor(); // saves, as the user's close does
    editor.reset();
    h.closeStallMs = double(close.nsecsElapsed()) / 1e6;
    h.closePeakMb = double(memory::statusKb("VmHWM") - before) / 1024.0;
    QApplication::processEvents();
    return h;
  }

  // The editor opened on `slot` until its notes are in, one key typed into
  // them, then closed: the milliseconds the close took, which saves the
  // notes. The notes saved come back in `saved`.
  double editAndClose(int slot, QByteArray *saved) {
    pointing_.setEditorSlot(SlotRef{1, std::int16_t(slot)});
    QElapsedTimer t;
    t.start();
    auto editor = std::make_unique<ContactEditor>(session_, *edit_, pointing_, modals_);
    editor->show();
    QApplication::processEvents();
    while (editor->notesBox()->isLoading() && t.elapsed() < kLongestLoadMs)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::keyClick(editor->notesBox(), Qt::Key_A);
    QApplication::processEvents();
    QElapsedTimer close;
    close.start();
    editor->closeEditor(); // saves, as the user's close does
    const double ms = double(close.nsecsElapsed()) / 1e6;
    editor.reset();
    QApplication::processEvents();
    QFile file(notesFilePath(session_.currentDataFolder, 0, slot));
    if (saved && file.open(QIODevice::ReadOnly)) *saved = file.readAll();
    return ms;
  }
  QString folder() const { return dir_.path() + "/"; }

private:
  Opening openAndType(int slot) {
    Opening o;
    const long before = memory::statusKb("VmRSS");
    pointing_.setEditorSlot(SlotRef{1, std::int16_t(slot)});
    QElapsedTimer t;
    t.start();
    auto editor = std::make_unique<ContactEditor>(session_, *edit_, pointing_, modals_);
    editor->show();
    QApplication::processEvents();
    o.openMs = double(t.nsecsElapsed()) / 1e6;
    o.stallMs = o.openMs;
    qint64 last = t.nsecsElapsed();
    auto turn = [&] {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      const qint64 now = t.nsecsElapsed();
      o.stallMs = std::max(o.stallMs, double(now - last) / 1e6);
      last = now;
    };
    while (editor->notesBox()->isLoading() && t.elapsed() < kLongestLoadMs) turn();
    o.loadedMs = double(t.nsecsElapsed()) / 1e6;
    o.loadPeakMb = double(memory::statusKb("VmHWM") - before) / 1024.0;
    while (t.nsecsElapsed() - qint64(o.loadedMs * 1e6) < qint64(kSettleMs) * 1000000) turn();
    QElapsedTimer key;
    key.start();
    QTest::keyClick(editor->notesBox(), Qt::Key_A);
    QApplication::processEvents();
    o.keyMs = double(key.nsecsElapsed()) / 1e6;
    QTest::keyClick(editor->notesBox(), Qt::Key_Backspace); // the notes stay as they were
    QElapsedTimer close;
    close.start();
    const double closeCpuBefore = threadCpuMs();
    editor->closeEditor(); // saves, as the user's close does
    o.closeMs = double(close.nsecsElapsed()) / 1e6;
    o.closeCpuMs = threadCpuMs() - closeCpuBefore;
    editor.reset();
    QApplication::processEvents();
    return o;
  }

  QTemporaryDir dir_;
  Session session_;
  FakeWindowSystem windows_;
  PointingState pointing_;
  ModalRegistry modals_;
  std::unique_ptr<MainWindow> edit_;
};

// One figure measured pair by pair: where it is in what a measuring
// returns, and the counters its medians go to (none: the benchmark's own
// figure, reported as subject, floor and ratio).
template <class Figures> struct Figure {
  double Figures::*value;
  const char *subjectCounter = nullptr;
  const char *floorCounter = nullptr;
};

// Measures the slot with the long notes and then the one with the short
// notes, once per iteration; an iteration's time is the long notes' `timed`.
// The first of `figures` is the benchmark's own; it is counted in `unit`.
template <class Figures>
std::vector<paired::Pairs> measurePairs(benchmark::State &state, Rig &rig, Figures (Rig::*measure)(int),
                                        double Figures::*timed, const std::vector<Figure<Figures>> &figures,
                                        const std::string &unit, double goal) {
  std::vector<paired::Pairs> pairs(figures.size());
  for (auto _ : state) {
    const Figures s = (rig.*measure)(kLongNotesSlot);
    const Figures f = (rig.*measure)(kEmptyNotesSlot);
    state.SetIterationTime(s.*timed / 1e3);
    for (size_t i = 0; i < figures.size(); ++i) pairs[i].add(s.*figures[i].value, f.*figures[i].value);
  }
  pairs.front().report(state, unit, goal);
  for (size_t i = 1; i < figures.size(); ++i)
    pairs[i].reportAs(state, figures[i].subjectCounter, figures[i].floorCounter);
  return pairs;
}

void openOn(benchmark::State &state, const QByteArray &notes, double goal) {
  Rig rig(notes);
  measurePairs<Opening>(state, rig, &Rig::open, &Opening::openMs,
                        {{&Opening::openMs},
                         {&Opening::loadedMs, "subject_loaded_ms", "floor_loaded_ms"},
                         {&Opening::stallMs, "subject_stall_ms", "floor_stall_ms"},
                         {&Opening::peakMb, "subject_peak_MB", "floor_peak_MB"},
                         {&Opening::loadPeakMb, "subject_load_peak_MB", "floor_load_peak_MB"},
                         {&Opening::keyMs, "subject_key_ms", "floor_key_ms"},
                         {&Opening::closeMs, "subject_close_ms", "floor_close_ms"},
                         {&Opening::closeCpuMs, "subject_close_cpu_ms", "floor_close_cpu_ms"}},
                        "ms", goal);
}

void BM_Editor_1MBOneLine_vs_EmptyNotes(benchmark::State &state) {
  openOn(state, notesdata::singleLineNotes(1 << 20), 3.0);
}
void BM_Editor_50MB_vs_EmptyNotes(benchmark::State &state) {
  openOn(state, notesdata::ordinaryNotes(50 << 20), 0); // goal: up within 2 s, no stall over 0.5 s
}

// The editor on 50 MB of notes left unchanged, against 1 KB of notes:
// the memory it holds while open, the peak as it closes and the close's
// stall. Goals: both memory figures within three times the file, the notes
// editable within a second, the close within 30 ms.
void BM_EditorHold_50MB_vs_1KBNotes(benchmark::State &state) {
  const qint64 fileBytes = 50 << 20;
  Rig rig(notesdata::ordinaryNotes(fileBytes), notesdata::ordinaryNotes(1024));
  const auto pairs = measurePairs<Holding>(state, rig, &Rig::holdAndClose, &Holding::editableMs,
                                           {{&Holding::openMb},
                                            {&Holding::closePeakMb, "subject_close_peak_MB", "floor_close_peak_MB"},
                                            {&Holding::editableMs, "subject_loaded_ms", "floor_loaded_ms"},
                                            {&Holding::editableCpuMs, "subject_loaded_cpu_ms", "floor_loaded_cpu_ms"},
                                            {&Holding::closeStallMs, "subject_close_ms", "floor_close_ms"}},
                                           "MB open", 0);
  pairs.front().reportSpread(state);
  state.counters["goal_subject"] = 3.0 * double(fileBytes) / (1 << 20);
}

// What a safe save of `bytes` costs at the least: a new file beside the
// target, written, forced to the disk, renamed over it, and the folder
// forced to the disk.
void writeSafely(const QString &folder, const QString &name, const QByteArray &bytes) {
  const QByteArray target = QFile::encodeName(folder + name);
  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return;
  for (qint64 done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n <= 0) break;
    done += n;
  }
  ::fsync(fd);
  ::close(fd);
  ::rename(temporary.constData(), target.constData());
  const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(dir);
  ::close(dir);
}

// Closing the editor after one key typed into 50 MB of notes, which saves
// them, against writing the same bytes safely.
void BM_EditorCloseAfterOneEdit_50MB_vs_SafeWrite(benchmark::State &state) {
  const QByteArray notes = notesdata::ordinaryNotes(50 << 20);
  Rig rig(notes);
  paired::Pairs pairs;
  for (auto _ : state) {
    notesdata::putNotes(rig.folder(), 0, kLongNotesSlot, notes); // as loaded each time, on the disk
    ::sync();
    QByteArray saved;
    const double s = rig.editAndClose(kLongNotesSlot, &saved);
    ::sync();
    const double f = paired::seconds([&] { writeSafely(rig.folder(), QStringLiteral("floor"), saved); }) * 1e3;
    state.SetIterationTime(s / 1e3);
    pairs.add(s, f);
  }
  pairs.report(state, "ms", 1.5);
  pairs.reportSpread(state);
}

} // namespace

BENCHMARK(BM_EditorCloseAfterOneEdit_50MB_vs_SafeWrite)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorHold_50MB_vs_1KBNotes)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Editor_1MBOneLine_vs_EmptyNotes)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Editor_50MB_vs_EmptyNotes)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
