#include "sync/sync_pass.h"

#include "exchange/fit_record.h"
#include "exchange/vcard_lines.h"
#include "exchange/vcard_reader.h"
#include "exchange/vcard_writer.h"
#include "recovery/keeping.h"
#include "store/ansi_text.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/data_set_lock.h"
#include "store/group_files.h"
#include "sync/card_merge.h"
#include "sync/local_cards.h"
#include "sync/server_cards.h"
#include "sync/sync_result_text.h"

#include <QCoreApplication>
#include <QUuid>

#include <algorithm>
#include <set>

namespace {

const QString kDefaultGroup = QStringLiteral("Synced");

QString newUid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString nameOf(const ContactRecord &record) { return ansi::trimRight(record.main.name.toString()); }

// A card as the slot would hold it.
struct RemoteCard {
  QString href;
  QString etag;
  QString uid;
  FittedContact fitted;
  QByteArray hash;
  bool cut = false;
  QByteArray body; // as the server sent it
};

std::optional<RemoteCard> fitted(const QString &href, const FetchedCard &fetched) {
  ReadContacts read = readVCards(fetched.body);
  if (read.contacts.empty()) return std::nullopt;
  RemoteCard card;
  card.href = href;
  card.etag = fetched.etag;
  card.uid = read.contacts.front().uid;
  card.fitted = fitContact(read.contacts.front());
  card.cut = !card.fitted.changes.isEmpty();
  card.hash = cardHash(card.fitted.record, card.fitted.notes, card.fitted.leftOvers);
  card.body = fetched.body;
  return card;
}

// A change to the data set, made only if the slot still holds `expected`
// (empty: the slot must be empty).
struct LocalWrite {
  SlotPlace place;
  QByteArray expected;
  std::optional<RemoteCard> card;      // nothing: empty the slot
  std::optional<SyncedCard> pairAfter; // the state entry once written; nothing: unpaired
  std::optional<LocalCard> copy;       // a local version moved aside (no card)
  QString groupName;                   // given to the slot's group when it has none
};

} // namespace

class SyncPass::Work {
public:
  Work(const QString &folder, CardDavClient &client, const QString &addressBook, bool allowMassDelete, PassWatch watch)
      : folder_(folder), client_(client), state_(loadSyncState(folder, addressBook)), allowMassDelete_(allowMassDelete),
        watch_(std::move(watch)) {
    if (watch_.stopAsked) client_.setStopAsked(watch_.stopAsked);
  }

  void talk() {
    local_ = readLocalDataSet(folder_);
    settleInterruptedWrites();
    report_.contactsHere = int(local_.cards.size());
    serverCards_ = loadServerCards(folder_);
    try {
      exchange();
    } catch (const SyncError &e) {
      report_.failure = e;
      tokenUsable_ = false;
    }
  }

  SyncReport apply() {
    applyLocally();
    return report_;
  }

  bool madeCopies() const { return madeCopies_; }

private:
  void listRemote() {
    const ChangeList changes = client_.changesSince(state_.syncToken);
    if (!changes.supported) {
      remote_ = client_.listEtags();
      newToken_.clear();
      return;
    }
    if (!changes.complete)
      for (const auto &[place, card] : state_.cards) remote_[card.href] = card.etag;
    for (const QString &href : changes.removed) remote_.erase(href);
    for (const auto &[href, etag] : changes.changed) remote_[href] = etag;
    newToken_ = changes.token;
  }

  void exchange() {
    listRemote();
    std::map<QString, SlotPlace> paired;
    for (const auto &[place, card] : state_.cards) paired[card.href] = place;

    std::vector<QString> toFetch;
    for (const auto &[href, etag] : remote_) {
      const auto p = paired.find(href);
      if (p == paired.end() || state_.cards[p->second].etag != etag) toFetch.push_back(href);
    }
    const int receiving = int(toFetch.size());
    tell(SyncProgress::Stage::Receiving, 0, receiving);
    fetched_ = client_.fetch(toFetch, [&](int received) { tell(SyncProgress::Stage::Receiving, received, receiving); });
    sending_ = cardsToSend();

    // Pairs first, then what is new on either side.
    const std::map<SlotPlace, SyncedCard> pairs = state_.cards;
    for (const auto &[place, synced] : pairs) settlePair(place, synced);
    holdMassDelete();
    pairNewByContents(paired);
    placeNewRemote(paired);
    uploadNewLocal();
  }

