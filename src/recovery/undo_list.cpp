/*
 * Keeps one list of (data folder, step id) pairs for the whole run, shared by all data sets;
 * takeLastStep() removes and returns the newest entry of one folder and leaves the other folders'
 * entries in place.
 */
#include "recovery/undo_list.h"

#include <utility>
#include <vector>

namespace recovery {
namespace {

std::vector<std::pair<QString, QString>> &steps() {
  static std::vector<std::pair<QString, QString>> list;
  return list;
}

} // namespace

void rememberStep(const QString &dataFolder, const QString &id) { steps().emplace_back(dataFolder, id); }

std::optional<QString> takeLastStep(const QString &dataFolder) {
  auto &list = steps();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->first != dataFolder) continue;
    QString id = it->second;
    // A reverse iterator's base points one past its element, so std::next makes the erase remove
    // the found entry itself.
    list.erase(std::next(it).base());
    return id;
  }
  return std::nullopt;
}

void forgetSteps() { steps().clear(); }

} // namespace recovery
