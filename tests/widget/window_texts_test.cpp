// The texts every window shows, read from its accessibility tree (what a
// screen reader reads: window titles, labels, buttons, tips, menus) together
// with the quick-help tables and the command line's usage.
//
// In English they must stay exactly what the program has always shown: the
// list is compared with window_texts_en.txt. Under a pseudo-translation (the
// .qm named by TELVARIN_TEXTS_TRANSLATION, in which every text is wrapped in
// ⟦ ⟧), every text a person reads must carry the marks: a text without them
// never went through the translation. Data (names, numbers, the program's
// name) is the exception.
//
// TELVARIN_TEXTS_WRITE=<file> writes the English list there instead.
//
// And in English, German and French alike, every caption fits its control:
// a translation too long for it is shortened in the translation, never cut
// off on the screen.

#include "support/main_window_fixture.h"

#include "activation/tray_icon.h"
#include "bulk/global_form.h"
#include "calls/call_log.h"
#include "calls/calls_form.h"
#include "dialing/dialing_window.h"
#include "dialing/pause.h"
#include "editor/contact_editor.h"
#include "editor/entry_editor.h"
#include "exchange/csv_columns_form.h"
#include "exchange/csv_contacts.h"
#include "groups/group_name_form.h"
#include "groups/group_picker.h"
#include "mainwindow/about_form.h"
#include "options/help_tables.h"
#include "options/settings_form.h"
#include "phone/phone_texts.h"
#include "recovery/keeping.h"
#include "recovery/recently_deleted_form.h"
#include "recovery/undo_list.h"
#include "startup/command_line.h"
#include "support/fake_secret_store.h"
#include "sync/sync_form.h"
#include "ui/caption_clock.h"
#include "ui/help_panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMetaEnum>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>

namespace {

const QString kOpen = QStringLiteral("⟦");

QString translationFile() { return qEnvironmentVariable("TELVARIN_TEXTS_TRANSLATION"); }

// One line for an object of the tree and its children below it, indented by
// depth: role | name | description | value.
void list(QAccessibleInterface *node, int depth, QStringList &out) {
  if (!node || !node->isValid()) return;
  if (depth > 0 && node->state().invisible) return;
  QString value = node->text(QAccessible::Value);
  // What is typed into a field is the user's, not the program's.
  if (node->role() == QAccessible::EditableText) value.clear();
  out << QString(depth * 2, QLatin1Char(' ')) +
             QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role())) +
             QStringLiteral(" | ") + node->text(QAccessible::Name) + QStringLiteral(" | ") +
             node->text(QAccessible::Description) + QStringLiteral(" | ") + value;
  for (int i = 0; i < node->childCount(); ++i) list(node->child(i), depth + 1, out);
}

QStringList listed(QWidget &window) {
  QStringList out;
  list(QAccessible::queryAccessibleInterface(&window), 0, out);
  return out;
}

// The captions of `window` that do not fit their controls. A caption that
// runs on in dots is cut short by design.
QStringList misfits(QWidget &window) {
  QStringList out;
  const auto check = [&](QWidget *w, const QString &caption, int room) {
    if (!w->isVisibleTo(&window) || caption.trimmed().isEmpty() || caption.endsWith(QStringLiteral("..."))) return;
    QString plain = caption;
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int widest = 0;
    for (const QString &line : plain.split(QLatin1Char('\n')))
      widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    if (widest > room)
      out << QStringLiteral("%1 \"%2\": %3 px in %4").arg(w->objectName(), caption.simplified()).arg(widest).arg(room);
  };
  for (QLabel *label : window.findChildren<QLabel *>())
    if (!label->wordWrap() && label->textFormat() != Qt::RichText && !label->text().contains(QLatin1Char('<')))
      check(label, label->text(), label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent()));
  for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
      // The box or circle and its gap before the caption.
      const int mark =
          button->sizeHint().width() - button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&')));
      check(button, button->text(), button->width() - mark);
    } else {
      check(button, button->text(), button->width() - 4);
    }
  }
  for (QGroupBox *box : window.findChildren<QGroupBox *>()) check(box, box->title(), box->width() - 16);
  // Every text of a quick-help panel, broken into lines as the panel does,
  // within the panel's heading and body.
  for (HelpPanel *panel : window.findChildren<HelpPanel *>()) {
    for (const HelpItem &item : panel->table()) {
      for (const auto &[label, text] :
           {std::pair{panel->heading(), item.heading}, std::pair{panel->body(), item.body}}) {
        const QString shown = QString(text).remove(QLatin1Char('\r'));
        const QRect room = label->contentsRect();
        const int height =
            label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, shown).height();
        if (height > room.height())
          out << QStringLiteral("%1 \"%2\": %3 px high in %4")
                     .arg(label->objectName(), shown.simplified())
                     .arg(height)
                     .arg(room.height());
      }
    }
  }
  return out;
}