  void tell(SyncProgress::Stage stage, int done, int total) const {
    if (watch_.progress) watch_.progress({stage, done, std::max(done, total)});
  }

  // What may go up: contacts new here, and changed or deleted here since
  // their pair. A card changed on both sides does not go up; the count is
  // made good as the uploads of new contacts begin.
  int cardsToSend() const {
    int count = 0;
    for (const auto &[place, local] : local_.cards)
      if (const auto pair = state_.cards.find(place); pair == state_.cards.end() || pair->second.hash != local.hash)
        ++count;
    for (const auto &[place, synced] : state_.cards)
      if (!local_.cards.count(place)) ++count;
    return count;
  }

  void sentOne() {
    ++sent_;
    tell(SyncProgress::Stage::Sending, sent_, sending_);
  }

  // Removals of more than half the data set wait for the user's word: the
  // pairs stay, and the next pass finds the same cards gone.
  void holdMassDelete() {
    const auto isRemoval = [](const LocalWrite &w) { return !w.card && !w.copy && !w.expected.isEmpty(); };
    const int removals = int(std::count_if(writes_.begin(), writes_.end(), isRemoval));
    if (allowMassDelete_ || removals == 0 || removals * 2 <= int(local_.cards.size())) return;
    std::erase_if(writes_, isRemoval);
    report_.deletedHere -= removals;
    report_.massDeleteHeld = removals;
    tokenUsable_ = false;
  }

  // A pass killed among its writes left them recorded as pending: a slot
  // that holds the card is paired with it, one cut between the card's notes
  // and its record is paired so that the card is fetched and written again,
  // and one that still holds what it held keeps its old pair.
  void settleInterruptedWrites() {
    for (const auto &[place, write] : state_.pending) {
      const LocalCard *local = localAt(place);
      if (!local) continue;
      if (local->hash == write.pairAfter.hash) {
        state_.cards[place] = write.pairAfter;
      } else if (!write.tornHash.isEmpty() && local->hash == write.tornHash) {
        SyncedCard again = write.pairAfter;
        again.hash = local->hash; // not edited here
        again.etag.clear();       // not taken in yet
        state_.cards[place] = again;
      }
    }
    state_.pending.clear();
  }

  const LocalCard *localAt(SlotPlace place) const {
    const auto it = local_.cards.find(place);
    return it == local_.cards.end() ? nullptr : &it->second;
  }

  std::optional<RemoteCard> fetchedCard(const QString &href) {
    const auto it = fetched_.find(href);
    if (it == fetched_.end()) return std::nullopt;
    return fitted(href, it->second);
  }

  // The card as it is on the server now, after a 412 or when both changed.
  std::optional<RemoteCard> fetchNow(const QString &href) {
    const auto got = client_.fetch({href});
    const auto it = got.find(href);
    if (it == got.end()) return std::nullopt;
    return fitted(href, it->second);
  }

