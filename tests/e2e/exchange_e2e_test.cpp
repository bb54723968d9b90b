// Contacts brought in and taken out with the real program: an import from
// the command line while a copy runs shows at once in its columns; a large
// import killed again and again leaves every file whole and every contact
// at most once, and finishes on the next run.

#include "support/command_line_answer.h"
#include "support/file_bytes.h"
#include "support/private_data_set.h"
#include "support/slot_places.h"
#include "support/small_windows.h"
#include "support/x_session.h"

#include "recovery/snapshots.h"
#include "store/atomic_file.h"
#include "store/group_files.h"
#include "store/slot_files.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

#include <csignal>
#include <sys/stat.h>

using namespace e2e;

namespace {

// Card i of a large file; every seventh has notes that say whose they are.
QByteArray manyCards(int count) {
  // Card i gets the name "Person i", i as family name, a cell number with i padded to six digits
  // (i = 42 gives +1 555 000042) and its own mail address. So no two cards match by name or by
  // number, and a duplicate later can only come from the import itself.
  QByteArray file;
  for (int i = 0; i < count; ++i) {
    file += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person %1\r\nN:%1;Person;;;\r\nTEL;TYPE=CELL:+1 555 %2\r\n"
                           "EMAIL:p%1@example.org\r\n")
                .arg(i)
                .arg(i, 6, 10, QLatin1Char('0'))
                .toUtf8();
    // Cards 0, 7, 14 and so on get a NOTE whose escaped \n is a vCard line break. The tests expect
    // it stored as CRLF, e.g. "Notes of person 7\r\nsecond line".
    if (i % 7 == 0) file += QStringLiteral("NOTE:Notes of person %1\\nsecond line\r\n").arg(i).toUtf8();
    file += "END:VCARD\r\n";
  }
  return file;
}

TEST(ExchangeCommandLine, ImportWhileACopyRunsShowsTheContactsAtOnce) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  savePrivateSettings(folder);
  ContactRecord ann = blankContactRecord();
  ann.main.name = ansi::padded("Ann Archer");
  writeContact(folder, 0, 0, ann);
  program.start();
  QString window;
  ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));
  // The second start runs another copy while the window is up; it must end within ten seconds and
  // leave the first window on screen.
  ASSERT_TRUE(program.start()->waitForFinished(10000));
  ASSERT_TRUE(waitUntil([&] { return x.isViewable(window); }));

  writeFile(program.home() + "/red.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Rita Red\r\nTEL:555 0100\r\n"
                                         "X-TELVARIN-COLOR:000000FF\r\nEND:VCARD\r\n");
  // The command line counts groups from 1 and the files from 0: --group 1 lands in file group 0.
  // Ann holds slot 0 there, so Rita must take slot 1 and Ann must stay where she was.
  const Answer imported = answer(program, {"--import", program.home() + "/red.vcf", "--group", "1"});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_TRUE(imported.out.contains("\nImported: 1\n")) << imported.out.toStdString();
  EXPECT_EQ(readContact(folder, 0, 1).main.name.trimmed(), QStringLiteral("Rita Red"));
  EXPECT_EQ(readContact(folder, 0, 0).main.name.trimmed(), QStringLiteral("Ann Archer"));

  // Slot 2 of the first column turns the contact's red without anything
  // else happening in the window.
  const QPoint probe = slotPoint(1, 1) + QPoint(-20, -5);
  QString pixel;
  EXPECT_TRUE(waitUntil(
      [&] {
        // Reads one pixel of the running window through the screenshot tool's text output. Red is
        // accepted in three spellings (8-bit srgb, 16-bit hex, 8-bit hex) because the format
        // depends on the image the tool gets.
        pixel = x.run("import",
                      {"-window", window, "-crop", QStringLiteral("1x1+%1+%2").arg(probe.x()).arg(probe.y()), "txt:-"});
        return pixel.contains("srgb(255,0,0)") || pixel.contains("#FFFF00000000") || pixel.contains("#FF0000 ");
      },
      std::chrono::seconds(5)))
      << pixel.toStdString();
  x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/import_running_copy.png"));

  // Group 1 on the command line is file group 0 again, so the export must carry both the contact
  // written before start and the one just imported.
  const Answer exported = answer(program, {"--export", program.home() + "/out.vcf", "--group", "1"});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  const QByteArray out = program.readFile(program.home() + "/out.vcf");
  EXPECT_TRUE(out.contains("\r\nFN:Ann Archer\r\n"));
  EXPECT_TRUE(out.contains("\r\nFN:Rita Red\r\n"));
}

