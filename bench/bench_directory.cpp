// The office directory against slapd with 50,000 people: the first page of
// a name search as the program gets it (a fresh connection, the request,
// the entries made into people and handed to the window's thread), beside
// ldapsearch asking the same server the same filter for as many entries.

#include "paired.h"

#include "directory/directory_filter.h"
#include "directory/directory_search.h"
#include "directory/ldap_directory_connection.h"
#include "support/directory_rig.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

#include <optional>

namespace {

constexpr int kRounds = 15;

void BM_DirectoryFirstPageOfANameSearch_vs_Ldapsearch(benchmark::State &state) {
  std::optional<directorytest::SlapdServer> slapd;
  try {
    slapd.emplace(50000);
  } catch (const std::exception &e) {
    return state.SkipWithError(e.what());
  }
  DirectoryServer server;
  server.url = slapd->ldapUrl();
  server.base = directorytest::kBase.toUtf8();
  const DirectoryAttributes attributes = DirectoryAttributes::inetOrgPerson();
  const QString typed = QStringLiteral("anna");
  const QByteArray filter = directorySearchFilter(attributes, typed);

  std::size_t found = 0;
  auto ours = [&] {
    DirectorySearch search([] { return newLdapDirectoryConnection(); });
    QEventLoop loop;
    QObject::connect(&search, &DirectorySearch::answered, &loop, [&](const DirectoryResult &r) {
      found = r.people.size();
      loop.quit();
    });
    search.search(server, attributes, typed);
    loop.exec();
  };
  QStringList arguments{
      "-x", "-LLL", "-H", server.url, "-b", directorytest::kBase, "-z", "200", QString::fromUtf8(filter)};
  for (const QString &a : attributes.all()) arguments << a;
  auto theirs = [&] {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/ldapsearch"), arguments);
    p.waitForFinished(30000);
    p.readAllStandardOutput();
  };
  ours();
  theirs(); // both have the server's pages in memory before the first pair
  paired::Pairs pairs;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const double subject = paired::seconds(ours) * 1000;
      const double floor = paired::seconds(theirs) * 1000;
      pairs.add(subject, floor);
    }
    state.SetIterationTime(1);
  }
  if (found != 200) return state.SkipWithError("the first page did not hold 200 people");
  pairs.report(state, "ms", 1.3);
  pairs.reportSpread(state);
}

} // namespace

BENCHMARK(BM_DirectoryFirstPageOfANameSearch_vs_Ldapsearch)->UseManualTime()->Iterations(1);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
