// Two members of the administrators' group run the real program on one
// common data set, each on a display of their own (root and a second real
// user id), and an outside client drives both windows. Each case plays a
// race or a stale window the way two people at two desks would, and checks
// that nothing anybody saved is lost and that the user who was refused is
// told. Needs root to act as the second user; skipped otherwise.

#include "support/second_user.h"
#include "support/slot_places.h"
#include "support/small_windows.h"
#include "support/x_session.h"

#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "store/settings.h"
#include "store/unsaved_contact.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace e2e;

namespace {

// The middle of the picker's item of group g (0-based), and its Close button.
QPoint itemPoint(int g) {
  static const int left[] = {492, 3408, 6372, 9348};
  return QPoint((left[g / 25] + 1224) / 15, (60 + 300 * (g % 25) + 144) / 15);
}
const QPoint kPickerClose((8928 + 1446) / 15, (7620 + 204) / 15);

ContactRecord contact(const char *name, const char *number = "") {
  ContactRecord r = blankContactRecord();
  r.main = {0x00C0FFC0, ansi::padded(QString::fromLatin1(name)), ansi::padded(QString::fromLatin1(number)),
            ansi::blank()};
  return r;
}
GroupNameRecord named(const char *name) {
  GroupNameRecord r = blankGroupNameRecord();
  r.name = ansi::padded(QString::fromLatin1(name));
  r.colour = 0x0000FFFF;
  return r;
}
QString nameOf(const ContactRecord &r) { return r.main.name.trimmed(); }

// One user's copies of the program on one display: root's through
// Program, the second user's started here under that user's ids.
struct Desk {
  XSession *x = nullptr;
  QString home;    // private data folder below it
  QString runTime; // XDG_RUNTIME_DIR of the user's copies
  bool second = false;
  QString window; // the main window, once shown
  std::vector<std::unique_ptr<QProcess>> copies;

  QString privateFolder() const { return home + "/.local/share/Orvane Software/Telvarin_Data/"; }

  ~Desk() {
    for (auto &p : copies) {
      if (p->state() == QProcess::NotRunning) continue;
      p->kill();
      p->waitForFinished(3000);
    }
  }

  QProcess *start(const QString &binary, const QProcessEnvironment &extra, const QStringList &arguments = {}) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x->display());
    env.insert("HOME", home);
    env.remove("XDG_DATA_HOME");
    env.remove("XDG_CACHE_HOME");
    env.remove("QT_QPA_PLATFORM");
    env.insert("XDG_RUNTIME_DIR", runTime);
    // Root's session bus lets no other user in; the second user's copy
    // runs as on a desktop whose bus is gone (the tray falls back to X).
    if (second) env.remove("DBUS_SESSION_BUS_ADDRESS");
    for (const QString &name : extra.keys()) env.insert(name, extra.value(name));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    if (second)
      p->setChildProcessModifier([] {
        const gid_t groups[] = {kAdminGroup};
        if (::setgroups(1, groups) != 0 || ::setresgid(kAdminGroup, kAdminGroup, kAdminGroup) != 0 ||
            ::setresuid(kSecondUser, kSecondUser, kSecondUser) != 0)
          ::_exit(90);
        ::umask(022);
      });
    p->start(binary, arguments);
    p->waitForStarted(5000);
    copies.push_back(std::move(p));
    return copies.back().get();
  }
  QString mainWindow() const {
    const QStringList found = x->windowsNamed("^ Telvarin {10}");
    return found.isEmpty() ? QString() : found.first();
  }
  // A later run starts hidden; a second start brings the first forward.
  bool startShown(const QString &binary, const QProcessEnvironment &extra = {}) {
    start(binary, extra);
    if (!waitUntil([&] { return !(window = mainWindow()).isEmpty(); }, std::chrono::seconds(20))) return false;
    QProcess *again = start(binary, extra);
    again->waitForFinished(10000);
    return x->ready(window);
  }
  // The message box (or any new top-level window captioned " Telvarin")
  // that came up on this desk since `before` was taken.
  QString newBox(const QStringList &before) const {
    QString box;
    waitUntil([&] {
      for (const QString &w : x->windowsNamed("^ Telvarin$"))
        if (!before.contains(w) && x->isViewable(w)) box = w;
      return !box.isEmpty();
    });
    return box;
  }
  QStringList boxes() const { return x->windowsNamed("^ Telvarin$"); }
  // The global change window, once it has come.
  QString globalChangeWindow() const {
    QString w;
    waitUntil([&] { return !(w = x->viewableNamed("^ Telvarin - Number/Address Changes$")).isEmpty(); });
    return w;
  }
  QString picker(int column) const {
    QString w;
    waitUntil([&] {
      w = x->viewableNamed(QStringLiteral("^ Telvarin - Choose group for column %1$").arg(column));
      return !w.isEmpty();
    });
    return w;
  }
  QString editor() const {
    QString w;
    waitUntil([&] {
      w = x->viewableNamed("^ ?Contact");
      return !w.isEmpty();
    });
    return w;
  }
  void click(const QString &w, QPoint p, int button = 1) const {
    x->moveTo(w, p);
    x->run("xdotool", {"click", QString::number(button)});
  }
  void key(const QString &w, const QString &k) const {
    x->run("xdotool", {"windowactivate", "--sync", w});
    x->run("xdotool", {"key", k});
  }
  // An existing contact opens with the notes box in focus: a click puts
  // the cursor into the name field (CName), at the end of the name.
  void appendToName(const QString &editor, const QString &text) const {
    click(editor, QPoint((72 + 2400) / 15, (4104 + 150) / 15));
    key(editor, "End");
    type(editor, text);
  }
  void type(const QString &w, const QString &text) const {
    x->run("xdotool", {"windowactivate", "--sync", w});
    x->run("xdotool", {"type", "--delay", "30", text});
  }
};