// A notes file the program would not open itself (it follows no link and
// reads only plain files) stops the export with the program's own words for
// what stands there, and no half-written file is left.
TEST(ExchangeCommandLine, AnExportMeetingSomethingOtherThanANotesFileSaysWhatItIsAndWritesNothing) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  savePrivateSettings(folder);
  ContactRecord ann = blankContactRecord();
  ann.main.name = ansi::padded("Ann Archer");
  writeContact(folder, 0, 0, ann);
  const QString notes = notesFilePath(folder, 0, 0);
  const QString elsewhere = program.home() + "/elsewhere.txt";
  writeFile(elsewhere, "Notes kept elsewhere");

  // Each case plants one kind of thing at contact 0,0's notes path and gives the exact text
  // expected after "telvarin: " on the error output.
  const struct {
    const char *what;
    std::function<bool()> plant;
    QString told;
  } cases[] = {
      {"a pipe", [&] { return ::mkfifo(QFile::encodeName(notes).constData(), 0600) == 0; },
       notes + " is not a plain file, which the program does not read or write."},
      {"a link", [&] { return QFile::link(elsewhere, notes); },
       notes + " is a link, which the program does not follow."},
      {"a folder", [&] { return QDir().mkdir(notes); }, notes + " is a folder, where the program keeps a file."},
  };
  const QString out = program.home() + "/out.vcf";
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.plant());
    const Answer exported = answer(program, {"--export", out});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_EQ(exported.err, "telvarin: " + c.told + "\n");
    EXPECT_FALSE(QFile::exists(out));
    // What was planted is removed (rmdir for the folder, remove for the pipe and the link), so the
    // next case and the final export start from a free notes path.
    ASSERT_TRUE(QFileInfo(notes).isDir() ? QDir().rmdir(notes) : QFile::remove(notes));
  }
  const Answer exported = answer(program, {"--export", out});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  EXPECT_TRUE(program.readFile(out).contains("\r\nFN:Ann Archer\r\n"));
  // The linked file is unchanged, so the refused export neither wrote through the link nor changed
  // what it points to.
  EXPECT_EQ(program.readFile(elsewhere), "Notes kept elsewhere");
}