class WindowTexts : public MainWindowFixture {
protected:
  void SetUp() override {
    if (!translationFile().isEmpty()) {
      ASSERT_TRUE(translator.load(translationFile())) << qPrintable(translationFile());
      QCoreApplication::installTranslator(&translator);
    }
    put(0, 0, "Ada Lovelace", "555 0101", "ada@example.org", kHighlightPalette[13]);
    put(0, 1, "Charles Babbage", "555 0102");
    put(1, 0, "Grace Hopper", QString(), "grace@example.org");
    open();
  }
  void TearDown() override {
    edit.reset();
    QCoreApplication::removeTranslator(&translator);
  }

  void add(const QString &what, const QStringList &lines) {
    texts << QStringLiteral("== ") + what;
    texts << lines;
  }
  void addShown(const QString &what, QWidget &window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    add(what, listed(window));
    for (const QString &misfit : misfits(window)) cutOff << what + QStringLiteral(": ") + misfit;
  }

  // Every window, box and table the program shows, in a fixed order.
  void listEverything() {
    // The caption's clock changes by the minute; the rest of it is listed.
    QStringList main = listed(*edit);
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(main[0].contains(ProgramTitle)) << qPrintable(main[0]);
    main[0] = QStringLiteral("window | <caption>");
    add(QStringLiteral("the main window"), main);
    for (const QString &misfit : misfits(*edit)) cutOff << QStringLiteral("the main window: ") + misfit;
    QTest::keyClick(edit->windowHandle(), Qt::Key_Space); // the search panel
    add(QStringLiteral("the main window searching"), listed(*edit).mid(1));
    QTest::keyClick(edit->windowHandle(), Qt::Key_Escape);

    pointing.setEditorSlot(SlotRef{1, 0});
    {
      ContactEditor editor(session, *edit, pointing, modals);
      addShown(QStringLiteral("the contact editor"), editor);
      ContactEntry entry;
      auto *label = editor.findChild<SlotLabel *>(QStringLiteral("ShowName_0"));
      ASSERT_NE(label, nullptr);
      EntryEditor entryEditor(entry, *label, editor, *edit);
      addShown(QStringLiteral("the entry editor"), entryEditor);
      entryEditor.close();
      editor.closeEditor();
    }
    {
      GroupNameRecord record;
      record.name = ansi::padded("Family");
      GroupNameForm names(record, edit.get());
      addShown(QStringLiteral("the group name"), names);
      names.close();
    }
    {
      GroupPicker picker(session, pointing.drag(), 1, QPoint(0, 0), edit.get());
      addShown(QStringLiteral("the group picker"), picker);
      picker.close();
    }
    {
      SettingsForm options(session, *edit);
      addShown(QStringLiteral("the options"), options);
      options.close();
    }
    {
      GlobalForm change(session, *edit);
      addShown(QStringLiteral("the number change"), change);
      change.close();
    }
    {
      QtDialClock clock;
      DialingWindow dialing(QStringLiteral("5550101"), clock, 300, edit.get());
      // Its longest words: who is called, a stage and the extension to type.
      PhoneSettings phone;
      phone.phone = QStringLiteral("sip:201@pbx.example.org");
      const PhoneCallee ada{QStringLiteral("Ada Lovelace"), QStringLiteral("555 0101")};
      dialing.setCallee(ada.name, ada.number);
      dialing.setStage(phoneStageText(PhoneStage::ContactTrying, phone, ada));
      dialing.setNote(phoneExtensionText(QStringLiteral("12")));
      dialing.setHangsUp(true);
      addShown(QStringLiteral("dialing"), dialing);
      dialing.hide();
    }
    {
      AboutForm about(session, edit.get());
      addShown(QStringLiteral("about"), about);
      about.close();
    }
    {
      recovery::forgetSteps();
      ASSERT_TRUE(recovery::keepContacts(folder(), recovery::KeptWhy::Trash, {{0, 1, std::nullopt}}));
      RecentlyDeletedForm kept([this] { return folder(); }, [] {});
      kept.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&kept));
      QStringList lines = listed(kept);
      // When it was deleted is today's time.
      lines.replaceInStrings(QRegularExpression(QStringLiteral("\\d+[-/.:]\\d+([-/.: ]+\\d+)*")), QStringLiteral("#"));
      add(QStringLiteral("recently deleted"), lines);
    }
    {
      QTemporaryDir logFolder;
      CallLog log(logFolder.path() + "/");
      CallRecord r;
      r.started = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
      r.number = QStringLiteral("5550101");
      r.origin.name = QStringLiteral("Ada Lovelace");
      r.origin.source = kSourceMainWindow;
      ASSERT_EQ(log.append(r), CallLogProblem::None);
      CallsForm calls(log, CallsForm::Actions{});
      addShown(QStringLiteral("calls"), calls);
      calls.close();
    }
    {
      CsvFile file = readCsv("Name,Phone,,Notes\nAda,555 0101,x,first\n");
      CsvColumnsForm columns(file, edit.get());
      addShown(QStringLiteral("the CSV columns"), columns);
      columns.reject();
    }
    {
      FakeSecretStore secrets;
      SyncForm sync(folder(), secrets, edit.get());
      addShown(QStringLiteral("sync"), sync);
      sync.reject();
    }
    {
      TrayIcon tray(TrayIcon::Handlers{});
      QStringList lines{tray.tip()};
      for (QAction *action : tray.menu()->actions()) lines << action->text();
      add(QStringLiteral("the tray"), lines);
    }
    for (const auto &[name, table] :
         {std::pair{QStringLiteral("main window help"), mainWindowHelp()},
          std::pair{QStringLiteral("editor help"), editorHelp()},
          std::pair{QStringLiteral("options help"),
                    optionsHelp(QStringLiteral("/private/"), QStringLiteral("/common/"))}}) {
      QStringList lines;
      for (const HelpItem &item : table)
        lines << item.heading << QString(item.body).replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
      add(name, lines);
    }
    add(QStringLiteral("the command line's usage"), QString::fromStdString(usageText()).split(QLatin1Char('\n')));
  }

  QTranslator translator;
  QStringList texts;
  QStringList cutOff;
};