class TwoUsers : public ::testing::Test {
protected:
  std::unique_ptr<XSession> xa, xb;
  std::unique_ptr<Program> program; // root's program folder, shared by both users
  QTemporaryDir secondRoot;
  Desk a, b;

  QString common() const { return program->commonDataFolder(); }
  QString binary() const { return program->programFolder() + "telvarin"; }

  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as a second user needs root";
    xa = std::make_unique<XSession>();
    xb = std::make_unique<XSession>();
    program = std::make_unique<Program>(*xa);
    // The second user reaches the program folder through root's test folder.
    ::chmod(QFile::encodeName(QFileInfo(program->programFolder() + "..").canonicalFilePath()).constData(), 0755);
    prepareCommonFolder(program->programFolder(), common());

    a.x = xa.get();
    a.home = program->home();
    a.runTime = secondRoot.path() + "/run-root";
    QDir().mkpath(a.runTime);
    ::chmod(QFile::encodeName(a.runTime).constData(), 0700);
    b.x = xb.get();
    b.second = true;
    b.home = secondRoot.path() + "/home";
    b.runTime = secondRoot.path() + "/run";
    QDir().mkpath(b.home);
    QDir().mkpath(b.runTime);
    ::chmod(QFile::encodeName(secondRoot.path()).constData(), 0755);
    ::chmod(QFile::encodeName(b.runTime).constData(), 0700);
    for (const Desk *d : {&a, &b}) {
      QDir().mkpath(d->privateFolder());
      SettingsRecord s;
      s.DataLocation = 1; // the common data set
      s.WindowLeft = 100 * 15;
      s.WindowTop = 80 * 15;
      s.CommonColumnGroups = {0, 1, 2};
      writeSettings(d->privateFolder(), s);
    }
    chownTree(b.home);
    ::chown(QFile::encodeName(b.runTime).constData(), kSecondUser, kAdminGroup);