// An export never goes onto the program's own files, into a data set's
// folders, or through a link: it is refused naming the target, and nothing
// there changes.
TEST(ExchangeCommandLine, AnExportOntoTheProgramsFilesOrALinkIsRefusedAndWritesNothing) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  savePrivateSettings(folder);
  ContactRecord ann = blankContactRecord();
  ann.main.name = ansi::padded("Ann Archer");
  writeContact(folder, 0, 0, ann);
  const QString common = program.commonDataFolder();
  // A common data folder is made by hand, with a Snapshots folder and a blank group file of the
  // full group size, so that targets in it exist to be refused.
  QDir().mkpath(common + "Snapshots");
  writeFile(groupFilePath(common, 0), QByteArray(kGroupFileSize, ' '));
  const QString elsewhere = program.home() + "/elsewhere.txt";
  writeFile(elsewhere, "kept elsewhere");
  const QString link = program.home() + "/link.vcf", dangling = program.home() + "/dangling.vcf";
  ASSERT_TRUE(QFile::link(elsewhere, link));
  // The dangling link points at a file that does not exist; the export must not create that file
  // by writing through the link.
  ASSERT_TRUE(QFile::link(program.home() + "/made-by-the-link.vcf", dangling));

  const QString targets[] = {groupFilePath(folder, 0),
                             folder + "Dial.ini",
                             folder + "new.vcf",
                             groupFilePath(common, 0),
                             common + "Snapshots/new.vcf",
                             program.programFolder() + "telvarin",
                             link,
                             dangling};
  std::map<QString, QByteArray> before;
  // Contents are recorded before any export, and after each refused attempt every target is
  // compared, not just the one named. A stray write to any of them fails the test.
  for (const QString &target : targets) before[target] = program.readFile(target);
  for (const QString &target : targets) {
    SCOPED_TRACE(target.toStdString());
    const Answer exported = answer(program, {"--export", target});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_TRUE(exported.err.contains(target)) << exported.err.toStdString();
    for (const auto &[path, bytes] : before) EXPECT_EQ(program.readFile(path), bytes) << path.toStdString();
  }
  EXPECT_FALSE(QFile::exists(folder + "new.vcf"));
  EXPECT_FALSE(QFile::exists(program.home() + "/made-by-the-link.vcf"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());

  // A file of the user's is replaced whole, keeping its modes, and no
  // temporary file is left beside it.
  const QString out = program.home() + "/out.vcf";
  // A user's file with mode 0640 must keep that mode after the export replaces it. The hidden-file
  // pattern check then shows that no temporary file with the same prefix was left behind.
  writeFile(out, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(out).constData(), 0640), 0);
  const Answer exported = answer(program, {"--export", out});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  EXPECT_TRUE(program.readFile(out).contains("\r\nFN:Ann Archer\r\n"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(QDir(program.home()).entryList({"out.vcf*"}, QDir::Files | QDir::Hidden), QStringList{"out.vcf"});
}

TEST(ExchangeCommandLine, ALargeImportKilledAgainAndAgainLeavesWholeFilesAndEveryContactOnce) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  savePrivateSettings(folder);
  constexpr int kCards = 3000;
  const QString file = program.home() + "/many.vcf";
  writeFile(file, manyCards(kCards));

  // Each kill lands once the import has got a chosen way on, however slow
  // the machine: the first as it writes its first new file, the later ones
  // once a few more group files are in place. At least one must land
  // half-way for the test to mean anything (the new files written and not
  // all of them in place).
  bool killedHalfWay = false;
  // Counts files in the data folder whose names hold ".new-", hidden ones included; a rise means
  // the import has begun writing new files that are not yet in place.
  const auto pendingFiles = [&] { return QDir(folder).entryList({"*.new-*"}, QDir::Files | QDir::Hidden).size(); };
  const auto groupFilesThere = [&] {
    int there = 0;
    for (int g = 0; g < kGroupCount; ++g) there += QFileInfo::exists(groupFilePath(folder, g)) ? 1 : 0;
    return there;
  };
  // When more is 0, the kill comes at the first sign of writing. For the other values it comes
  // once that many further group files are in place. Files stay from run to run, so groupsBefore
  // grows and each run is killed further along.
  for (const int more : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55}) {
    SCOPED_TRACE(more);
    const qsizetype pendingBefore = pendingFiles();
    const int groupsBefore = groupFilesThere();
    QProcess p;
    p.setProcessEnvironment(noDisplay(program));
    p.start(program.programFolder() + "telvarin", {"--import", file});
    ASSERT_TRUE(p.waitForStarted());
    const auto gotThatFar = [&] {
      return more == 0 ? pendingFiles() > pendingBefore || groupFilesThere() > groupsBefore
                       : groupFilesThere() >= groupsBefore + more;
    };
    while (p.state() == QProcess::Running && !gotThatFar()) p.waitForFinished(1);
    // An import that ended by itself has no process id left to kill.
    if (p.state() == QProcess::Running) ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished();
    // After each kill, every group file that exists must have the full group size; a short file
    // would mean one was left half-written.
    int groupFiles = 0;
    for (int g = 0; g < kGroupCount; ++g) {
      const QFileInfo info(groupFilePath(folder, g));
      if (!info.exists()) continue;
      ++groupFiles;
      EXPECT_EQ(info.size(), kGroupFileSize) << "group " << g;
    }
    // Some but not all group files, or more pending files than before this run, means this kill
    // interrupted the import half-way.
    if ((groupFiles > 0 && groupFiles < kGroupCount) || pendingFiles() > pendingBefore) killedHalfWay = true;
  }
  EXPECT_TRUE(killedHalfWay);
  // An import left to end on its own must now finish the work that the killed runs left undone.
  const Answer last = answer(program, {"--import", file});
  ASSERT_EQ(last.exitCode, 0) << last.err.toStdString();

  std::set<QString> names;
  int filled = 0;
  for (int g = 0; g < kGroupCount; ++g) {
    for (int s = 0; s < kSlotsPerGroup; ++s) {
      const ContactRecord r = readContact(folder, g, s);
      if (isEmptySlot(r)) continue;
      ++filled;
      const QString name = r.main.name.trimmed();
      // set::insert returns false for a name already seen, so a contact stored twice fails here.
      EXPECT_TRUE(names.insert(name).second) << name.toStdString() << " twice";
      // "Person " is 7 characters, so "Person 42" gives 42; the number decides whether a notes
      // file must exist.
      const int i = name.mid(7).toInt();
      const QString notesPath = notesFilePath(folder, g, s);
      if (i % 7 == 0)
        EXPECT_EQ(program.readFile(notesPath), QStringLiteral("Notes of person %1\r\nsecond line").arg(i).toUtf8());
      else EXPECT_FALSE(QFile::exists(notesPath)) << name.toStdString();
    }
  }
  // Exactly 3,000 filled slots, together with unique names, means every card is there once and
  // none is missing.
  EXPECT_EQ(filled, kCards);
  for (const QString &name : QDir(folder).entryList(QDir::Files))
    EXPECT_TRUE(name.startsWith("Group") || name == "Dial.ini" || isPendingFileName(name)) << name.toStdString();

  // All 3,000 go out again, and a second import finds them all there.
  ASSERT_EQ(answer(program, {"--export", program.home() + "/all.vcf"}).exitCode, 0);
  EXPECT_EQ(program.readFile(program.home() + "/all.vcf").count("BEGIN:VCARD"), kCards);
  const Answer again = answer(program, {"--import", program.home() + "/all.vcf"});
  // All 3,000 must be found as duplicates, so none is imported a second time.
  EXPECT_TRUE(again.out.contains("Imported: 0\nSkipped as duplicates: 3000\n")) << again.out.toStdString();
}

