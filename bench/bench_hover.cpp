// Pointing at a contact whose notes file is large, against pointing at one
// whose notes are empty, on the real main window (offscreen platform).

#include "memory.h"
#include "notes_data.h"
#include "paired.h"

#include "support/fake_window_system.h"

#include "mainwindow/main_window.h"
#include "ui/modal_registry.h"
#include "ui/slot_label.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kEmptyNotesSlot = 0; // the floor's slot: empty notes unless a benchmark says
constexpr int kLargeNotesSlot = 1;
constexpr int kBetweenSlot = 2; // pointed at before each hover so that the next one is an entry

class Window {
public:
  Window(const QByteArray &largeNotes, const QByteArray &floorNotes) {
    const QString folder = dir_.path() + "/";
    for (int slot : {kEmptyNotesSlot, kLargeNotesSlot, kBetweenSlot})
      notesdata::putContact(folder, 0, slot, QStringLiteral("Contact %1").arg(slot));
    notesdata::putNotes(folder, 0, kEmptyNotesSlot, floorNotes);
    notesdata::putNotes(folder, 0, kLargeNotesSlot, largeNotes);
    session_.folders.privateData = folder;
    session_.folders.common = folder + "Data/";
    session_.settings.DataLocation = 0;
    edit_ = std::make_unique<MainWindow>(session_, windows_, pointing_, modals_);
    edit_->selectDataSet();
    edit_->show();
    QApplication::processEvents();
  }

  // The pointer enters the slot; the window is painted as the user sees it.
  void hover(int slot) {
    point(kBetweenSlot);
    point(slot);
  }

private:
  void point(int slot) {
    SlotLabel *label = edit_->slotLabel(1, slot);
    const QPointF at(10, 5);
    QMouseEvent e(QEvent::MouseMove, at, label->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &e);
    QApplication::processEvents();
  }

  QTemporaryDir dir_;
  Session session_;
  FakeWindowSystem windows_;
  PointingState pointing_;
  ModalRegistry modals_;
  std::unique_ptr<MainWindow> edit_;
};

void hoverOver(benchmark::State &state, const QByteArray &notes, double goal, const QByteArray &floorNotes = {}) {
  Window window(notes, floorNotes);
  paired::Pairs pairs, peaks;
  for (auto _ : state) {
    double subjectPeak = 0, floorPeak = 0;
    const double s = paired::seconds([&] { subjectPeak = memory::peakRiseMb([&] { window.hover(kLargeNotesSlot); }); });
    const double f = paired::seconds([&] { floorPeak = memory::peakRiseMb([&] { window.hover(kEmptyNotesSlot); }); });
    state.SetIterationTime(s);
    pairs.add(s * 1e3, f * 1e3);
    peaks.add(subjectPeak, floorPeak);
  }
  pairs.report(state, "ms", goal);
  peaks.reportAs(state, "subject_peak_MB", "floor_peak_MB");
}

void BM_Hover_50MB_vs_EmptyNotes(benchmark::State &state) { hoverOver(state, notesdata::ordinaryNotes(50 << 20), 1.1); }
void BM_Hover_1MB_vs_EmptyNotes(benchmark::State &state) { hoverOver(state, notesdata::ordinaryNotes(1 << 20), 1.1); }
// The floor shows as much text as the box holds: what is left is the file's size alone.
void BM_Hover_50MB_vs_1KBNotes(benchmark::State &state) {
  hoverOver(state, notesdata::ordinaryNotes(50 << 20), 1.1, notesdata::ordinaryNotes(1024));
}
void BM_Hover_EmptyNotes_vs_EmptyNotes(benchmark::State &state) { hoverOver(state, {}, 1.1); }

} // namespace

BENCHMARK(BM_Hover_50MB_vs_EmptyNotes)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hover_1MB_vs_EmptyNotes)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hover_50MB_vs_1KBNotes)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hover_EmptyNotes_vs_EmptyNotes)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