    QByteArray names;
    for (int g = 0; g < kGroupCount; ++g) names.append(blankGroupNameRecord().encode());
    writeWhole(groupNamesPath(common()), names);
    writeGroupName(common(), 0, named("Family"));
    writeGroupName(common(), 1, named("Work"));
    writeGroupName(common(), 2, named("Club"));
  }

  static void chownTree(const QString &top) {
    ::chown(QFile::encodeName(top).constData(), kSecondUser, kAdminGroup);
    QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) ::chown(QFile::encodeName(it.next()).constData(), kSecondUser, kAdminGroup);
  }
  static void writeWhole(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  void putGroup(int group, std::initializer_list<std::pair<int, ContactRecord>> contacts) {
    QByteArray bytes;
    for (int i = 0; i < kSlotsPerGroup; ++i) bytes.append(blankContactRecord().encode());
    for (const auto &[slot, r] : contacts)
      bytes.replace(qsizetype(slot) * ContactRecord::kSize, ContactRecord::kSize, r.encode());
    writeWhole(groupFilePath(common(), group), bytes);
  }
  void putNotes(int group, int slot, const QByteArray &bytes) {
    writeWhole(notesFilePath(common(), group, slot), bytes);
  }
  // Files as the administrators' group keeps them: theirs to write.
  void shareEveryFile() const {
    QDirIterator it(common(), QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
      const QByteArray path = QFile::encodeName(it.next());
      ::chown(path.constData(), uid_t(-1), kAdminGroup);
      ::chmod(path.constData(), 0660);
    }
  }
  void startBoth(const QProcessEnvironment &forA = {}) {
    shareEveryFile();
    ASSERT_TRUE(a.startShown(binary(), forA)) << "root's window did not come up";
    ASSERT_TRUE(b.startShown(binary())) << "the second user's window did not come up";
  }
  ContactRecord stored(int group, int slot) const { return readContact(common(), group, slot); }
  // Whether a copy holds the data set exclusively, as a whole-file pass
  // does. Asking the kernel takes no lock and leaves the holder's alone.
  bool passHoldsDataSet() const {
    const int fd = ::open(QFile::encodeName(dataSetLockPath(common())).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type == F_WRLCK;
    ::close(fd);
    return held;
  }
  QByteArray bytesOf(const QString &path) const { return program->readFile(path); }
  // Every slot of `group` that holds `name`.
  std::vector<int> slotsNamed(int group, const char *name) const {
    std::vector<int> found;
    for (int slot = 0; slot < kSlotsPerGroup; ++slot)
      if (nameOf(stored(group, slot)) == QLatin1String(name)) found.push_back(slot);
    return found;
  }
  // Runs `telvarin --import` as this desk's user, beside its running copy.
  int importFile(Desk &d, const QByteArray &vcard, int group) {
    const QString path = secondRoot.path() + "/import.vcf";
    {
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
      f.write(vcard);
    }
    ::chmod(QFile::encodeName(path).constData(), 0644);
    QProcess *p = d.start(binary(), {}, {"--import", path, "--group", QString::number(group + 1)});
    if (!p->waitForFinished(20000)) return -1;
    return p->exitCode();
  }
  // Root's global change window: every `from` becomes `to`.
  void globalChange(const char *from, const char *to) {
    const QStringList beforeForm = a.boxes();
    a.click(a.window, QPoint((8172 + 72 + 2352 / 2) / 15, (36 + 5472 + 372 / 2) / 15)); // GlobChangeBtn
    const QString form = a.globalChangeWindow();
    ASSERT_FALSE(form.isEmpty()) << "the global change window did not open";
    a.type(form, from);
    a.key(form, "Return");
    a.type(form, to);
    a.click(form, QPoint((108 + 108 + 1302) / 15, (108 + 2232 + 186) / 15)); // OKN
    // The report of what changed is read and the window closed.
    const QString report = a.newBox(beforeForm);
    ASSERT_FALSE(report.isEmpty()) << "the global change did not report";
    a.key(report, "Return");
    ASSERT_TRUE(waitUntil([&] { return !a.x->isViewable(report); }));
    a.x->run("wmctrl", {"-i", "-c", form}); // only its close box closes it
    ASSERT_TRUE(waitUntil([&] { return !a.x->isViewable(form); })) << "the global change window stayed open";
  }
  QString numberOf(int group, int slot) const { return stored(group, slot).main.number.trimmed(); }
  // The colour one desk's window shows at the right end of a slot, where no
  // name is drawn.
  QRgb slotColourShown(const Desk &d, int column, int row) const {
    return e2e::slotColourShown(*d.x, d.window, column, row);
  }
  void screenshot(const Desk &d, const char *name) const {
    d.x->screenshot(QStringLiteral(TELVARIN_SCREENSHOT_DIR "/") + QLatin1String(name));
  }
};

QProcessEnvironment pausingPasses(int ms) {
  QProcessEnvironment env;
  env.insert("TELVARIN_PAUSE_INSIDE_PASSES_MS", QString::number(ms));
  return env;
}

} // namespace