TEST(ExchangeCommandLine, AnImportTakesTheDaysSnapshotReadsCrOnlyCardsAndNamesTheColumnsItDidNotUse) {
  XSession x;
  Program program{x};
  const QString folder = program.privateDataFolder();
  savePrivateSettings(folder);
  ContactRecord ann = blankContactRecord();
  ann.main.name = ansi::padded("Ann Archer");
  writeContact(folder, 0, 0, ann);

  // The cards end lines with a lone CR; two contacts must still be read. Without --group they go
  // to group 1.
  writeFile(program.home() + "/mac.vcf", "BEGIN:VCARD\rVERSION:3.0\rFN:Carol Mac\rTEL:555 0101\rEND:VCARD\r"
                                         "BEGIN:VCARD\rVERSION:3.0\rFN:Dan Mac\rEND:VCARD\r");
  const Answer mac = answer(program, {"--import", program.home() + "/mac.vcf"});
  ASSERT_EQ(mac.exitCode, 0) << mac.err.toStdString();
  EXPECT_TRUE(mac.out.startsWith("2 contacts imported into group 1")) << mac.out.toStdString();
  EXPECT_TRUE(mac.out.contains("\nImported: 2\n")) << mac.out.toStdString();
  // The import was the day's first write.
  EXPECT_TRUE(QFileInfo(recovery::snapshotsFolder(folder) + recovery::dayName(QDate::currentDate())).isDir());

  // Cards as phones and mail programs write them: what a slot has no field
  // for is kept beside the contact and named in the summary.
  writeFile(
      program.home() + "/phones.vcf",
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;\r\n"
      "TEL;CELL;PREF:+49 170 1234567\r\nTEL;WORK:030 1234\r\nADR;HOME:;;Hauptstr. 1;Berlin;;10115;DE\r\n"
      "END:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Grace Okafor\r\nN:Okafor;Grace;;;\r\nORG:Okafor Clinic\r\nTITLE:Surgeon\r\n"
      "item1.TEL:+234 1 555 0002\r\nitem1.X-ABLabel:Clinic\r\nTEL:+234 801 000 0001\r\n"
      "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD\r\nBDAY:1980-02-29\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Exa\r\n"
      " mple\r\nTEL;VALUE=uri;PREF=1:tel:+1-555-0100\r\nTEL;VALUE=uri;TYPE=work:tel:+1-555-0199;ext=12\r\n"
      "URL:https://ann.example\r\nEND:VCARD\r\n");
  // Group 5 on the command line is file group 4. The three cards take slots 0 to 2 in file order:
  // Jürgen, Grace, then Ann, whose FN is folded onto a second line starting with a space.
  const Answer phones = answer(program, {"--import", program.home() + "/phones.vcf", "--group", "5"});
  ASSERT_EQ(phones.exitCode, 0) << phones.err.toStdString();
  EXPECT_TRUE(phones.out.contains("Imported: 3\n")) << phones.out.toStdString();
  EXPECT_TRUE(phones.out.startsWith("3 contacts imported into group 5; kept beside them: addresses, organisations, "
                                    "titles, photos, birthdays, web addresses.\n"))
      << phones.out.toStdString();
  EXPECT_FALSE(phones.out.contains("not kept")) << phones.out.toStdString();
  // Jürgen's main number is expected to be the preferred cell number, with his work number as the
  // first extra entry under the name "Work".
  const ContactRecord juergen = readContact(folder, 4, 0);
  EXPECT_EQ(juergen.main.number.trimmed(), "+49 170 1234567");
  EXPECT_EQ(juergen.extra[0].name.trimmed(), "Work");
  EXPECT_FALSE(QFileInfo::exists(notesFilePath(folder, 4, 1))) << "the organisation stays out of the notes";
  // Organisation and title go to the leftovers file, not to the notes, and are kept there as vCard
  // lines.
  EXPECT_TRUE(program.readFile(leftOversFilePath(folder, 4, 1)).contains("\r\nORG:Okafor Clinic\r\nTITLE:Surgeon\r\n"));
  // Grace's first extra entry takes its name from the item1 label that belongs to her clinic
  // number.
  EXPECT_EQ(readContact(folder, 4, 1).extra[0].name.trimmed(), "Clinic");
  const ContactRecord annExample = readContact(folder, 4, 2);
  // The tel: URI's ";ext=12" is expected to become ",12" after the number.
  EXPECT_EQ(annExample.extra[0].number.trimmed(), "+1-555-0199,12");
  EXPECT_EQ(annExample.extra[0].name.trimmed(), "Work");

  // Only the Name and Phone columns can be used; the summary must name the other two in header
  // order.
  writeFile(program.home() + "/book.csv", "Name,Phone,Company,Birthday\r\nEve Example,555 0102,Acme,1990-01-01\r\n");
  const Answer csv = answer(program, {"--import", program.home() + "/book.csv"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
  EXPECT_TRUE(csv.out.contains("Imported: 1\n")) << csv.out.toStdString();
  EXPECT_TRUE(csv.out.contains("Columns not used: Company, Birthday\n")) << csv.out.toStdString();
}

// A window captioned " Telvarin" (a message, a question, the progress)
// that is on the screen and is none of `old`.
QString newTelvarinBox(const XSession &x, const QStringList &old) {
  // Returns the first window on screen titled " Telvarin" that is not in old, or an empty string
  // if there is none. Passing the boxes already seen lets each step find the next new one:
  // question, then progress, then report.
  for (const QString &w : x.windowsNamed("^ Telvarin$"))
    if (!old.contains(w) && x.isViewable(w)) return w;
  return {};
}

class ExchangeWindows : public ::testing::Test {
protected:
  XSession x;
  Program program{x};
  QString window;
  QString folder() const { return program.privateDataFolder(); }
  // Starts the program, waits for its window, then starts a second copy that must end within ten
  // seconds, and finally waits until the window has the focus. extra passes environment settings
  // to both starts.
  void startShown(const QProcessEnvironment &extra = {}) {
    program.start(extra);
    ASSERT_TRUE(waitUntil([&] { return !(window = program.mainWindow()).isEmpty(); }));
    ASSERT_TRUE(program.start(extra)->waitForFinished(10000));
    ASSERT_TRUE(x.ready(window)) << "the main window did not come up with the focus";
  }
  void key(const QString &k) { x.run("xdotool", {"key", k}); }
  void type(const QString &text) { x.run("xdotool", {"type", "--delay", "20", text}); }
  void screenshot(const char *name) { x.screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/") + QLatin1String(name)); }
  // The result of waitUntil is ignored, so an empty string means the window never appeared;
  // callers test for that themselves.
  QString viewable(const QString &regex) {
    QString w;
    waitUntil([&] { return !(w = x.viewableNamed(regex)).isEmpty(); });
    return w;
  }
};

TEST_F(ExchangeWindows, TheTrayMenusImportTakesAFileFromTheFileDialogAndShowsProgressAndAReport) {
  savePrivateSettings(folder());
  // Starting in the third group, 300 cards fill file groups 2 to 11, which is 30 per group; the
  // last card, Person 299, lands in group 11, slot 29.
  constexpr int kCards = 300; // ten groups' worth
  const QString file = program.home() + "/phone.vcf";
  writeFile(file, manyCards(kCards));
  // Each group file the import fills waits a little, so that the progress
  // bar (shown after half a second) is there to be seen.
  QProcessEnvironment slow;
  // 400 ms is a pause inside each pass of the import, so ten groups take several seconds and the
  // progress bar has time to be seen.
  slow.insert("TELVARIN_PAUSE_INSIDE_PASSES_MS", "400");
  startShown(slow);
  QString icon;
  ASSERT_TRUE(waitUntil([&] { return !(icon = trayIcon(x)).isEmpty(); })) << "no icon in the tray";
  x.run("xdotool", {"mousemove", "--window", icon, "8", "8", "click", "3"});
  QString menu;
  ASSERT_TRUE(waitUntil([&] { return !(menu = popUpMenu(x)).isEmpty(); })) << "no tray menu";
  key("Down");
  key("Down");
  key("Down");
  key("Down"); // Show, Close, Cancel, then "Import contacts…"
  screenshot("tray_menu_import.png");
  key("Return");

  const QString dialog = viewable("^ Telvarin - Import contacts$");
  if (dialog.isEmpty()) screenshot("import_file_dialog_missing.png");
  ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
  x.run("xdotool", {"windowactivate", "--sync", dialog});
  ASSERT_TRUE(x.ready(dialog)) << "the file dialog did not take the focus";
  screenshot("import_file_dialog.png");
  type(file); // the file name field has the focus
  key("Return");

  // Which group: the third.
  QString question;
  ASSERT_TRUE(waitUntil([&] { return !(question = newTelvarinBox(x, {})).isEmpty(); })) << "no group question";
  x.run("xdotool", {"windowactivate", "--sync", question});
  // Selects what the field already holds, so typing 3 replaces it instead of adding to it.
  key("ctrl+a");
  type("3");
  key("Return");

  QString progress;
  ASSERT_TRUE(waitUntil(
      [&] {
        // A new box counts as the progress bar only while group file 11 is still missing, i.e.
        // while the import has not yet finished.
        return !(progress = newTelvarinBox(x, {question})).isEmpty() && !QFile::exists(groupFilePath(folder(), 11));
      },
      std::chrono::seconds(10)))
      << "no progress bar while the import ran";
  // The bar has moved on from its start once a few groups are filled.
  waitUntil([&] { return QFile::exists(groupFilePath(folder(), 5)); }, std::chrono::seconds(30));
  screenshot("import_progress.png");

  // Group file 11 is the last one the import fills, so its presence means the import is done.
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(groupFilePath(folder(), 11)); }, std::chrono::seconds(30)))
      << "the import did not finish";
  QString report;
  ASSERT_TRUE(waitUntil([&] {
    report = newTelvarinBox(x, {question, progress});
    return !report.isEmpty();
  })) << "no report";
  screenshot("import_tray_report.png");
  x.run("xdotool", {"windowactivate", "--sync", report});
  key("Return");
  EXPECT_TRUE(waitUntil([&] { return !x.isViewable(report); }));

  // In file order from the third group on: groups 3 to 12 as the user counts.
  for (int slot = 0; slot < kSlotsPerGroup; ++slot) EXPECT_TRUE(isEmptySlot(readContact(folder(), 1, slot))) << slot;
  EXPECT_EQ(readContact(folder(), 2, 0).main.name.trimmed(), QStringLiteral("Person 0"));
  EXPECT_EQ(readContact(folder(), 11, 29).main.name.trimmed(), QStringLiteral("Person 299"));
  // Person 7 is the eighth card and the first of group 2 after slot 0 to have notes, so its notes
  // file is group 2, slot 7.
  EXPECT_EQ(program.readFile(notesFilePath(folder(), 2, 7)), QByteArray("Notes of person 7\r\nsecond line"));
}