  void settlePair(SlotPlace place, const SyncedCard &synced) {
    const LocalCard *local = localAt(place);
    const bool localChanged = !local || local->hash != synced.hash;
    const auto r = remote_.find(synced.href);
    const bool remoteGone = r == remote_.end();
    const bool remoteChanged = !remoteGone && r->second != synced.etag;
    if (!localChanged && !remoteGone && !remoteChanged) return;

    if (!localChanged) {
      if (remoteGone) {
        writes_.push_back({place, local->hash, std::nullopt, std::nullopt, std::nullopt, {}});
        ++report_.deletedHere;
      } else if (auto card = fetchedCard(synced.href)) {
        takeRemote(place, local->hash, *card, synced.uid);
      }
      return;
    }
    if (!local) { // deleted here
      if (remoteGone) {
        state_.cards.erase(place);
      } else if (remoteChanged) {
        if (auto card = fetchedCard(synced.href)) takeRemote(place, {}, *card, synced.uid);
      } else if (client_.remove(synced.href, synced.etag) == Upload::Stored) {
        state_.cards.erase(place);
        ++report_.deletedThere;
        sentOne();
      } else if (auto card = fetchNow(synced.href)) {
        takeRemote(place, {}, *card, synced.uid); // changed there meanwhile: it comes back
      }
      return;
    }
    if (remoteGone) { // edited here, deleted there: the edit lives on as a new card
      upload(place, *local, SyncedCard{synced.uid, client_.hrefForNew(synced.uid), {}, {}, false});
      return;
    }
    std::optional<RemoteCard> card;
    if (!remoteChanged) {
      if (upload(place, *local, synced)) return;
      card = fetchNow(synced.href); // 412: changed there meanwhile
    } else {
      card = fetchedCard(synced.href);
    }
    if (!card) return;
    if (card->hash == local->hash) { // the same edit on both sides, or a pass cut short
      state_.cards[place] = {synced.uid, synced.href, card->etag, card->hash, card->cut};
      keepServerCard(*card);
      return;
    }
    keepBoth(place, *local, *card, synced.uid);
  }

  // Uploads the slot over `synced` (a new card when it has no ETag). False
  // when the card changed there meanwhile.
  bool upload(SlotPlace place, const LocalCard &local, SyncedCard synced) {
    const QString &groupName = local_.groupNames[place.first];
    const std::optional<RemoteCard> base = serverCardFor(synced);
    const VCardVersion version = base && !isVersion4(base->body) ? VCardVersion::V3 : VCardVersion::V4;
    ExportedSlot slot{place.first, place.second, local.record(), local.notes, groupName, synced.uid, local.leftOvers};
    QByteArray body = writeVCard(slot, version);
    if (base) {
      const ExportedSlot agreed{place.first, place.second, base->fitted.record,   base->fitted.notes,
                                groupName,   synced.uid,   base->fitted.leftOvers};
      body = mergedCard(base->body, writeVCard(agreed, version), body);
    }
    QString etag;
    if (client_.put(synced.href, body, synced.etag, etag) != Upload::Stored) return false;
    state_.cards[place] = {synced.uid, synced.href, etag, local.hash, false};
    serverCards_[synced.href] = {etag, body};
    ++report_.uploaded;
    sentOne();
    return true;
  }

  static bool isVersion4(const QByteArray &card) {
    for (const vcard::PropertyLine &line : vcard::splitLines(card))
      if (line.name == "VERSION") return line.value.trimmed().startsWith('4');
    return true;
  }

  // The server's card the pair last agreed on: the one kept, or (kept by
  // an older pass that kept none) the one on the server now, while it is
  // still the same. Nothing for a card that is new.
  std::optional<RemoteCard> serverCardFor(const SyncedCard &synced) {
    if (synced.etag.isEmpty()) return std::nullopt;
    if (const auto kept = serverCards_.find(synced.href);
        kept != serverCards_.end() && kept->second.etag == synced.etag)
      return fitted(synced.href, FetchedCard{kept->second.etag, kept->second.body});
    std::optional<RemoteCard> now = fetchNow(synced.href);
    if (now && now->etag == synced.etag) return now;
    return std::nullopt;
  }

  void keepServerCard(const RemoteCard &card) { serverCards_[card.href] = {card.etag, card.body}; }

  void takeRemote(SlotPlace place, const QByteArray &expected, const RemoteCard &card, const QString &uid) {
    const QString name = card.fitted.groupName.trimmed();
    writes_.push_back({place, expected, card,
                       SyncedCard{card.uid.isEmpty() ? uid : card.uid, card.href, card.etag, card.hash, card.cut},
                       std::nullopt, name});
    keepServerCard(card);
    reserved_.insert(place);
  }