TEST_F(TwoUsers, AGlobalChangeKeepsAContactTheOtherUserSavesDuringIt) {
  putGroup(0, {{0, contact("Ann", "42")}, {1, contact("Bob", "42")}});
  startBoth(pausingPasses(3000));

  // The second user opens Bob and types a longer name, not yet saved.
  b.click(b.window, slotPoint(1, 1));
  const QString editor = b.editor();
  ASSERT_FALSE(editor.isEmpty()) << "the second user's editor did not open";
  ASSERT_TRUE(b.x->ready(editor)) << "the second user's editor did not take the focus";
  b.appendToName(editor, " Baker");
  ASSERT_TRUE(waitUntil([&] { return b.x->windowName(editor) == "Contact - Bob Baker"; }, std::chrono::seconds(3)))
      << b.x->windowName(editor).toStdString();

  // Root changes every 42 to 43; the pass holds the data set while it works.
  a.click(a.window, QPoint((8172 + 72 + 2352 / 2) / 15, (36 + 5472 + 372 / 2) / 15)); // GlobChangeBtn
  const QString form = a.globalChangeWindow();
  ASSERT_FALSE(form.isEmpty()) << "the global change window did not open";
  a.type(form, "42");
  a.key(form, "Return");
  a.type(form, "43");
  a.click(form, QPoint((108 + 108 + 1302) / 15, (108 + 2232 + 186) / 15)); // OKN
  ASSERT_TRUE(waitUntil([&] { return passHoldsDataSet(); })) << "the global change did not start";

  // The second user saves meanwhile (Escape saves and closes). The window
  // does not freeze waiting for root's pass: the user is told who is
  // working on the contacts, and the editor keeps the text.
  const QStringList beforeBusy = b.boxes();
  b.key(editor, "Escape");
  const QString busy = b.newBox(beforeBusy);
  ASSERT_FALSE(busy.isEmpty()) << "the second user was not told that root's program is working on the contacts";
  screenshot(b, "two_users_busy.png");
  b.key(busy, "Return");
  ASSERT_TRUE(waitUntil([&] { return !b.x->isViewable(busy); }));

  ASSERT_TRUE(waitUntil([&] { return nameOf(stored(0, 0)) == "Ann" && stored(0, 0).main.number.trimmed() == "43"; },
                        std::chrono::seconds(15)))
      << "the global change did not run";
  ASSERT_TRUE(waitUntil([&] { return !passHoldsDataSet(); })) << "the global change did not end";
  ASSERT_TRUE(b.x->isViewable(editor)) << "the editor closed with its text unsaved";

  // Tried again once the pass is done, the save goes through.
  const QStringList beforeB = b.boxes();
  b.key(editor, "Escape");
  // The saved name is on disk: either over Bob after the pass (with the
  // new number) or, as the record changed under the editor, in a slot of
  // its own with the number it was typed with; never lost.
  ASSERT_TRUE(waitUntil([&] { return slotsNamed(0, "Bob Baker").size() == 1; }, std::chrono::seconds(15)))
      << "the second user's save is lost";
  const int saved = slotsNamed(0, "Bob Baker").front();
  if (saved == 1) {
    EXPECT_EQ(stored(0, 1).main.number.trimmed(), "43");
  } else {
    EXPECT_EQ(nameOf(stored(0, 1)), "Bob");
    EXPECT_EQ(stored(0, 1).main.number.trimmed(), "43");
    // Saved beside the changed record: the user is told where.
    const QString box = b.newBox(beforeB);
    EXPECT_FALSE(box.isEmpty()) << "the second user was not told where the contact went";
    screenshot(b, "two_users_saved_beside_change.png");
  }
}

TEST_F(TwoUsers, TheTrashDeletesNothingTheWindowNoLongerShows) {
  putGroup(0, {{6, contact("Ann")}, {10, contact("Carl")}});
  putNotes(0, 6, "Ann's notes");
  putNotes(0, 10, "Carl's notes");
  startBoth();

  // Root has begun dragging Ann: in the middle of a drag the window does not
  // follow the other user's saves.
  a.x->moveTo(a.window, slotPoint(1, 6));
  a.x->run("xdotool", {"mousedown", "1"});
  a.x->moveTo(a.window, slotPoint(1, 6) + QPoint(30, 30));

  // The second user moves Ann to column 2 and Carl into her row.
  b.x->drag(b.window, slotPoint(1, 6), slotPoint(2, 0), 1);
  ASSERT_TRUE(waitUntil([&] { return nameOf(stored(1, 0)) == "Ann"; })) << "the second user's move did not happen";
  b.x->drag(b.window, slotPoint(1, 10), slotPoint(1, 6), 1);
  ASSERT_TRUE(waitUntil([&] { return nameOf(stored(0, 6)) == "Carl"; })) << "the second user's move did not happen";
  QThread::msleep(800);

  // Root's drag still carries Ann from row 6 and drops her on the Trash.
  const QStringList before = a.boxes();
  a.x->moveTo(a.window, kTrash);
  a.x->run("xdotool", {"mouseup", "1"});
  const QString box = a.newBox(before);
  EXPECT_FALSE(box.isEmpty()) << "root was not told that the row had changed";
  screenshot(a, "two_users_stale_trash.png");
  EXPECT_EQ(nameOf(stored(0, 6)), "Carl");
  EXPECT_EQ(bytesOf(notesFilePath(common(), 0, 6)), "Carl's notes");
  EXPECT_EQ(nameOf(stored(1, 0)), "Ann");
  EXPECT_EQ(bytesOf(notesFilePath(common(), 1, 0)), "Ann's notes");
}

