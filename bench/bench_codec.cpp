// The record codec and the column load against plain byte work on the same
// bytes: a Latin-1 conversion for decoding, open/read/close for a load.

#include "paired.h"

#include "store/ansi_text.h"
#include "store/column_loader.h"
#include "store/group_files.h"
#include "store/records.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A text of `width` characters as people type them: words, digits and
// accented letters, with one character of the Windows range (such as the
// euro sign or a curly quote).
QString fullText(int seed, int width = ansi::kFieldWidth) {
  // Eleven pieces of typed text as raw bytes, some holding single high bytes; fullText cycles
  // through them starting at `seed % 11`.
  static const QByteArray words[] = {"Anna ",    "M\xFCller ", "rue ",     "de ",  "l'\xC9glise ", "42 ",
                                     "Caf\xE9 ", "Street ",    "(01234) ", "567 ", "@example.org "};
  QByteArray bytes;
  // Appends whole pieces until there are at least `width` bytes, then the truncate cuts the last
  // piece, so the text is exactly `width` bytes. For example, seed 1 begins with the second piece.
  for (int k = seed; bytes.size() < width; ++k) bytes.append(words[k % 11]);
  bytes.truncate(width);
  // Overwrites one byte with a value from 0x80 to 0x9F, the Windows range named above. For
  // example, seed 3 puts 0x83 at index 3 when `width` is over 3.
  bytes[seed % width] = char(0x80 + seed % 32);
  return ansi::decode(bytes);
}

ContactRecord fullRecord(int seed) {
  ContactRecord r;
  // The three texts of an entry come from consecutive seeds, so they differ. The colour cycles
  // through the first 15 palette entries.
  r.main = {kHighlightPalette[seed % 15], fullText(seed), fullText(seed + 1), fullText(seed + 2)};
  // Extra entry k uses seeds from seed + 3k, so extra 0 repeats the main entry's texts and later
  // extras overlap their neighbours' seeds.
  for (int k = 0; k < ContactRecord::kExtraCount; ++k)
    r.extra[k] = {kHighlightPalette[k % 15], fullText(seed + 3 * k), fullText(seed + 3 * k + 1),
                  fullText(seed + 3 * k + 2)};
  return r;
}

void BM_DecodeRecord_vs_Latin1(benchmark::State &state) {
  // The floor is a Latin-1 conversion of the same bytes: one byte to one character, with no field
  // splitting.
  const QByteArray bytes = fullRecord(1).encode();
  paired::timePairs(
      state, 20, [&] { benchmark::DoNotOptimize(ContactRecord::decode(bytes)); },
      [&] { benchmark::DoNotOptimize(QString::fromLatin1(bytes)); }, 2.0, "us");
}

// A contact as most are kept: the main entry and two extra entries filled.
void BM_DecodeTypicalRecord_vs_Latin1(benchmark::State &state) {
  ContactRecord r;
  r.main = {kWhite, ansi::padded("Ann Example"), ansi::padded("(01234) 567 890"), ansi::padded("ann@example.org")};
  r.extra[0] = {kWhite, ansi::padded("Mobile"), ansi::padded("07700 900123"), ansi::blank()};
  r.extra[1] = {kWhite, ansi::padded("Caf\u00E9 \u20AC"), ansi::padded("555 0101"), ansi::padded("cafe@example.org")};
  const QByteArray bytes = r.encode();
  paired::timePairs(
      state, 20, [&] { benchmark::DoNotOptimize(ContactRecord::decode(bytes)); },
      [&] { benchmark::DoNotOptimize(QString::fromLatin1(bytes)); }, 2.0, "us");
}

// The text conversion alone, on the whole record's bytes.
void BM_DecodeText_vs_Latin1(benchmark::State &state) {
  const QByteArray bytes = fullRecord(3).encode();
  paired::timePairs(
      state, 20, [&] { benchmark::DoNotOptimize(ansi::decode(bytes)); },
      [&] { benchmark::DoNotOptimize(QString::fromLatin1(bytes)); }, 2.0, "us");
}

void BM_EncodeRecord_vs_Latin1(benchmark::State &state) {
  const ContactRecord record = fullRecord(2);
  // The floor converts back to bytes exactly the text the record encodes to, so both sides produce
  // the same number of bytes.
  const QString text = ansi::decode(record.encode());
  paired::timePairs(
      state, 20, [&] { benchmark::DoNotOptimize(record.encode()); }, [&] { benchmark::DoNotOptimize(text.toLatin1()); },
      2.0, "us");
}

// Reads into `into` in place, up to its current size. A failed open leaves it untouched, and a
// shorter file leaves the tail as it was. The loop ends at end of file (0) or on an error (-1).
void rawRead(const QString &path, QByteArray &into) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  qint64 done = 0;
  for (ssize_t n; (n = ::pread(fd, into.data() + done, into.size() - done, done)) > 0;) done += n;
  ::close(fd);
}

void BM_LoadColumns_vs_RawRead(benchmark::State &state) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  const ColumnGroups groups{0, 1, 2};
  for (int g : groups) {
    GroupNameRecord name;
    name.name = fullText(g);
    writeGroupName(folder, g, name);
    for (int i = 0; i < kSlotsPerGroup; ++i) writeContact(folder, g, i, fullRecord(g * 30 + i));
  }
  // Writing the last group's name makes the names file its full length, so the floor reads the
  // whole file and not just three records.
  writeGroupName(folder, kGroupCount - 1, GroupNameRecord{}); // the whole names file
  // One buffer, sized for a group file, is reused by every read, so the floor times reading alone
  // with no allocation.
  QByteArray buffer(kGroupFileSize, '\0');
  paired::timePairs(
      state, 2, [&] { benchmark::DoNotOptimize(readColumns(folder, groups)); },
      [&] {
        rawRead(groupNamesPath(folder), buffer);
        // Each read overwrites the one before, so only the last group's bytes stay in the buffer.
        for (int g : groups) rawRead(groupFilePath(folder, g), buffer);
        benchmark::DoNotOptimize(buffer.data());
      },
      2.0, "us");
}

} // namespace

BENCHMARK(BM_DecodeRecord_vs_Latin1)->UseManualTime()->Iterations(301)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeTypicalRecord_vs_Latin1)->UseManualTime()->Iterations(301)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeText_vs_Latin1)->UseManualTime()->Iterations(301)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeRecord_vs_Latin1)->UseManualTime()->Iterations(301)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadColumns_vs_RawRead)->UseManualTime()->Iterations(101)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