  void keepBoth(SlotPlace place, const LocalCard &local, const RemoteCard &card, const QString &uid) {
    std::optional<SlotPlace> aside = emptySlotFrom(place.first, place.second);
    if (!aside) {
      report_.noRoom << QCoreApplication::translate("SyncPass",
                                                    "%1: changed on both sides; no empty slot for the server's version")
                            .arg(nameOf(local.record()));
      tokenUsable_ = false;
      return;
    }
    reserved_.insert(*aside);
    writes_.push_back({*aside, {}, std::nullopt, std::nullopt, local, {}});
    takeRemote(place, local.hash, card, uid);
    report_.keptBoth << QCoreApplication::translate(
                            "SyncPass", "%1: the server's version is in group %2 slot %3, yours in group %4 slot %5")
                            .arg(nameOf(local.record()))
                            .arg(place.first + 1)
                            .arg(place.second + 1)
                            .arg(aside->first + 1)
                            .arg(aside->second + 1);
    madeCopies_ = true;
  }

  bool isFree(SlotPlace place) const {
    return !local_.cards.count(place) && !reserved_.count(place) && !state_.cards.count(place);
  }

  // The first free slot after `slot` in `group`, going round, then in the
  // groups after it.
  std::optional<SlotPlace> emptySlotFrom(int group, int slot) const {
    for (int step = 1; step < kSlotsPerGroup; ++step)
      if (SlotPlace p{group, (slot + step) % kSlotsPerGroup}; isFree(p)) return p;
    for (int g = 1; g < kGroupCount; ++g)
      for (int s = 0; s < kSlotsPerGroup; ++s)
        if (SlotPlace p{(group + g) % kGroupCount, s}; isFree(p)) return p;
    return std::nullopt;
  }

  std::optional<SlotPlace> placeFor(const RemoteCard &card) {
    if (card.fitted.group && card.fitted.slot) {
      const SlotPlace own{*card.fitted.group, *card.fitted.slot};
      if (isFree(own) &&
          (local_.groupNames[own.first].isEmpty() ||
           local_.groupNames[own.first].compare(card.fitted.groupName.trimmed(), Qt::CaseInsensitive) == 0))
        return own;
    }
    const QString wanted = card.fitted.groupName.trimmed().isEmpty() ? kDefaultGroup : card.fitted.groupName.trimmed();
    for (int g = 0; g < kGroupCount; ++g) {
      if (local_.groupNames[g].compare(wanted, Qt::CaseInsensitive) != 0) continue;
      for (int s = 0; s < kSlotsPerGroup; ++s)
        if (isFree({g, s})) return SlotPlace{g, s};
    }
    // A group no one uses yet takes the name.
    for (int g = 0; g < kGroupCount; ++g) {
      if (!local_.groupNames[g].isEmpty()) continue;
      bool unused = true;
      for (int s = 0; s < kSlotsPerGroup && unused; ++s) unused = isFree({g, s});
      if (!unused) continue;
      local_.groupNames[g] = wanted;
      return SlotPlace{g, 0};
    }
    return std::nullopt;
  }

  // After a pass cut short, a slot and a card may already hold the same
  // contact without a pair: pair them instead of copying each to the other side.
  void pairNewByContents(const std::map<QString, SlotPlace> &paired) {
    std::map<QByteArray, SlotPlace> unpairedLocal;
    for (const auto &[place, card] : local_.cards)
      if (!state_.cards.count(place) && !reserved_.count(place)) unpairedLocal.emplace(card.hash, place);
    for (const auto &[href, fetched] : fetched_) {
      if (paired.count(href)) continue;
      const auto card = fitted(href, fetched);
      if (!card) continue;
      const auto match = unpairedLocal.find(card->hash);
      if (match == unpairedLocal.end()) continue;
      state_.cards[match->second] = {card->uid.isEmpty() ? newUid() : card->uid, href, card->etag, card->hash,
                                     card->cut};
      keepServerCard(*card);
      pairedByContents_.insert(href);
      unpairedLocal.erase(match);
    }
  }