TEST_F(TwoUsers, OpeningThePickerWritesNoStaleGroupNameBack) {
  startBoth();
  // The second user renames Work (column 2) to Office in the name editor.
  b.click(b.window, headerPoint(2), 1);
  QString active;
  ASSERT_TRUE(waitUntil([&] {
    active = b.x->run("xdotool", {"getactivewindow"}).trimmed();
    return !active.isEmpty() && active != b.window && b.x->isViewable(active);
  }));
  ASSERT_TRUE(b.x->ready(active)) << "the name editor did not take the focus";
  b.x->run("xdotool", {"type", "--window", active, "Office"});
  b.x->run("xdotool", {"key", "--window", active, "Return"});
  ASSERT_TRUE(waitUntil([&] { return readGroupName(common(), 1).name.trimmed() == "Office"; }));

  // Root's header still says Work; a right click only opens the picker.
  a.click(a.window, headerPoint(2), 3);
  const QString pick = a.picker(2);
  ASSERT_FALSE(pick.isEmpty()) << "the picker did not open";
  a.click(pick, kPickerClose);
  EXPECT_TRUE(waitUntil([&] { return a.x->isViewable(a.window); }));
  EXPECT_TRUE(
      holdsFor([&] { return readGroupName(common(), 1).name.trimmed() == "Office"; }, std::chrono::milliseconds(500)))
      << "the stale name was written back";
}

TEST_F(TwoUsers, TwoMovesOfOneGroupAtOnceMoveItOnceAndTellTheOther) {
  putGroup(0, {{0, contact("Ann")}, {3, contact("Dan")}});
  putNotes(0, 3, "Dan's notes");
  startBoth(pausingPasses(2500));
  a.click(a.window, headerPoint(3), 3);
  b.click(b.window, headerPoint(3), 3);
  const QString pickA = a.picker(3), pickB = b.picker(3);
  ASSERT_FALSE(pickA.isEmpty());
  ASSERT_FALSE(pickB.isEmpty());

  // Both drag Family (group 1) away at once: root to 43, the other to 61.
  const QStringList before = b.boxes();
  a.x->drag(pickA, itemPoint(0), itemPoint(42), 1);
  b.x->drag(pickB, itemPoint(0), itemPoint(60), 1);

  ASSERT_TRUE(
      waitUntil([&] { return readGroupName(common(), 42).name.trimmed() == "Family"; }, std::chrono::seconds(15)))
      << "root's move did not happen";
  const QString box = b.newBox(before);
  EXPECT_FALSE(box.isEmpty()) << "the second user was not told that the move was refused";
  screenshot(b, "two_users_move_refused.png");
  EXPECT_EQ(readGroupName(common(), 0), blankGroupNameRecord());
  EXPECT_EQ(readGroupName(common(), 60), blankGroupNameRecord());
  EXPECT_FALSE(QFile::exists(groupFilePath(common(), 60)));
  EXPECT_FALSE(QFile::exists(groupFilePath(common(), 0)));
  EXPECT_EQ(nameOf(stored(42, 0)), "Ann");
  EXPECT_EQ(nameOf(stored(42, 3)), "Dan");
  EXPECT_EQ(bytesOf(notesFilePath(common(), 42, 3)), "Dan's notes");
  EXPECT_FALSE(QFile::exists(common() + "Groupmove.dat"));
}

TEST_F(TwoUsers, AContactSavedAfterItsGroupMovedAwayGoesWhereTheGroupWent) {
  putGroup(2, {{4, contact("Cora")}});
  startBoth();
  // The second user opens Cora (column 3 shows Club, group 3).
  b.click(b.window, slotPoint(3, 4));
  const QString editor = b.editor();
  ASSERT_FALSE(editor.isEmpty()) << "the second user's editor did not open";
  ASSERT_TRUE(b.x->ready(editor)) << "the second user's editor did not take the focus";
  b.appendToName(editor, " Lane");
  ASSERT_TRUE(waitUntil([&] { return b.x->windowName(editor) == "Contact - Cora Lane"; }, std::chrono::seconds(3)))
      << b.x->windowName(editor).toStdString();

  // Root moves Club to 51 meanwhile.
  a.click(a.window, headerPoint(1), 3);
  const QString pick = a.picker(1);
  ASSERT_FALSE(pick.isEmpty());
  a.x->drag(pick, itemPoint(2), itemPoint(50), 1);
  ASSERT_TRUE(waitUntil([&] { return readGroupName(common(), 50).name.trimmed() == "Club"; }))
      << "root's move did not happen";

  const QStringList before = b.boxes();
  b.key(editor, "Escape");
  const QString box = b.newBox(before);
  EXPECT_FALSE(box.isEmpty()) << "the second user was not told where the contact went";
  screenshot(b, "two_users_saved_in_moved_group.png");
  // The old number holds nothing: at most the blank group file that the
  // second user's column, still showing that number, makes as any shown
  // group has one.
  if (QFile::exists(groupFilePath(common(), 2))) {
    EXPECT_EQ(QFileInfo(groupFilePath(common(), 2)).size(), qint64(kGroupFileSize));
    for (int slot = 0; slot < kSlotsPerGroup; ++slot) EXPECT_EQ(stored(2, slot), blankContactRecord()) << slot;
  }
  EXPECT_EQ(QFileInfo(groupFilePath(common(), 50)).size(), qint64(kGroupFileSize));
  EXPECT_EQ(slotsNamed(50, "Cora Lane"), std::vector<int>{4});
}

