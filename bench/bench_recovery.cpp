// A drop on the Trash with the contact kept among the recently deleted,
// against the same drop as it was before keeping (the check of what the
// window shows and the delete, under the data set's lock), pair by pair in
// the same run: without notes and with 1 MB of notes. Goal: within 2x, and
// under one frame (16.7 ms) with the large notes.

#include "paired.h"

#include "mainwindow/contact_moves.h"
#include "recovery/keeping.h"
#include "store/atomic_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class DataSet {
public:
  explicit DataSet(int notesBytes) {
    for (int i = 0; notes_.size() < notesBytes; ++i) notes_ += "a line of notes " + QByteArray::number(i) + "\r\n";
    QByteArray blank;
    for (int s = 0; s < kSlotsPerGroup; ++s) blank += BlankContactRecord().encode();
    replaceFileAtomically(groupFilePath(folder(), 0), blank);
    contact_.main.name = ansi::padded("Ada Lovelace");
    contact_.main.number = ansi::padded("555 0101");
    for (int k = 0; k < ContactRecord::kExtraCount; ++k) contact_.extra[k].name = ansi::padded(QString("Entry %1").arg(k));
  }
  QString folder() const { return dir_.path() + "/"; }
  // The contact in row 5 again, and nothing kept (not timed).
  void prepare() {
    writeContact(folder(), 0, 5, contact_);
    if (!notes_.isEmpty()) replaceFileAtomically(notesFilePath(folder(), 0, 5), notes_);
    QDir(recovery::deletedFolder(folder())).removeRecursively();
  }
  SlotView shown() const { return slotViewOf(contact_); }

private:
  QTemporaryDir dir_;
  QByteArray notes_;
  ContactRecord contact_ = BlankContactRecord();
};

void deleteWithKeeping_vs_plainDelete(benchmark::State &state, int notesBytes) {
  DataSet data(notesBytes);
  const SlotView shown = data.shown();
  paired::Pairs pairs;
  for (auto _ : state) {
    data.prepare();
    const double kept = paired::seconds([&] {
      if (deleteShownContact(data.folder(), {0, 5}, shown) != ShownStep::Done) state.SkipWithError("not deleted");
    });
    data.prepare();
    const double plain = paired::seconds([&] {
      DataSetLock lock(data.folder(), LockMode::Exclusive);
      if (slotViewOf(readContact(data.folder(), 0, 5)) != shown) state.SkipWithError("not shown");
      deleteContact(data.folder(), {0, 5});
    });
    state.SetIterationTime(kept);
    pairs.add(kept * 1e3, plain * 1e3);
  }
  pairs.report(state, "ms", 2.0);
  pairs.reportSpread(state);
}

void BM_TrashWithKeeping_vs_PlainDelete(benchmark::State &state) { deleteWithKeeping_vs_plainDelete(state, 0); }
void BM_TrashWithKeeping1MBNotes_vs_PlainDelete(benchmark::State &state) {
  deleteWithKeeping_vs_plainDelete(state, 1 << 20);
}

} // namespace

BENCHMARK(BM_TrashWithKeeping_vs_PlainDelete)->UseManualTime()->Iterations(51)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrashWithKeeping1MBNotes_vs_PlainDelete)->UseManualTime()->Iterations(51)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
