// Which room of src/ may include which: the rooms are layered, from the
// platform layer at the bottom to the start-up at the top, and an include
// points down, never up or sideways outside the table. Read from the sources
// themselves, so that a new include pointing the wrong way, or a new room
// left out of the table, fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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

// The room of a path relative to src/; "" for the program's entry beside the rooms.
std::string roomOf(const std::string &path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Each room with the rooms it may include. Listed bottom up: a room names
// only rooms above it in this table, which keeps the graph free of circles.
const std::vector<std::pair<std::string, std::set<std::string>>> &allowedIncludes() {
  static const std::vector<std::pair<std::string, std::set<std::string>>> table = {
      {"print", {}}, // the page model: plain logic the print module lays out
      {"platform", {"print"}},
      {"store", {"platform"}},
      {"ui", {"platform", "store"}},
      {"recovery", {"platform", "store", "ui"}},
      {"exchange", {"platform", "store", "ui"}},
      {"calls", {"platform", "store", "ui"}},
      {"dialing", {"platform", "store", "ui", "calls"}},
      {"sync", {"platform", "store", "ui", "exchange", "recovery"}},
      {"phone", {"platform", "store", "ui", "calls", "dialing"}},
      {"directory", {"platform", "store", "ui", "exchange", "calls", "dialing"}},
      {"activation", {"platform", "store", "ui"}},
      {"groups", {"platform", "store", "ui", "recovery"}},
      {"bulk", {"platform", "store", "ui", "recovery", "dialing"}},
      {"options", {"platform", "store", "ui", "dialing", "phone", "directory"}},
      {"editor", {"platform", "store", "ui", "print", "recovery", "calls", "dialing", "options"}},
      {"mainwindow",
       {"platform", "store", "ui", "recovery", "exchange", "calls", "dialing", "phone", "directory", "activation",
        "groups", "bulk", "options"}},
      {"startup",
       {"platform", "store", "ui", "print", "recovery", "exchange", "calls", "dialing", "phone", "directory", "sync",
        "activation", "groups", "bulk", "options", "editor", "mainwindow"}},
      {"", {"platform", "store", "ui", "startup"}}, // main.cpp
  };
  return table;
}

} // namespace

TEST(IncludeRooms, EveryIncludeBetweenRoomsIsOneTheTableAllows) {
  const std::vector<Include> includes = includesOf(TELVARIN_SOURCE_DIR);
  ASSERT_GT(includes.size(), 100u) << "no sources read from " << TELVARIN_SOURCE_DIR;

  std::map<std::string, std::set<std::string>> allowed;
  for (const auto &[room, may] : allowedIncludes()) allowed[room] = may;

  for (const auto &entry : fs::directory_iterator(TELVARIN_SOURCE_DIR)) {
    if (entry.is_directory()) {
      EXPECT_TRUE(allowed.count(entry.path().filename().string()))
          << "the room src/" << entry.path().filename().string() << " is missing from the table";
    }
  }

  for (const Include &inc : includes) {
    const std::string from = roomOf(inc.file);
    const std::string to = roomOf(inc.target);
    if (to.empty() || from == to || !allowed.count(from)) continue;
    EXPECT_TRUE(allowed.at(from).count(to)) << "src/" << inc.file << " includes \"" << inc.target << "\": room "
                                            << (from.empty() ? "src" : from) << " may not include " << to;
  }
}

TEST(IncludeRooms, TheTableIsLayeredSoThatNoCircleCanForm) {
  std::set<std::string> below;
  for (const auto &[room, may] : allowedIncludes()) {
    for (const std::string &other : may)
      EXPECT_TRUE(below.count(other)) << room << " may include " << other << ", which is not below it in the table";
    below.insert(room);
  }
}