TEST_F(ExchangeWindows, ShiftAndARightClickOnAHeaderExportTheColumnsGroup) {
  savePrivateSettings(folder());
  // Ann is in file group 0; Wes and Wanda are in file group 1, which the header below shows, so
  // only those two may be exported.
  for (const auto &[group, slot, name] : {std::tuple{0, 0, "Ann Archer"}, {1, 0, "Wes Worker"}, {1, 4, "Wanda Work"}}) {
    ContactRecord r = blankContactRecord();
    r.main.name = ansi::padded(QString::fromLatin1(name));
    writeContact(folder(), group, slot, r);
  }
  startShown();
  // Column 2 shows group 2 (number 1 on disk).
  const QPoint header((2736 + 36 + 1284) / 15, (36 + 36 + 168) / 15);
  x.moveTo(window, header);
  // Shift is held down across the right click, so the click is the shifted one that opens the
  // export menu instead of the group picker.
  x.run("xdotool", {"keydown", "shift"});
  x.run("xdotool", {"click", "3"});
  x.run("xdotool", {"keyup", "shift"});
  QString menu;
  ASSERT_TRUE(waitUntil([&] { return !(menu = popUpMenu(x)).isEmpty(); })) << "no pop-up on the header";
  EXPECT_TRUE(x.viewableNamed("^ Telvarin - Choose group").isEmpty()) << "the group picker opened as well";
  key("Down");
  screenshot("header_export_menu.png");
  key("Return");

  const QString dialog = viewable("^ Telvarin - Export contacts$");
  ASSERT_FALSE(dialog.isEmpty()) << "the file dialog did not open";
  x.run("xdotool", {"windowactivate", "--sync", dialog});
  ASSERT_TRUE(x.ready(dialog)) << "the file dialog did not take the focus";
  const QString out = program.home() + "/work.vcf";
  // Clears the name already in the field before typing the full path, so the path is not added to
  // it.
  key("ctrl+a");
  type(out);
  key("Return");
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(out); })) << "nothing was exported";
  const QString report = viewable("^ Telvarin$");
  EXPECT_FALSE(report.isEmpty()) << "no report";
  x.run("xdotool", {"windowactivate", "--sync", report});
  key("Return");

  const QByteArray bytes = program.readFile(out);
  // Two cards and no Ann show that only the header's group was exported.
  EXPECT_EQ(bytes.count("BEGIN:VCARD"), 2);
  EXPECT_TRUE(bytes.contains("\r\nFN:Wes Worker\r\n"));
  EXPECT_TRUE(bytes.contains("\r\nFN:Wanda Work\r\n"));
  EXPECT_FALSE(bytes.contains("Ann Archer"));

  // A right click alone still opens the picker.
  x.moveTo(window, header);
  // Without Shift, the same right click must open the picker for column 2, so the shifted click
  // added the export without replacing it.
  x.run("xdotool", {"click", "3"});
  EXPECT_FALSE(viewable("^ Telvarin - Choose group for column 2$").isEmpty()) << "the picker no longer opens";
}

} // namespace