// Texts that are data: the contacts and group of the fixture, numbers,
// folders, the program's name; in the CSV columns, the file's own cells.
bool isData(const QString &where, const QString &text) {
  static const QStringList csvCells{QStringLiteral("Name"), QStringLiteral("Phone"), QStringLiteral("Notes"),
                                    QStringLiteral("Ada"),  QStringLiteral("first"), QStringLiteral("x")};
  // Function keys and web addresses are the same in every language.
  static const QRegularExpression keyOrAddress(QStringLiteral("^(F\\d+|https?://\\S*)$"));
  if (keyOrAddress.match(text.trimmed()).hasMatch()) return true;
  if (where == QStringLiteral("the CSV columns") && csvCells.contains(text.trimmed())) return true;
  static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
  static const QStringList data{QStringLiteral("Ada Lovelace"),
                                QStringLiteral("Charles Babbage"),
                                QStringLiteral("Grace Hopper"),
                                QStringLiteral("ada@example.org"),
                                QStringLiteral("grace@example.org"),
                                QStringLiteral("Family"),
                                QStringLiteral("Telvarin"),
                                QStringLiteral("extra"),
                                QStringLiteral("e@x"),
                                QStringLiteral("<caption>")};
  const QString t = text.trimmed();
  // The dialing window's line of who is called: her name and number.
  if (t == QStringLiteral("Ada Lovelace   555 0101")) return true;
  return noWords.match(t).hasMatch() || data.contains(t) || t.startsWith(QLatin1Char('/'));
}

} // namespace