TEST_F(TwoUsers, AJournalNamingAGroupThatHoldsContactsIsSetAsideAndReported) {
  // A move of group 5 onto group 8 whose files do not fit: 8 holds contacts.
  writeGroupName(common(), 4, named("Old"));
  putGroup(4, {{0, contact("Olga")}});
  writeGroupName(common(), 7, named("Eight"));
  putGroup(7, {{0, contact("Egon")}});
  putNotes(7, 0, "Egon's notes");
  QByteArray journal(4, '\0');
  qToLittleEndian<qint16>(4, journal.data());
  qToLittleEndian<qint16>(7, journal.data() + 2);
  journal += named("Old").encode();
  writeWhole(common() + "Groupmove.dat", journal);
  shareEveryFile();

  const QStringList before = b.boxes();
  b.start(binary(), {});
  const QString box = b.newBox(before);
  EXPECT_FALSE(box.isEmpty()) << "the user was not told about the set-aside journal";
  screenshot(b, "two_users_journal_set_aside.png");
  EXPECT_FALSE(QFile::exists(common() + "Groupmove.dat"));
  EXPECT_EQ(QDir(common()).entryList({"Groupmove-*.dat"}).size(), 1);
  EXPECT_EQ(nameOf(stored(7, 0)), "Egon");
  EXPECT_EQ(bytesOf(notesFilePath(common(), 7, 0)), "Egon's notes");
  EXPECT_EQ(readGroupName(common(), 7).name.trimmed(), "Eight");
  EXPECT_EQ(nameOf(stored(4, 0)), "Olga");
  EXPECT_EQ(readGroupName(common(), 4).name.trimmed(), "Old");
}

TEST_F(TwoUsers, TheOtherUsersWindowShowsANewContactWithinTwoSeconds) {
  putGroup(0, {{0, contact("Ann")}});
  startBoth();
  // The second user's pointer rests outside the window; nobody touches it.
  b.x->run("xdotool", {"mousemove", "0", "0"});
  ASSERT_TRUE(b.x->still()) << "the second user's screen kept changing";
  const QRgb before = slotColourShown(b, 1, 3);
  ASSERT_EQ(before, 0xFFFFFFu) << "an empty row shows white";

  // Another writer (as a sync pass or a restore would) puts a red contact in
  // row 4 of Family.
  ContactRecord red = contact("Rita", "77");
  red.main.colour = 0x000000FF;
  writeContact(common(), 0, 3, red);
  ASSERT_TRUE(waitUntil([&] { return slotColourShown(b, 1, 3) == 0xFF0000u; }, std::chrono::seconds(2)))
      << "the second user's window still shows the row as it was";
  screenshot(b, "two_users_window_follows.png");

  // A contact added through the other user's program shows too: white like
  // an empty row, it shows by its name's dark pixels.
  const QRect r = slotRect(2, 0);
  auto darkPixels = [&] {
    const QString png = secondRoot.path() + "/shown.png";
    b.x->run("import", {"-window", b.window, png});
    const QImage image(png);
    int dark = 0;
    for (int x = r.left() + 2; x < r.left() + r.width() / 2; ++x)
      for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
        if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
  };
  const int empty = darkPixels();
  const QByteArray vcard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Gus\r\nN:;Gus;;;\r\nTEL:555 0177\r\nEND:VCARD\r\n";
  ASSERT_EQ(importFile(a, vcard, 1), 0);
  ASSERT_EQ(nameOf(stored(1, 0)), "Gus");
  EXPECT_TRUE(waitUntil([&] { return darkPixels() > empty + 5; }, std::chrono::seconds(2)))
      << "the imported contact's name does not show in the second user's window";
}