  void placeNewRemote(const std::map<QString, SlotPlace> &paired) {
    for (const auto &[href, fetched] : fetched_) {
      if (paired.count(href) || pairedByContents_.count(href)) continue;
      const auto card = fitted(href, fetched);
      if (!card) continue;
      const std::optional<SlotPlace> place = placeFor(*card);
      if (!place) {
        report_.noRoom << nameOf(card->fitted.record);
        tokenUsable_ = false;
        continue;
      }
      LocalWrite write{*place,
                       {},
                       *card,
                       SyncedCard{card->uid.isEmpty() ? newUid() : card->uid, href, card->etag, card->hash, card->cut},
                       std::nullopt,
                       card->fitted.groupName.trimmed().isEmpty() ? local_.groupNames[place->first]
                                                                  : card->fitted.groupName.trimmed()};
      writes_.push_back(std::move(write));
      keepServerCard(*card);
      reserved_.insert(*place);
    }
  }

  void uploadNewLocal() {
    int newHere = 0;
    for (const auto &[place, local] : local_.cards)
      if (!state_.cards.count(place) && !reserved_.count(place)) ++newHere;
    sending_ = sent_ + newHere;
    for (const auto &[place, local] : local_.cards) {
      if (state_.cards.count(place) || reserved_.count(place)) continue;
      const QString uid = newUid();
      if (!upload(place, local, SyncedCard{uid, client_.hrefForNew(uid), {}, {}, false})) {
        const QString other = newUid(); // the name was taken: one more try
        upload(place, local, SyncedCard{other, client_.hrefForNew(other), {}, {}, false});
      }
    }
  }

  // Writes what the server changed into the slots that still hold what
  // the pass read, then the state, all under the data set's lock.
  void applyLocally() {
    DataSetLock lock(folder_, LockMode::Exclusive);
    std::vector<const LocalWrite *> due;
    for (const LocalWrite &w : writes_) {
      if (slotHashOnDisk(folder_, w.place) != w.expected) {
        tokenUsable_ = false; // edited meanwhile: the next pass looks again
        continue;
      }
      due.push_back(&w);
    }
    keepWhatGoes(due);
    // What the writes will pair is recorded before the first of them, so a
    // kill among them leaves a state that names each slot's card.
    for (const LocalWrite *w : due)
      if (w->card && w->pairAfter) {
        QByteArray torn;
        if (const LocalCard *before = localAt(w->place); before && !w->expected.isEmpty())
          torn = cardHash(before->bytes, w->card->fitted.notes, w->card->fitted.leftOvers);
        // Notes that stay the same leave no torn state: the slot holds what it held.
        if (torn == w->expected) torn.clear();
        state_.pending[w->place] = {*w->pairAfter, torn};
      }
    if (!state_.pending.empty()) saveSyncState(folder_, state_);
    state_.pending.clear();
    std::map<int, QString> namesToGive;
    int written = 0;
    for (const LocalWrite *due1 : due) {
      tell(SyncProgress::Stage::Writing, written++, int(due.size()));
      const LocalWrite &w = *due1;
      if (w.copy) {
        writeSlot(folder_, w.place, w.copy->record(), w.copy->notes, w.copy->leftOvers);
      } else if (w.card) {
        writeSlot(folder_, w.place, w.card->fitted.record, w.card->fitted.notes, w.card->fitted.leftOvers);
        if (!w.groupName.isEmpty()) namesToGive.emplace(w.place.first, w.groupName);
        if (w.card->cut) report_.shownCut << nameOf(w.card->fitted.record);
        ++report_.downloaded;
      } else {
        clearSlot(folder_, w.place);
      }
      if (w.pairAfter) state_.cards[w.place] = *w.pairAfter;
      else state_.cards.erase(w.place);
    }
    if (!due.empty()) tell(SyncProgress::Stage::Writing, written, written);
    nameGroups(namesToGive);
    // A token is kept only when everything it covers was taken in.
    state_.syncToken = tokenUsable_ ? newToken_ : QString();
    // The cards first: one the state does not name at its ETag is not used.
    ServerCards kept;
    for (const auto &[place, synced] : state_.cards)
      if (const auto card = serverCards_.find(synced.href);
          card != serverCards_.end() && card->second.etag == synced.etag)
        kept.emplace(synced.href, card->second);
    saveServerCards(folder_, kept);
    saveSyncState(folder_, state_);
  }

