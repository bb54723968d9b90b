// The address-book sync of 3,000 contacts against a real CardDAV server
// (Radicale on 127.0.0.1), each measured beside a floor in the same run: the
// same requests made by a plain client that neither parses nor writes
// anything. The first sync down fills an empty data set from a full address
// book; the idle pass finds nothing changed on either side (goal: within 2x
// of its floor and under 50 ms).

#include "paired.h"

#include "support/sync_rig.h"

#include "exchange/vcard_writer.h"
#include "store/ansi_text.h"
#include "sync/carddav_client.h"
#include "sync/local_cards.h"
#include "sync/sync_pass.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace {

constexpr int kContacts = 3000;

// The server's book filled the quick way: its cards written straight into
// its folder, as a previous client's uploads would have left them.
void fillBook(const synctest::CardDavServer &server) {
  for (int n = 0; n < kContacts; ++n) {
    ExportedSlot slot;
    slot.group = n / kSlotsPerGroup;
    slot.slot = n % kSlotsPerGroup;
    slot.uid = QStringLiteral("card-%1").arg(n);
    slot.groupName = QStringLiteral("Group %1").arg(slot.group);
    slot.record = blankContactRecord();
    slot.record.main.name = ansi::padded(QStringLiteral("Contact %1 M\u00FCller").arg(n));
    slot.record.main.number = ansi::padded(QStringLiteral("+49 30 %1").arg(n));
    if (n % 7 == 0) slot.notes = QByteArray("Notes of this contact\r\nsecond line");
    QFile f(server.bookFolder() + slot.uid + ".vcf");
    if (f.open(QIODevice::WriteOnly)) f.write(writeVCard(slot, VCardVersion::V4));
  }
  // The server reads them all once before anything is measured.
  server.curl("PROPFIND", {}, {}, {"Depth: 1"}, QStringLiteral("alice:secret"), 300000);
}

CardDavAccount account(const synctest::CardDavServer &server) {
  return {QUrl(server.bookUrl()), QStringLiteral("alice"), QStringLiteral("secret"), {}};
}

// The plain client: one request, its reply read and thrown away.
QByteArray plainRequest(QNetworkAccessManager &network, const QUrl &url, const QByteArray &verb, const QByteArray &body,
                        const QByteArray &depth) {
  QNetworkRequest request(url);
  request.setRawHeader("Authorization", "Basic " + QByteArray("alice:secret").toBase64());
  request.setRawHeader("Depth", depth);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml; charset=utf-8"));
  QNetworkReply *reply = network.sendCustomRequest(request, verb, body);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  const QByteArray bytes = reply->readAll();
  reply->deleteLater();
  return bytes;
}

QByteArray syncReport(const QString &token) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
         token.toUtf8() +
         "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>";
}

QString tokenOf(const QByteArray &reply) {
  const qsizetype from = reply.indexOf("sync-token>") + 11;
  return QString::fromUtf8(reply.mid(from, reply.indexOf('<', from) - from));
}

void BM_FirstSyncDown3000_vs_PlainClient(benchmark::State &state) {
  synctest::CardDavServer server;
  fillBook(server);
  QNetworkAccessManager network;
  paired::Pairs pairs;
  for (auto _ : state) {
    QTemporaryDir into;
    const double s = paired::seconds([&] {
      CardDavClient client(account(server));
      const SyncReport report = runSyncPass(into.path() + "/", client, server.bookUrl());
      if (report.downloaded != kContacts) state.SkipWithError("not every card came down");
    });
    const double floor = paired::seconds([&] {
      const QByteArray listing = plainRequest(network, QUrl(server.bookUrl()), "REPORT", syncReport({}), "0");
      for (int from = 0; from < kContacts; from += 200) {
        QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><c:addressbook-multiget xmlns:d=\"DAV:\" "
                          "xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:getetag/><c:address-data/></d:prop>";
        for (int n = from; n < std::min(kContacts, from + 200); ++n)
          body += "<d:href>/shared/book/card-" + QByteArray::number(n) + ".vcf</d:href>";
        body += "</c:addressbook-multiget>";
        benchmark::DoNotOptimize(plainRequest(network, QUrl(server.bookUrl()), "REPORT", body, "1").size());
      }
      benchmark::DoNotOptimize(listing.size());
    });
    state.SetIterationTime(s);
    pairs.add(s * 1e3, floor * 1e3);
  }
  pairs.report(state, "ms", 3.0);
}

void BM_IdleSync3000_vs_PlainClient(benchmark::State &state) {
  synctest::CardDavServer server;
  fillBook(server);
  QTemporaryDir data;
  const QString folder = data.path() + "/";
  {
    CardDavClient client(account(server));
    runSyncPass(folder, client, server.bookUrl());
  }
  QNetworkAccessManager network;
  const QString token = tokenOf(plainRequest(network, QUrl(server.bookUrl()), "REPORT", syncReport({}), "0"));
  paired::Pairs pairs;
  for (auto _ : state) {
    const double s = paired::seconds([&] {
      CardDavClient client(account(server));
      const SyncReport report = runSyncPass(folder, client, server.bookUrl());
      if (report.failure || report.downloaded || report.uploaded)
        state.SkipWithError("the idle pass changed something");
      if (client.requests() != 1) state.SkipWithError("the idle pass made more than one request");
    });
    const double floor = paired::seconds([&] {
      benchmark::DoNotOptimize(plainRequest(network, QUrl(server.bookUrl()), "REPORT", syncReport(token), "0").size());
    });
    state.SetIterationTime(s);
    pairs.add(s * 1e3, floor * 1e3);
  }
  pairs.report(state, "ms", 2.0);
  pairs.reportSpread(state);
  // The part of a pass that reads the data set, for where the time goes.
  state.counters["local_read_ms"] =
      paired::seconds([&] { benchmark::DoNotOptimize(readLocalDataSet(folder).cards.size()); }) * 1e3;
}

} // namespace

BENCHMARK(BM_FirstSyncDown3000_vs_PlainClient)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSync3000_vs_PlainClient)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
