// Export and import of 3,000 contacts (a full data set, every seventh with
// notes) against a floor measured in the same run: reading and writing the
// same bytes (the import's floor writes every file through the same
// temporary file, fsync and rename). abook converting the same vCard file
// is measured beside them as a peer. The whole --import command is measured
// against a plain script that writes the same files without forcing them
// to the disk.

#include "paired.h"

#include "exchange/contact_export.h"
#include "exchange/contact_import.h"
#include "exchange/contacts_file.h"
#include "store/ansi_text.h"
#include "store/group_files.h"
#include "store/replace_batch.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void safeWrite(const QString &path, const QByteArray &bytes) {
  const QByteArray target = QFile::encodeName(path);
  const QByteArray temporary = target + ".floor";
  const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (::write(fd, bytes.constData(), size_t(bytes.size())) < 0) benchmark::DoNotOptimize(fd);
  ::fsync(fd);
  ::close(fd);
  ::rename(temporary.constData(), target.constData());
}

void forceFolder(const QString &folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(fd);
  ::close(fd);
}

class FullDataSet {
public:
  FullDataSet() {
    for (int g = 0; g < kGroupCount; ++g) {
      QByteArray bytes;
      for (int s = 0; s < kSlotsPerGroup; ++s) {
        const int n = g * kSlotsPerGroup + s;
        ContactRecord r = blankContactRecord();
        r.main = {kHighlightPalette[n % 15], QStringLiteral("Contact %1 M\u00FCller").arg(n),
                  QStringLiteral("+49 30 %1").arg(n), QStringLiteral("c%1@example.org").arg(n)};
        for (int k = 0; k < n % 4; ++k)
          r.extra[k] = {kWhite, QStringLiteral("Entry %1").arg(k), QStringLiteral("555 %1").arg(k), {}};
        bytes += r.encode();
        if (n % 7 == 0) {
          QFile notes(notesFilePath(folder(), g, s));
          if (notes.open(QIODevice::WriteOnly)) notes.write("Notes of this contact\r\nsecond line \x80\r\n");
        }
      }
      QFile f(groupFilePath(folder(), g));
      if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
  }
  QString folder() const { return dir_.path() + "/"; }

private:
  QTemporaryDir dir_;
};

// abook's figures beside the subject's, pair by pair: the medians and the
// median of the pairs' ratios (below 1: faster than abook).
class PeerPairs {
public:
  // False when abook failed, which the caller reports.
  bool add(double subjectMs, double abookMs) {
    if (std::isnan(abookMs)) return false;
    pairs_.add(subjectMs, abookMs);
    ratios_.push_back(subjectMs / abookMs);
    return true;
  }
  void report(benchmark::State &state) const {
    pairs_.reportAs(state, "subject_again", "abook");
    state.counters["vs_abook"] = paired::median(ratios_);
  }

private:
  paired::Pairs pairs_;
  std::vector<double> ratios_;
};

// Seconds abook takes to convert `in` from one format to another. abook
// will not write over a file that is there (it reads its input, says
// "cannot write file" and ends early), so the last run's output goes first.
double abookSeconds(const QString &in, const QString &inFormat, const QString &outFormat) {
  const QString out = in + ".peer";
  QFile::remove(out);
  int exitCode = -1;
  const double s = paired::seconds([&] {
    QProcess p;
    p.start(QStringLiteral("abook"),
            {"--convert", "--informat", inFormat, "--infile", in, "--outformat", outFormat, "--outfile", out});
    p.waitForFinished(60000);
    exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  });
  return exitCode == 0 && QFile::exists(out) ? s : std::numeric_limits<double>::quiet_NaN();
}

void BM_Export3000_vs_RawReadAndWrite(benchmark::State &state) {
  FullDataSet data;
  QTemporaryDir out;
  const QString vcf = out.filePath("all.vcf");
  const QByteArray sample = exportContacts(data.folder(), {}, VCardVersion::V4).bytes;
  {
    QFile f(vcf);
    if (f.open(QIODevice::WriteOnly)) f.write(sample);
  }
  const QString book = out.filePath("addressbook");
  QProcess::execute(QStringLiteral("abook"),
                    {"--convert", "--informat", "vcard", "--infile", vcf, "--outformat", "abook", "--outfile", book});
  paired::Pairs pairs;
  PeerPairs peers;
  for (auto _ : state) {
    const double s = paired::seconds([&] {
      QFile f(vcf);
      if (f.open(QIODevice::WriteOnly)) f.write(exportContacts(data.folder(), {}, VCardVersion::V4).bytes);
    });
    const double floor = paired::seconds([&] {
      for (const QString &name : QDir(data.folder()).entryList(QDir::Files))
        benchmark::DoNotOptimize(readAll(data.folder() + name).size());
      QFile f(vcf + ".floor");
      if (f.open(QIODevice::WriteOnly)) f.write(sample);
    });
    state.SetIterationTime(s);
    pairs.add(s * 1e3, floor * 1e3);
    // abook's export: its own address book of the same contacts written as vCards.
    if (!peers.add(s * 1e3, abookSeconds(book, QStringLiteral("abook"), QStringLiteral("vcard")) * 1e3)) {
      state.SkipWithError("abook did not convert its address book");
      break;
    }
  }
  pairs.report(state, "ms", 3.0);
  pairs.reportSpread(state);
  peers.report(state);
}

// Against abook converting the same file, pair by pair (goal: within 2x);
// the plain safe write of the same files is reported beside it, and so are
// the part of the subject spent reading and fitting the cards, the time
// the kernel takes to create as many empty files, which no import that
// writes the data set's files can spend less than, and the same files
// written as the import writes them (each forced beside the others, then
// renamed, the folder forced once) from bytes made beforehand: the least a
// sound import can take here.
void BM_Import3000_vs_Abook(benchmark::State &state) {
  FullDataSet data;
  QTemporaryDir out;
  const QString vcf = out.filePath("all.vcf");
  {
    QFile f(vcf);
    if (f.open(QIODevice::WriteOnly)) f.write(exportContacts(data.folder(), {}, VCardVersion::V4).bytes);
  }
  std::vector<std::pair<QString, QByteArray>> files;
  for (const QString &name : QDir(data.folder()).entryList(QDir::Files))
    files.emplace_back(name, readAll(data.folder() + name));
  paired::Pairs pairs, safeWrites, creates, batches;
  std::vector<double> readAndFit;
  // Every run's files stay until the end: a file system that has just
  // freed hundreds of files makes the next ones slower to create.
  std::vector<std::unique_ptr<QTemporaryDir>> made;
  for (auto _ : state) {
    QTemporaryDir &target = *made.emplace_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir &floorTarget = *made.emplace_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir &emptyTarget = *made.emplace_back(std::make_unique<QTemporaryDir>());
    QTemporaryDir &batchTarget = *made.emplace_back(std::make_unique<QTemporaryDir>());
    const QString into = target.path() + "/";
    const double s = paired::seconds([&] {
      FittedFile fitted;
      readAndFit.push_back(paired::seconds([&] {
                             auto read = readContactsFile(vcf);
                             fitted = fitContactsFile(std::get<0>(read), {});
                           }) *
                           1e3);
      const ImportReport report = importContacts(into, fitted.contacts, std::nullopt);
      if (report.imported != kGroupCount * kSlotsPerGroup) state.SkipWithError("not every contact was imported");
    });
    const double floor = paired::seconds([&] {
      benchmark::DoNotOptimize(readAll(vcf).size());
      for (const auto &[name, bytes] : files) safeWrite(floorTarget.path() + "/" + name, bytes);
      forceFolder(floorTarget.path());
    });
    const double empty = paired::seconds([&] {
      const int folder = ::open(QFile::encodeName(emptyTarget.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      for (const auto &[name, bytes] : files)
        ::close(::openat(folder, QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      ::close(folder);
    });
    const double batch = paired::seconds([&] {
      ReplaceBatch written(batchTarget.path() + "/");
      for (const auto &[name, bytes] : files) written.stage(name, bytes);
      written.commit();
    });
    state.SetIterationTime(s);
    const double abook = abookSeconds(vcf, QStringLiteral("vcard"), QStringLiteral("abook"));
    if (std::isnan(abook)) {
      state.SkipWithError("abook did not convert the vCard file");
      break;
    }
    pairs.add(s * 1e3, abook * 1e3);
    safeWrites.add(s * 1e3, floor * 1e3);
    creates.add(s * 1e3, empty * 1e3);
    batches.add(s * 1e3, batch * 1e3);
  }
  pairs.report(state, "ms", 2.0);
  pairs.reportSpread(state);
  safeWrites.reportAs(state, "subject_again", "safe_write_floor");
  creates.reportAs(state, "subject_again", "empty_creates");
  batches.reportAs(state, "subject_again", "sound_floor");
  state.counters["read_and_fit"] = paired::median(readAndFit);
}

// 3,000 cards as phones write them with a photo of 20 KB each: the import
// keeps each photo beside its contact. Against abook converting the same
// file, pair by pair (goal: within 2x, as for the plain cards).
void BM_ImportPhotos3000_vs_Abook(benchmark::State &state) {
  QTemporaryDir out;
  const QString vcf = out.filePath("photos.vcf");
  {
    QFile f(vcf);
    if (!f.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the cards");
    QByteArray photo(20 * 1024, '\0');
    for (qsizetype i = 0; i < photo.size(); ++i) photo[i] = char((i * 7919) % 251);
    const QByteArray encoded = photo.toBase64();
    for (int i = 0; i < kGroupCount * kSlotsPerGroup; ++i) {
      QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + QByteArray::number(i) +
                        "\r\nN:" + QByteArray::number(i) + ";Person;;;\r\nTEL;TYPE=CELL:+49 170 " +
                        QByteArray::number(i) + "\r\nORG:Firm " + QByteArray::number(i % 50) +
                        "\r\nBDAY:1970-01-01\r\nPHOTO;ENCODING=b;TYPE=JPEG:";
      for (qsizetype at = 0; at < encoded.size(); at += 74) card += (at ? " " : "") + encoded.mid(at, 74) + "\r\n";
      f.write(card + "END:VCARD\r\n");
    }
  }
  paired::Pairs pairs;
  std::vector<double> readAndFit;
  std::vector<std::unique_ptr<QTemporaryDir>> made;
  for (auto _ : state) {
    QTemporaryDir &target = *made.emplace_back(std::make_unique<QTemporaryDir>());
    const double s = paired::seconds([&] {
      FittedFile fitted;
      readAndFit.push_back(paired::seconds([&] {
                             auto read = readContactsFile(vcf);
                             fitted = fitContactsFile(std::get<0>(read), {});
                           }) *
                           1e3);
      const ImportReport report = importContacts(target.path() + "/", fitted.contacts, std::nullopt);
      if (report.imported != kGroupCount * kSlotsPerGroup) state.SkipWithError("not every contact was imported");
    });
    state.SetIterationTime(s);
    const double abook = abookSeconds(vcf, QStringLiteral("vcard"), QStringLiteral("abook"));
    if (std::isnan(abook)) {
      state.SkipWithError("abook did not convert the vCard file");
      break;
    }
    pairs.add(s * 1e3, abook * 1e3);
  }
  pairs.report(state, "ms", 2.0);
  pairs.reportSpread(state);
  state.counters["read_and_fit"] = paired::median(readAndFit);
}

// A fresh user's home for one run of the command: the private data set in
// use, no display, a runtime folder of its own.
class CommandHome {
public:
  CommandHome() {
    QDir().mkpath(runtime());
    QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(dataFolder());
    SettingsRecord settings;
    settings.DataLocation = 0;
    writeSettings(dataFolder(), settings);
  }
  QString dataFolder() const { return dir_.path() + "/.local/share/Orvane Software/Telvarin_Data/"; }
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) env.remove(name);
    env.insert("HOME", dir_.path());
    env.insert("XDG_DATA_HOME", dir_.path() + "/.local/share");
    env.insert("XDG_RUNTIME_DIR", runtime());
    return env;
  }

private:
  QString runtime() const { return dir_.path() + "/run"; }
  QTemporaryDir dir_;
};

// The floor of the whole command: a plain script that reads the vCard file
// and writes the files the import makes, with the same bytes, each to a
// temporary name renamed into place, never forced to the disk.
const char *const kPlainImportScript = R"(
import os, sys
source, model, target = sys.argv[1:4]
with open(source, 'rb') as f:
    f.read()
for name in sorted(os.listdir(model)):
    with open(os.path.join(model, name), 'rb') as f:
        data = f.read()
    temporary = os.path.join(target, name + '.new')
    with open(temporary, 'wb') as f:
        f.write(data)
    os.rename(temporary, os.path.join(target, name))
)";

void BM_ImportCommand3000_vs_PlainScript(benchmark::State &state) {
  FullDataSet data;
  QTemporaryDir out;
  const QString vcf = out.filePath("all.vcf");
  {
    QFile f(vcf);
    if (f.open(QIODevice::WriteOnly)) f.write(exportContacts(data.folder(), {}, VCardVersion::V4).bytes);
  }
  // What the import makes, for the script to write again.
  const QString model = out.filePath("model/");
  QDir().mkpath(model);
  importContacts(model, fitContactsFile(std::get<0>(readContactsFile(vcf)), {}).contacts, std::nullopt);
  paired::Pairs pairs;
  std::vector<std::unique_ptr<CommandHome>> homes; // kept until the end, as above
  std::vector<std::unique_ptr<QTemporaryDir>> made;
  for (auto _ : state) {
    const CommandHome &home = *homes.emplace_back(std::make_unique<CommandHome>());
    QTemporaryDir &floorTarget = *made.emplace_back(std::make_unique<QTemporaryDir>());
    QString told;
    const double s = paired::seconds([&] {
      QProcess p;
      p.setProcessEnvironment(home.environment());
      p.start(QStringLiteral(TELVARIN_BINARY_DIR "/telvarin"), {"--import", vcf});
      p.waitForFinished(120000);
      told = QString::fromUtf8(p.readAllStandardOutput());
    });
    if (!told.contains(QStringLiteral("Imported: %1\n").arg(kGroupCount * kSlotsPerGroup))) {
      state.SkipWithError("the command did not import every contact");
      break;
    }
    const double floor = paired::seconds([&] {
      QProcess::execute(QStringLiteral("python3"), {"-c", kPlainImportScript, vcf, model, floorTarget.path()});
    });
    state.SetIterationTime(s);
    pairs.add(s * 1e3, floor * 1e3);
  }
  pairs.report(state, "ms", 1.2);
  pairs.reportSpread(state);
}

} // namespace

BENCHMARK(BM_ImportCommand3000_vs_PlainScript)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export3000_vs_RawReadAndWrite)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPhotos3000_vs_Abook)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import3000_vs_Abook)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
