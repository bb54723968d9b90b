// The include graph of src/, room by room: shared widgets know no feature,
// the platform layer knows no window, and the start-up, which builds every
// window, is included by the program's entry alone. Read from the sources
// themselves, so that a new include pointing the wrong way fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
  std::string file; // relative to src/, with its line
  std::string target;
};

std::vector<Include> includesOf(const fs::path &src) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> all;
  for (const auto &entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (std::regex_search(line, m, include))
        all.push_back({fs::relative(entry.path(), src).generic_string() + ":" + std::to_string(n), m[1]});
    }
  }
  return all;
}

std::string roomOf(const std::string &path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

const std::set<std::string> featureRooms = {"activation", "bulk", "calls",    "dialing", "editor",
                                            "exchange",   "groups", "mainwindow", "options", "phone",
                                            "print",      "recovery", "startup", "sync"};

} // namespace

TEST(IncludeRooms, NoIncludePointsFromASharedRoomToAWindowOrTheStartUp) {
  const std::vector<Include> includes = includesOf(TELVARIN_SOURCE_DIR);
  ASSERT_GT(includes.size(), 100u) << "no sources read from " << TELVARIN_SOURCE_DIR;

  std::set<std::string> windowRooms = featureRooms;
  windowRooms.erase("print"); // the page model is plain logic the printer module lays out
  windowRooms.insert("ui");

  struct Rule {
    const char *name;
    bool (*from)(const std::string &room, const std::string &file);
    const std::set<std::string> &to;
  };
  static const std::set<std::string> startup = {"startup"};
  const Rule rules[] = {
      {"shared widgets include no feature room",
       [](const std::string &room, const std::string &) { return room == "ui"; }, featureRooms},
      {"the platform layer includes no window",
       [](const std::string &room, const std::string &) { return room == "platform"; }, windowRooms},
      {"only the program's entry includes the start-up",
       [](const std::string &room, const std::string &file) {
         return room != "startup" && file.rfind("main.cpp:", 0) != 0;
       },
       startup},
  };

  for (const Include &inc : includes) {
    const std::string from = roomOf(inc.file);
    const std::string to = roomOf(inc.target);
    for (const Rule &rule : rules)
      if (rule.from(from, inc.file) && rule.to.count(to))
        ADD_FAILURE() << rule.name << ": src/" << inc.file << " includes \"" << inc.target << "\"";
  }
}