TEST_F(TwoUsers, AnEditorOpenedOnAStaleRowShowsAndKeepsTheContactSavedThere) {
  putGroup(0, {{0, contact("Ann")}});
  startBoth();
  // Root imports Carol; she goes into row 2 of Family, which the second
  // user's window was showing empty.
  const QByteArray vcard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carol\r\nN:;Carol;;;\r\nTEL:555 0199\r\n"
                           "EMAIL:carol@example.org\r\nNOTE:Carol's notes\r\nEND:VCARD\r\n";
  ASSERT_EQ(importFile(a, vcard, 0), 0);
  ASSERT_EQ(nameOf(stored(0, 1)), "Carol");
  const ContactRecord carol = stored(0, 1);

  // The second user clicks the row at once and types a line of notes.
  b.click(b.window, slotPoint(1, 1));
  const QString editor = b.editor();
  ASSERT_FALSE(editor.isEmpty()) << "the second user's editor did not open";
  EXPECT_TRUE(waitUntil([&] { return b.x->windowName(editor) == "Contact - Carol"; }, std::chrono::seconds(3)))
      << "the editor shows " << b.x->windowName(editor).toStdString() << ", not what is saved in the row";
  ASSERT_TRUE(b.x->ready(editor)) << "the second user's editor did not take the focus";
  b.type(editor, "call back ");
  b.key(editor, "Escape");
  ASSERT_TRUE(waitUntil([&] { return b.x->isViewable(b.window); })) << "the editor did not close";
  ASSERT_TRUE(waitUntil([&] { return bytesOf(notesFilePath(common(), 0, 1)).contains("call back"); }))
      << "the second user's save did not land";

  // Carol is whole, once, in her row, with her notes and the new line.
  EXPECT_EQ(slotsNamed(0, "Carol"), std::vector<int>{1});
  EXPECT_EQ(stored(0, 1).main, carol.main);
  const QByteArray notes = bytesOf(notesFilePath(common(), 0, 1));
  EXPECT_TRUE(notes.contains("Carol's notes")) << notes.constData();
  EXPECT_TRUE(notes.contains("call back")) << notes.constData();
  EXPECT_TRUE(slotsNamed(0, "Untitled").empty()) << "a stale empty row was saved as a new contact";
}

TEST_F(TwoUsers, AStaleEditorSavesOnlyWhatItsUserChangedOverAGlobalChange) {
  putGroup(0, {{0, contact("Ann", "42")}, {1, contact("Bob", "42")}});
  putNotes(0, 0, "Ann's notes");
  startBoth();

  // The second user opens Ann and adds to her notes, not yet saved.
  b.click(b.window, slotPoint(1, 0));
  QString editor = b.editor();
  ASSERT_FALSE(editor.isEmpty()) << "the second user's editor did not open";
  ASSERT_TRUE(b.x->ready(editor)) << "the second user's editor did not take the focus";
  b.type(editor, "more on Ann ");

  // Root changes every 42 to 43 meanwhile; then the second user saves.
  globalChange("42", "43");
  ASSERT_TRUE(waitUntil([&] { return numberOf(0, 0) == "43" && numberOf(0, 1) == "43"; }, std::chrono::seconds(15)))
      << "the global change did not run";
  b.key(editor, "Escape");
  ASSERT_TRUE(waitUntil([&] { return b.x->isViewable(b.window); })) << "the editor did not close";
  ASSERT_TRUE(waitUntil([&] { return bytesOf(notesFilePath(common(), 0, 0)).contains("more on Ann"); }))
      << "the second user's save did not land";
  // Both changes are kept, in Ann's own row: no second Ann, no old number.
  EXPECT_EQ(slotsNamed(0, "Ann"), std::vector<int>{0});
  EXPECT_EQ(numberOf(0, 0), "43");
  QByteArray notes = bytesOf(notesFilePath(common(), 0, 0));
  EXPECT_TRUE(notes.contains("Ann's notes") && notes.contains("more on Ann")) << notes.constData();

  // Root changes 43 to 44; the second user opens Bob straight away and
  // writes only notes.
  globalChange("43", "44");
  ASSERT_TRUE(waitUntil([&] { return numberOf(0, 1) == "44"; }, std::chrono::seconds(15)))
      << "the second global change did not run";
  b.click(b.window, slotPoint(1, 1));
  editor = b.editor();
  ASSERT_FALSE(editor.isEmpty()) << "the second user's editor did not open on Bob";
  ASSERT_TRUE(b.x->ready(editor)) << "the second user's editor did not take the focus";
  b.type(editor, "Bob's notes");
  b.key(editor, "Escape");
  ASSERT_TRUE(waitUntil([&] { return b.x->isViewable(b.window); })) << "the editor did not close";
  ASSERT_TRUE(waitUntil([&] { return bytesOf(notesFilePath(common(), 0, 1)).contains("Bob's notes"); }))
      << "the second user's save did not land";
  EXPECT_EQ(slotsNamed(0, "Bob"), std::vector<int>{1});
  EXPECT_EQ(numberOf(0, 1), "44") << "the stale number came back";
  EXPECT_TRUE(bytesOf(notesFilePath(common(), 0, 1)).contains("Bob's notes"));
}

