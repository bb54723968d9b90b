// The plain pieces of the address-book sync: which addresses may carry the
// password, the settings and state files, and the server's multistatus
// replies as CardDAV servers write them.

#include "sync/local_cards.h"
#include "sync/multistatus.h"
#include "sync/server_cards.h"
#include "sync/sync_settings.h"
#include "sync/sync_state.h"

#include "store/atomic_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SyncAddress, OnlyHttpsOrThisMachineMayCarryThePassword) {
  const struct {
    const char *url;
    bool taken;
  } cases[] = {
      {"https://dav.example.org/book/", true},
      {"HTTPS://dav.example.org", true},
      {"http://127.0.0.1:5232/alice/book/", true},
      {"http://localhost/book", true},
      {"http://[::1]:8080/book/", true},
      {"http://127.8.9.10/book/", true},
      {"http://[::ffff:127.0.0.1]/book/", true},
      {"http://[::ffff:192.168.1.5]/book/", false},
      {"http://[fe80::1]/book/", false},
      {"http://128.0.0.1/book/", false},
      {"http://126.255.255.255/book/", false},
      {"http://dav.example.org/book/", false},
      {"http://192.168.1.5/book/", false},
      {"http://localhost.example.org/book/", false},
      {"ftp://127.0.0.1/book/", false},
      {"https://alice:pw@dav.example.org/", false},
      {"dav.example.org/book", false},
      {"", false},
      {"   ", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(!addressBookUrlProblem(QString::fromLatin1(c.url)).has_value(), c.taken) << c.url;
}

TEST(SyncAddress, ACollectionsPathEndsWithASlash) {
  // addressBookUrl adds a missing trailing slash; the next case shows it also drops surrounding
  // spaces and leaves an existing slash single.
  EXPECT_EQ(addressBookUrl("https://h/a/book").toString(), "https://h/a/book/");
  EXPECT_EQ(addressBookUrl(" https://h/a/book/ ").toString(), "https://h/a/book/");
}

TEST(SyncSettingsFile, ReadsBackWhatWasSavedAndKeepsItPrivate) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  // A folder with nothing saved yet loads as settings that are not configured.
  EXPECT_FALSE(loadSyncSettings(folder).configured());
  // The address holds a space and the second field an equals sign and a line break, so the round
  // trip must keep such characters whole.
  const SyncSettings saved{"https://dav.example.org/a b/book/", "al=ice\nx", true, "ab12"};
  saveSyncSettings(folder, saved);
  EXPECT_EQ(loadSyncSettings(folder), saved);
  // The saved file must grant no read right to its group or to others.
  EXPECT_EQ(QFile(syncSettingsPath(folder)).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST(SyncStateFile, ReadsBackWhatWasSaved) {
  SyncState state;
  state.addressBook = "http://127.0.0.1:5232/shared/book/";
  // The token carries a tab and the cards below carry quotes and raw byte hashes, so encode must
  // pass such bytes through decode unchanged.
  state.syncToken = "http://radicale.org/ns/sync/1a\t2";
  state.cards[{0, 0}] = {"uid-1", "/shared/book/uid 1.vcf", "\"etag\"", QByteArray(32, '\x9f'), false};
  state.cards[{99, 29}] = {"", "/b/x.vcf", "W/\"weak\"", {}, true};
  // Writes a pass was making when it was cut short, with and without a torn state.
  state.pending[{0, 0}] = {{"uid-1", "/shared/book/uid 1.vcf", "\"etag 2\"", QByteArray(16, '\x01'), false},
                           QByteArray(16, '\x02')};
  state.pending[{3, 4}] = {{"u\t2", "/b/y.vcf", "\"e\"", QByteArray(16, '\x03'), true}, {}};
  EXPECT_EQ(SyncState::decode(state.encode()), state);
}

TEST(SyncStateFile, AFileCutShortOrForeignIsNotUsed) {
  SyncState state;
  state.addressBook = "https://h/book/";
  state.cards[{1, 2}] = {"u", "/book/u.vcf", "\"e\"", "h", false};
  const QByteArray whole = state.encode();
  // Up to its last line, "end" (its line break alone may be missing).
  for (qsizetype cut = 0; cut < whole.size() - 1; ++cut) EXPECT_FALSE(SyncState::decode(whole.left(cut))) << cut;
  // Foreign text that still ends with an end line is refused, so that line alone does not make a
  // state file.
  EXPECT_FALSE(SyncState::decode("something else\nend\n"));

  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  saveSyncState(folder, state);
  EXPECT_EQ(loadSyncState(folder, "https://h/book/"), state);
  // Pairs made with another address book mean nothing for this one.
  EXPECT_TRUE(loadSyncState(folder, "https://other/book/").cards.empty());
}

TEST(SyncServerCards, ReadBackWhatWasSavedAndNothingFromAFileCutShort) {
  ServerCards cards;
  // The etag carries a tab, and the card body has CRLF line ends and a folded line that starts
  // with a space, all of which must come back byte for byte.
  cards["/shared/book/a b.vcf"] = {"\"etag\t1\"", "BEGIN:VCARD\r\nFN:A\r\nPHOTO;ENCODING=b:/9j/\r\n \r\nEND:VCARD\r\n"};
  // A body of a NUL, a 0xff byte and a bare line feed; the explicit length 3 keeps the NUL from
  // ending the literal.
  cards["/shared/book/c.vcf"] = {"W/\"2\"", QByteArray("\0\xff\n", 3)};
  const QByteArray whole = encodeServerCards(cards);
  EXPECT_EQ(decodeServerCards(whole), cards);
  for (qsizetype cut = 0; cut < whole.size() - 1; ++cut) EXPECT_FALSE(decodeServerCards(whole.left(cut))) << cut;

  QTemporaryDir dir;
  const QString folder = dir.path() + "/";
  EXPECT_TRUE(loadServerCards(folder).empty());
  saveServerCards(folder, cards);
  EXPECT_EQ(loadServerCards(folder), cards);
}

TEST(SyncLocalCards, AMissingNotesFileAndAnEmptyOneAreDifferentSlots) {
  const ContactRecord r = blankContactRecord();
  // cardHash must tell a missing second argument from an empty one and tell different contents
  // apart, while equal inputs give equal hashes.
  EXPECT_NE(cardHash(r, std::nullopt, std::nullopt), cardHash(r, QByteArray(), std::nullopt));
  EXPECT_NE(cardHash(r, QByteArray("a"), std::nullopt), cardHash(r, QByteArray("b"), std::nullopt));
  EXPECT_EQ(cardHash(r, QByteArray("a"), std::nullopt), cardHash(r, QByteArray("a"), std::nullopt));
  // The third argument keeps the same distinction between missing and empty, and its contents
  // count as well.
  EXPECT_NE(cardHash(r, QByteArray("a"), std::nullopt), cardHash(r, QByteArray("a"), QByteArray()));
  EXPECT_NE(cardHash(r, QByteArray("a"), QByteArray("ORG")), cardHash(r, QByteArray("a"), QByteArray("ADR")));
}

TEST(SyncMultistatus, ReadsListingsChangeListsAndCardsAsServersWriteThem) {
  // Prefixes of any name, a whole URL as href, percent-encoding, a removed
  // card, a failed propstat beside a good one, and the collection itself.
  const QByteArray reply = R"(<?xml version="1.0" encoding="utf-8"?>
<D:multistatus xmlns:D="DAV:" xmlns:CR="urn:ietf:params:xml:ns:carddav">
 <D:sync-token>http://radicale.org/ns/sync/abc</D:sync-token>
 <D:response><D:href>/shared/book/</D:href><D:propstat><D:prop><D:resourcetype><D:collection/><CR:addressbook/></D:resourcetype></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>
 <D:response><D:href>https://dav.example.org/shared/book/a%20b.vcf</D:href>
  <D:propstat><D:prop><D:getetag>"e1"</D:getetag><CR:address-data>BEGIN:VCARD&#13;
FN:A &amp; B&#13;
END:VCARD&#13;
</CR:address-data></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
  <D:propstat><D:prop><D:displayname/></D:prop><D:status>HTTP/1.1 404 Not Found</D:status></D:propstat>
 </D:response>
 <D:response><D:href>/shared/book/gone.vcf</D:href><D:status>HTTP/1.1 404 Not Found</D:status></D:response>
</D:multistatus>)";
  const auto m = readMultistatus(reply);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->syncToken, "http://radicale.org/ns/sync/abc");
  ASSERT_EQ(m->responses.size(), 3u);
  // Resource types are keyed as {namespace}local-name, so the CR: prefix the server chose does not
  // matter.
  EXPECT_TRUE(m->responses[0].resourceTypes.contains("{urn:ietf:params:xml:ns:carddav}addressbook"));
  // A whole-URL href is kept as a URL, with only its percent-encoding undone.
  EXPECT_EQ(m->responses[1].href, "https://dav.example.org/shared/book/a b.vcf");
  // The etag comes from the 200 propstat, though a 404 propstat for displayname sits beside it.
  EXPECT_EQ(m->responses[1].etag, "\"e1\"");
  // The &#13; references become carriage returns and &amp; a plain ampersand, so the card has CRLF
  // line ends again.
  EXPECT_EQ(m->responses[1].addressData.value_or(""), "BEGIN:VCARD\r\nFN:A & B\r\nEND:VCARD\r\n");
  // A response with only a status and no propstat gives that status as a number.
  EXPECT_EQ(m->responses[2].status, 404);

  // A login page, a document cut off inside a response, and empty input each give no result.
  EXPECT_FALSE(readMultistatus("<html><body>Login</body></html>"));
  EXPECT_FALSE(readMultistatus("<D:multistatus xmlns:D=\"DAV:\"><D:response>"));
  EXPECT_FALSE(readMultistatus(""));
}

} // namespace
