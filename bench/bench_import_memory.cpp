// What an import of a large vCard file costs: peak memory and time for
// 3,000, 100,000 and 500,000 minimal cards against the file's size. The
// goal is a peak of at most twice the file plus 50 MB, however many cards
// the file holds: only what a data set can take is kept. Every pass imports
// into an empty data set, so the first 3,000 cards are written each time.

#include "memory.h"
#include "paired.h"

#include "exchange/contact_import.h"
#include "exchange/contacts_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// `count` cards as a phone writes the plainest ones, every tenth a repeat;
// with `photoBytes`, each with a photo of that size, which the import
// keeps beside the contact.
void writeCards(const QString &path, int count, int photoBytes = 0) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  QByteArray photo;
  if (photoBytes > 0) {
    QByteArray raw(photoBytes, '\0');
    for (qsizetype i = 0; i < raw.size(); ++i) raw[i] = char((i * 7919) % 251);
    photo = "PHOTO;ENCODING=b;TYPE=JPEG:" + raw.toBase64() + "\r\n";
  }
  for (int i = 0; i < count; ++i) {
    const int n = i % 10 == 9 ? i - 1 : i;
    file.write(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:P%1\r\nTEL:%1\r\n").arg(n).toUtf8() + photo +
               "END:VCARD\r\n");
  }
}

void BM_ImportPeakMemory(benchmark::State &state) {
  const int cards = int(state.range(0));
  QTemporaryDir dir;
  const QString path = dir.filePath("cards.vcf");
  writeCards(path, cards, int(state.range(1)));
  const double fileMb = double(QFile(path).size()) / (1024.0 * 1024.0);
  double peakMb = 0;
  int imported = 0;
  {
    // What the process sets up once (Qt's codecs, the allocator's arenas)
    // is not the import's: one small import comes first, unmeasured.
    QTemporaryDir warm;
    const QString small = warm.filePath("small.vcf");
    writeCards(small, 10);
    auto read = readContactsFile(small);
    if (read.index() == 0)
      importContacts(warm.path() + "/", fitContactsFile(std::get<0>(read), {}).contacts, std::nullopt);
  }
  for (auto _ : state) {
    QTemporaryDir data;
    const QString folder = data.path() + "/";
    double s = 0;
    peakMb = std::max(peakMb, memory::peakRiseMb([&] {
                        s = paired::seconds([&] {
                          auto read = readContactsFile(path);
                          if (read.index() != 0) return;
                          const FittedFile fitted = fitContactsFile(std::get<0>(read), {});
                          imported = importContacts(folder, fitted.contacts, std::nullopt).imported;
                        });
                      }));
    state.SetIterationTime(s);
  }
  state.counters["file_mb"] = fileMb;
  state.counters["peak_mb"] = peakMb;
  state.counters["goal_mb"] = 2 * fileMb + 50;
  state.counters["within_goal"] = peakMb <= 2 * fileMb + 50 ? 1 : 0;
  state.counters["imported"] = imported;
}

} // namespace

BENCHMARK(BM_ImportPeakMemory)
    ->Args({3000, 0})
    ->Args({100000, 0})
    ->Args({500000, 0})
    ->Args({3000, 20 * 1024})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