TEST_F(WindowTexts, TheEnglishTextsAreTheOnesTheProgramHasAlwaysShown) {
  if (!translationFile().isEmpty()) GTEST_SKIP() << "under a translation";
  listEverything();
  const QByteArray now = texts.join(QLatin1Char('\n')).toUtf8() + '\n';
  if (const QString out = qEnvironmentVariable("TELVARIN_TEXTS_WRITE"); !out.isEmpty()) {
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(now);
    return;
  }
  QFile expected(QStringLiteral(WINDOW_TEXTS_EN));
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  const QStringList before = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'));
  const QStringList after = QString::fromUtf8(now).split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
    ASSERT_EQ(before.value(i).toStdString(), after.value(i).toStdString()) << "line " << i + 1;
}

TEST_F(WindowTexts, UnderAPseudoTranslationEveryTextAPersonReadsIsTranslated) {
  if (translationFile().isEmpty()) GTEST_SKIP() << "needs TELVARIN_TEXTS_TRANSLATION";
  listEverything();
  QStringList missed;
  QString where;
  for (const QString &line : texts) {
    if (line.startsWith(QStringLiteral("== "))) {
      where = line.mid(3);
      continue;
    }
    // In a window's tree the role is Qt's own word and each text after it
    // stands alone; the tray, the help tables and the usage list texts alone.
    const bool tree = !where.startsWith(QStringLiteral("the tray")) && !where.endsWith(QStringLiteral(" help")) &&
                      !where.startsWith(QStringLiteral("the command line"));
    const QStringList parts = tree ? line.split(QStringLiteral(" | ")) : QStringList{line};
    for (qsizetype i = tree ? 1 : 0; i < parts.size(); ++i)
      if (!parts[i].contains(kOpen) && !isData(where, parts[i]))
        missed << where + QStringLiteral(": ") + parts[i].trimmed();
  }
  EXPECT_TRUE(missed.isEmpty()) << missed.size() << " texts not translated:\n"
                                << qPrintable(missed.join(QLatin1Char('\n')));
}

class WindowTextsIn : public WindowTexts, public ::testing::WithParamInterface<const char *> {};

TEST_P(WindowTextsIn, EveryCaptionFitsItsControl) {
  if (!translationFile().isEmpty()) GTEST_SKIP() << "under a pseudo-translation";
  QTranslator language;
  if (*GetParam()) {
    const QString qm = QStringLiteral(TELVARIN_BINARY_DIR "/translations/telvarin_%1.qm").arg(GetParam());
    ASSERT_TRUE(language.load(qm)) << qPrintable(qm);
    QCoreApplication::installTranslator(&language);
  }
  listEverything();
  QCoreApplication::removeTranslator(&language);
  EXPECT_TRUE(cutOff.isEmpty()) << cutOff.size() << " captions cut off:\n"
                                << qPrintable(cutOff.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(EnglishGermanFrench, WindowTextsIn, ::testing::Values("", "de", "fr"),
                         [](const auto &info) { return std::string(*info.param ? info.param : "en"); });