  // The contacts the writes remove or write over, as one step under Deleted/.
  void keepWhatGoes(const std::vector<const LocalWrite *> &due) {
    std::vector<recovery::SlotToKeep> places;
    for (const LocalWrite *w : due) {
      if (w->expected.isEmpty() || w->copy) continue;
      std::optional<QByteArray> left;
      if (w->card) left = w->card->fitted.record.encode();
      places.push_back({w->place.first, w->place.second, left});
    }
    if (!places.empty()) recovery::keepContacts(folder_, recovery::KeptWhy::AddressBook, places);
  }

  void nameGroups(const std::map<int, QString> &names) {
    if (names.empty()) return;
    for (const auto &[group, name] : names) {
      GroupNameRecord record = readGroupName(folder_, group);
      if (!shownGroupName(record).isEmpty()) continue;
      record.name = ansi::padded(name.left(ansi::kFieldWidth));
      writeGroupName(folder_, group, record);
    }
  }

  QString folder_;
  CardDavClient &client_;
  SyncState state_;
  ServerCards serverCards_;
  LocalDataSet local_;
  EtagListing remote_;
  std::map<QString, FetchedCard> fetched_;
  std::set<QString> pairedByContents_;
  std::set<SlotPlace> reserved_;
  std::vector<LocalWrite> writes_;
  QString newToken_;
  bool tokenUsable_ = true;
  bool madeCopies_ = false;
  bool allowMassDelete_ = false;
  PassWatch watch_;
  int sending_ = 0; // cards that may go up in this pass
  int sent_ = 0;
  SyncReport report_;
};

namespace {

void addUp(SyncReport &total, const SyncReport &more) {
  total.uploaded += more.uploaded;
  total.downloaded += more.downloaded;
  total.deletedHere += more.deletedHere;
  total.deletedThere += more.deletedThere;
  total.keptBoth << more.keptBoth;
  total.shownCut << more.shownCut;
  total.noRoom << more.noRoom;
  total.massDeleteHeld = std::max(total.massDeleteHeld, more.massDeleteHeld);
  total.failure = more.failure;
}

} // namespace

SyncPass::SyncPass(const QString &dataFolder, CardDavClient &client, const QString &addressBook, bool allowMassDelete,
                   PassWatch watch)
    : work_(std::make_unique<Work>(dataFolder, client, addressBook, allowMassDelete, std::move(watch))) {}
SyncPass::~SyncPass() = default;
void SyncPass::talk() { work_->talk(); }
SyncReport SyncPass::apply() { return work_->apply(); }
bool SyncPass::madeCopies() const { return work_->madeCopies(); }

SyncReport runSyncPass(const QString &dataFolder, CardDavClient &client, const QString &addressBook,
                       bool allowMassDelete, const PassWatch &watch) {
  SyncPass first(dataFolder, client, addressBook, allowMassDelete, watch);
  first.talk();
  SyncReport report = first.apply();
  if (first.madeCopies() && !report.failure) {
    SyncPass second(dataFolder, client, addressBook, allowMassDelete, watch); // the versions set aside go up now
    second.talk();
    addUp(report, second.apply());
  }
  return report;
}

QString syncReportText(const SyncReport &report) {
  QStringList lines;
  lines << syncResultText(report);
  if (!report.keptBoth.isEmpty())
    lines << QCoreApplication::translate("SyncPass", "Changed on both sides, both versions kept:") << report.keptBoth;
  if (!report.shownCut.isEmpty())
    lines << QCoreApplication::translate("SyncPass", "Shown cut (the server keeps them whole until you edit them):")
          << report.shownCut;
  if (!report.noRoom.isEmpty()) lines << QCoreApplication::translate("SyncPass", "No room for:") << report.noRoom;
  if (report.massDeleteHeld > 0)
    lines << QCoreApplication::translate(
                 "SyncPass", "The address book no longer holds %1 of the %2 contacts here; none of them were removed.")
                 .arg(report.massDeleteHeld)
                 .arg(report.contactsHere);
  if (report.failure && report.failure->kind != SyncError::Kind::Stopped)
    lines << QCoreApplication::translate("SyncPass", "The pass did not finish: %1").arg(report.failure->text);
  return lines.join(QLatin1Char('\n'));
}