TEST_F(TwoUsers, AnUndoKeepsWhatTheOtherUserChangedSinceAndSaysSo) {
  putGroup(0, {{0, contact("Ann", "42")}, {1, contact("Bob", "42")}});
  putNotes(0, 0, "Ann's notes");
  startBoth();
  globalChange("42", "43");
  ASSERT_TRUE(waitUntil([&] { return numberOf(0, 0) == "43" && numberOf(0, 1) == "43"; }, std::chrono::seconds(15)))
      << "the global change did not run";
  QThread::msleep(800); // the second user's window follows

  // The second user writes more notes on Ann.
  b.click(b.window, slotPoint(1, 0));
  const QString editor = b.editor();
  ASSERT_FALSE(editor.isEmpty()) << "the second user's editor did not open";
  ASSERT_TRUE(b.x->ready(editor)) << "the second user's editor did not take the focus";
  b.type(editor, "later ");
  b.key(editor, "Escape");
  ASSERT_TRUE(waitUntil([&] { return bytesOf(notesFilePath(common(), 0, 0)).contains("later"); }))
      << "the second user's notes were not saved";

  // Root undoes the global change.
  const QStringList before = a.boxes();
  a.key(a.window, "ctrl+z");
  ASSERT_TRUE(waitUntil([&] { return numberOf(0, 1) == "42"; })) << "the undo did not run";
  const QString box = a.newBox(before);
  EXPECT_FALSE(box.isEmpty()) << "root was not told which contact was not undone";
  screenshot(a, "two_users_undo_kept_later_change.png");
  const QByteArray notes = bytesOf(notesFilePath(common(), 0, 0));
  EXPECT_TRUE(notes.contains("later")) << "the later notes were overwritten: " << notes.constData();
  EXPECT_EQ(numberOf(0, 0), "43");
  EXPECT_EQ(slotsNamed(0, "Ann"), std::vector<int>{0});
}

TEST_F(TwoUsers, TwoMovesOfOneUnnamedGroupAtOnceMoveItOnceAndTellTheOther) {
  writeGroupName(common(), 2, blankGroupNameRecord()); // column 3 shows a group without a name
  putGroup(2, {{0, contact("Una")}, {5, contact("Uwe")}});
  putNotes(2, 5, "Uwe's notes");
  startBoth(pausingPasses(2500));
  a.click(a.window, headerPoint(3), 3);
  b.click(b.window, headerPoint(3), 3);
  const QString pickA = a.picker(3), pickB = b.picker(3);
  ASSERT_FALSE(pickA.isEmpty());
  ASSERT_FALSE(pickB.isEmpty());

  const QStringList before = b.boxes();
  a.x->drag(pickA, itemPoint(2), itemPoint(42), 1);
  b.x->drag(pickB, itemPoint(2), itemPoint(60), 1);

  ASSERT_TRUE(waitUntil([&] { return nameOf(stored(42, 0)) == "Una"; }, std::chrono::seconds(15)))
      << "root's move did not happen";
  const QString box = b.newBox(before);
  EXPECT_FALSE(box.isEmpty()) << "the second user was not told that the move was refused";
  screenshot(b, "two_users_unnamed_move_refused.png");
  EXPECT_EQ(nameOf(stored(42, 5)), "Uwe");
  EXPECT_EQ(bytesOf(notesFilePath(common(), 42, 5)), "Uwe's notes");
  EXPECT_FALSE(QFile::exists(groupFilePath(common(), 60))) << "the second move went through onto 61";
  EXPECT_EQ(readGroupName(common(), 60), blankGroupNameRecord());
  EXPECT_FALSE(QFile::exists(common() + "Groupmove.dat"));
}

TEST_F(TwoUsers, ALogoutWithASaveRefusedEndsAtOnceAndKeepsTheText) {
  putGroup(0, {{0, contact("Ann")}});
  shareEveryFile();
  ASSERT_TRUE(b.startShown(binary())) << "the second user's window did not come up";
  b.click(b.window, slotPoint(1, 0));
  const QString editor = b.editor();
  ASSERT_FALSE(editor.isEmpty()) << "the second user's editor did not open";
  ASSERT_TRUE(b.x->ready(editor)) << "the second user's editor did not take the focus";
  b.type(editor, "typed before the logout");
  // The group file is taken away from the group: the save is refused.
  ::chmod(QFile::encodeName(groupFilePath(common(), 0)).constData(), 0644);
  ::chown(QFile::encodeName(groupFilePath(common(), 0)).constData(), 0, 0);

  QProcess *running = b.copies.front().get();
  ::kill(pid_t(running->processId()), SIGTERM);
  EXPECT_TRUE(running->waitForFinished(6000)) << "the program waits on a box nobody sees";
  const QByteArray text = program->readFile(unsavedContactPath(b.privateFolder()));
  EXPECT_TRUE(text.contains("typed before the logout")) << "the text was not kept: " << text.constData();
  EXPECT_EQ(nameOf(stored(0, 0)), "Ann");
}
