#include "store/records.h"

#include <benchmark/benchmark.h>

// A column load decodes 30 records; this keeps an eye on the codec's cost.
static void BM_DecodeContactRecord(benchmark::State &state) {
  ContactRecord r = BlankContactRecord();
  r.main.name = ansi::padded(QStringLiteral("Ann Example"));
  const QByteArray bytes = r.encode();
  for (auto _ : state) benchmark::DoNotOptimize(ContactRecord::decode(bytes));
}
BENCHMARK(BM_DecodeContactRecord);

BENCHMARK_MAIN();
