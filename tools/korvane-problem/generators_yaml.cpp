#include "generators_yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>

#include "diagnostics.h"

namespace korvane_problem {
namespace {

constexpr const char* file = "generators/generators.yaml";

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw Failure(std::string(file) + ": " + where + ": " + what, 2);
}

std::string text(const YAML::Node& node, const std::string& where) {
  if (!node.IsScalar()) fail(where, "is not a text");
  return node.Scalar();
}

// A file's text as given (in, ans), ending with a line end unless empty.
std::string fileText(const YAML::Node& node, const std::string& where) {
  std::string bytes = text(node, where);
  if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
  return bytes;
}

// The settings a directory passes on to what it holds.
struct Inherited {
  std::string solution;
  bool unanswered = false;
  std::string salt;
};

void inherit(const YAML::Node& map, const std::string& where, Inherited& into) {
  if (const YAML::Node solution = map["solution"]) {
    into.solution = solution.IsNull() ? "" : text(solution, where + ".solution");
    into.unanswered = into.solution.empty();
    if (!into.solution.empty() && into.solution[0] == '/') into.solution.erase(0, 1);
  }
  if (const YAML::Node salt = map["random_salt"]) into.salt = text(salt, where + ".random_salt");
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// Each {seed} and {seed:N} of the text as the seed.
std::string replacedSeeds(const std::string& text, const std::string& seed) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find("{seed", at);
    if (start == std::string::npos) {
      result += text.substr(at);
      break;
    }
    std::size_t end = start + 5;
    if (end < text.size() && text[end] == ':') {
      const std::size_t digits = text.find_first_not_of("0123456789", end + 1);
      end = digits != end + 1 ? digits : std::string::npos;
    }
    if (end == std::string::npos || end >= text.size() || text[end] != '}') {
      result += text.substr(at, start + 5 - at);
      at = start + 5;
      continue;
    }
    result += text.substr(at, start - at) + seed;
    at = end + 1;
  }
  return result;
}

// The command's words, {name}, {count} and {seed...} replaced; the seed is made from the salt,
// the count and the command.
std::vector<std::string> commandWords(std::string command, const std::string& name,
                                      const std::optional<long long>& count,
                                      const Inherited& settings) {
  if (count) replaceAll(command, "{count}", std::to_string(*count));
  Hasher hash;
  hash.add(settings.salt + (count ? ":" + std::to_string(*count) : "") + command);
  const std::string seed = std::to_string(std::stoull(hash.hex(), nullptr, 16) & 0x7fffffff);
  std::string replaced = replacedSeeds(command, seed);
  replaceAll(replaced, "{name}", name);
  // Split as a POSIX shell splits words: quotes group and are removed.
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (const char c : replaced) {
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// count: n (1 to 100) gives 1 to n; a list gives its numbers; a..=b the numbers from a to b.
std::vector<long long> countsOf(const YAML::Node& count, const std::string& where) {
  std::vector<long long> counts;
  try {
    if (count.IsSequence()) {
      for (const YAML::Node& value : count) counts.push_back(value.as<long long>());
    } else {
      const std::string text = count.Scalar();
      const std::size_t range = text.find("..=");
      if (range == std::string::npos) {
        const long long n = count.as<long long>();
        if (n < 1 || n > 100) fail(where, "is not from 1 to 100");
        for (long long i = 1; i <= n; ++i) counts.push_back(i);
      } else {
        const long long low = std::stoll(text.substr(0, range));
        const long long high = std::stoll(text.substr(range + 3));
        if (low > high || high - low >= 100) fail(where, "is no range of at most 100 numbers");
        for (long long i = low; i <= high; ++i) counts.push_back(i);
      }
    }
  } catch (const std::exception&) {
    fail(where, "is neither a number, a list of numbers nor a range a..=b");
  }
  if (counts.empty()) fail(where, "holds no number");
  return counts;
}

bool isDirectory(const YAML::Node& value) {
  return value.IsMap() && (value["data"] || value["test_group.yaml"] || value["include"]);
}

// A map's keys in sorted order, as BAPCtools reads them. (A YAML::Node assigned to writes into the
// node it refers to, so that nodes are looked up by key, never sorted.)
std::vector<std::string> sortedKeys(const YAML::Node& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first.Scalar());
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The test cases of the lists below a directory, one a count: BAPCtools numbers them across the
// whole file.
std::size_t listedCases(const YAML::Node& directory, const std::string& where) {
  const YAML::Node data = directory["data"];
  std::size_t total = 0;
  if (data && data.IsMap()) {
    for (const auto& entry : data) {
      if (isDirectory(entry.second))
        total += listedCases(entry.second, where + "/" + entry.first.Scalar());
    }
  } else if (data && data.IsSequence()) {
    for (const YAML::Node& items : data) {
      if (!items.IsMap()) continue;
      for (const auto& entry : items) {
        const std::string path = where + "/" + entry.first.Scalar();
        if (isDirectory(entry.second)) {
          total += listedCases(entry.second, path);
        } else {
          const bool counted = entry.second.IsMap() && entry.second["count"];
          total += counted ? countsOf(entry.second["count"], path + ".count").size() : 1;
        }
      }
    }
  }
  return total;
}

// The parts of data/ that are read, in the order BAPCtools numbers their tests.
const char* const readParts[] = {"sample",         "secret",        "invalid_output",
                                 "invalid_answer", "invalid_input", "valid_output"};

class Reader {
 public:
  explicit Reader(const Problem& problem) : problem_(problem) {}

  GeneratorsYaml read(const YAML::Node& root) {
    if (!root.IsMap()) fail("the root", "is not a map");
    Inherited settings;
    inherit(root, "the root", settings);
    for (const auto& entry : root) {
      const std::string key = entry.first.Scalar();
      if (key == "include") warn(std::string(file) + ": include is not read: its tests left out");
    }
    const YAML::Node data = root["data"];
    if (!data) return result_;
    if (!data.IsMap()) fail("data", "is not a map of the parts of data/");
    for (const auto& entry : data) {
      const std::string top = entry.first.Scalar();
      if (std::find(std::begin(readParts), std::end(readParts), top) == std::end(readParts)) {
        warn(std::string(file) + ": data." + top +
             " is not read (only sample, secret, invalid_output, invalid_answer, invalid_input "
             "and valid_output are): its tests left out");
      } else if (!entry.second.IsMap()) {
        fail("data." + top, "is not a directory");
      } else {
        listed_ += listedCases(entry.second, "data." + top);
      }
    }
    for (const char* top : readParts) {
      if (data[top]) directory(data[top], top, top, settings);
    }
    link();
    return result_;
  }

 private:
  // A directory's include: the keys it names, and the keys the tests it gets are made under.
  struct Include {
    std::string folder, where;
    std::vector<std::string> names, keys;
  };

  void directory(const YAML::Node& map, const std::string& path, const std::string& key,
                 Inherited settings) {
    const std::string where = "data." + path;
    inherit(map, where, settings);
    keys_.push_back(key);
    if (const YAML::Node include = map["include"]) {
      if (!include.IsSequence()) fail(where + ".include", "is not a list of names");
      Include wanted{path, where + ".include", {}, keys_};
      for (const YAML::Node& name : include) wanted.names.push_back(text(name, wanted.where));
      includes_.push_back(wanted);
    }
    contents(map, path, where, settings);
    keys_.pop_back();
  }

  void contents(const YAML::Node& map, const std::string& path, const std::string& where,
                const Inherited& settings) {
    if (const YAML::Node group = map["test_group.yaml"]) {
      YAML::Emitter out;
      out << group;
      result_.groupFiles.emplace_back(path, std::string(out.c_str()) + "\n");
    }
    const YAML::Node data = map["data"];
    if (!data || data.IsNull()) return;
    if (data.IsMap()) {
      for (const std::string& key : sortedKeys(data))
        item(key, key, data[key], path, settings, false);
    } else if (data.IsSequence()) {
      // A directory numbered from 1 in the list's order, a test case among all listed ones.
      const std::size_t width = std::to_string(data.size()).size();
      std::size_t index = 0;
      for (const YAML::Node& items : data) {
        std::string number = std::to_string(++index);
        number.insert(0, width - number.size(), '0');
        if (!items.IsMap()) fail(where + ".data", "holds a list item that is not a map");
        for (const auto& entry : items) {
          const std::string key = entry.first.Scalar();
          if (isDirectory(entry.second)) {
            item(key.empty() ? number : number + "-" + key, key.empty() ? number : key,
                 entry.second, path, settings, false);
          } else {
            item(key, key, entry.second, path, settings, true);
          }
        }
      }
    } else {
      fail(where + ".data", "is neither a map nor a list");
    }
  }

  void item(const std::string& name, const std::string& key, const YAML::Node& value,
            const std::string& folder, const Inherited& settings, bool listed) {
    const std::string path = folder + "/" + name;
    const bool named = !name.empty() || listed;
    if (!named || name.find('/') != std::string::npos || (!name.empty() && name[0] == '.')) {
      fail("data." + path, "is no test name");
    }
    if (isDirectory(value)) return directory(value, path, key, settings);
    keys_.push_back(key);
    cases(name, value, folder, settings, listed);
    keys_.pop_back();
  }

  // A listed test case's name: the next number among the listed ones, then its own.
  std::string listedName(const std::string& name) {
    std::string number = std::to_string(++numbered_);
    number.insert(0, std::to_string(listed_).size() - number.size(), '0');
    return name.empty() ? number : number + "-" + name;
  }

  void cases(const std::string& name, const YAML::Node& value, const std::string& folder,
             const Inherited& settings, bool listed) {
    const std::string path = folder + "/" + name;
    if (!value.IsMap() || !value["count"]) {
      return testCase(listed ? listedName(name) : name, value, folder, settings, {});
    }
    // One test a count, named with it: zero-padded where the counts follow each other.
    const std::vector<long long> counts = countsOf(value["count"], "data." + path + ".count");
    const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
    const bool consecutive = *high - *low + 1 == static_cast<long long>(counts.size());
    std::size_t width = 0;
    for (const long long count : counts) width = std::max(width, std::to_string(count).size());
    for (const long long count : counts) {
      std::string number = std::to_string(count);
      if (consecutive && number.size() < width) number.insert(0, width - number.size(), '0');
      testCase((listed ? listedName(name) : name) + "-" + number, value, folder, settings, count);
    }
  }

  void testCase(const std::string& name, const YAML::Node& value, const std::string& folder,
                const Inherited& settings, const std::optional<long long>& count) {
    const std::string path = folder + "/" + name;
    Recipe recipe;
    recipe.where = std::string(file) + " " + path;
    recipe.testName = path;
    recipe.invalid = folder.rfind("invalid_input", 0) == 0;
    Inherited own = settings;
    std::string command;
    if (value.IsScalar() && fs::path(value.Scalar()).extension() == ".in") {
      copy(value.Scalar().substr(0, value.Scalar().size() - 3), recipe);
    } else if (value.IsScalar()) {
      command = value.Scalar();
    } else if (value.IsMap()) {
      inherit(value, "data." + path, own);
      for (const auto& entry : value) {
        const std::string key = entry.first.Scalar();
        if (key == "generate") {
          command = text(entry.second, "data." + path + ".generate");
        } else if (key == "copy") {
          copy(text(entry.second, "data." + path + ".copy"), recipe);
        } else if (key == "in") {
          recipe.input = fileText(entry.second, "data." + path + ".in");
        } else if (key == "ans") {
          recipe.answer = fileText(entry.second, "data." + path + ".ans");
        } else if (key == "out") {
          recipe.output = fileText(entry.second, "data." + path + ".out");
        }
      }
    } else {
      fail("data." + path, "is neither a command nor a test case's map");
    }
    if (!command.empty()) {
      std::vector<std::string> words = commandWords(command, name, count, own);
      if (words.empty()) fail("data." + path, "holds an empty command");
      recipe.generator = generatorName(words.front(), path);
      recipe.arguments.assign(words.begin() + 1, words.end());
    }
    if (recipe.generator.empty() && !recipe.input) {
      fail("data." + path, "makes no input: give generate, copy or in");
    }
    if (!recipe.output &&
        (folder.rfind("invalid_output", 0) == 0 || folder.rfind("valid_output", 0) == 0)) {
      fail("data." + path, "makes no output: give out, or copy a folder with a .out");
    }
    recipe.solution = own.solution;
    recipe.unanswered = own.unanswered;
    made(recipe);
  }

  // The recipe, its test made under every key being read.
  void made(const Recipe& recipe) {
    for (const std::string& key : keys_) byKey_[key].push_back(recipe.testName);
    result_.recipes.push_back(recipe);
  }

  // Each include copies the tests made under the keys it names into its directory, by their own
  // names; what a directory gets is made under its keys too, so that including it brings that. A
  // key of no test read (of a part of the file left out) is warned of.
  void link() {
    for (std::size_t i = 0; i < result_.recipes.size(); ++i)
      byName_[result_.recipes[i].testName] = i;
    for (bool first = true, more = true; more; first = false) {
      more = false;
      for (const Include& include : includes_) {
        for (const std::string& name : include.names) {
          const auto found = byKey_.find(name);
          if (found == byKey_.end() && first) {
            warn(std::string(file) + ": " + include.where + ": " + printable(name) +
                 " names no test read: left out");
          }
          if (found == byKey_.end()) continue;
          for (const std::string& test : std::vector<std::string>(found->second))
            more = linkTest(include, name, test) || more;
        }
      }
    }
  }

  // The test's copy in the include's directory, which an invalid test's directory makes invalid;
  // false when it is there already.
  bool linkTest(const Include& include, const std::string& name, const std::string& test) {
    const std::string linked = include.folder + "/" + fs::path(test).filename().string();
    if (byName_.count(linked)) {
      if (origin(linked) != origin(test)) fail(include.where, "data/" + linked + " is made twice");
      return false;
    }
    Recipe copy = result_.recipes[byName_.at(test)];
    const bool invalid = include.folder.rfind("invalid_input", 0) == 0;
    if (copy.invalid && !invalid) {
      fail(include.where, printable(name) + " brings data/" + test + ", an invalid test");
    }
    copy.invalid = invalid;
    copy.linkOf = origin(test);
    copy.testName = linked;
    copy.where = std::string(file) + " " + linked + " (include " + name + ")";
    byName_[linked] = result_.recipes.size();
    keys_ = include.keys;
    made(copy);
    return true;
  }

  // The test whose files a test's are: its own, or those it was copied from.
  std::string origin(const std::string& test) const {
    const Recipe& recipe = result_.recipes[byName_.at(test)];
    return recipe.linkOf.empty() ? test : recipe.linkOf;
  }

  // A program of generators/, named with or without its extension.
  std::string generatorName(const std::string& word, const std::string& path) const {
    for (const std::string& name : {word, fs::path(word).replace_extension().string()}) {
      if (problem_.generator(name)) return name;
    }
    fail("data." + path, "no program " + printable(word) + " in generators/");
  }

  void copy(const std::string& base, Recipe& recipe) const {
    const fs::path from = problem_.root / "generators" / base;
    const fs::path input = from.string() + ".in";
    const fs::path answer = from.string() + ".ans";
    const fs::path output = from.string() + ".out";
    if (!fs::is_regular_file(input)) fail("copy " + base, "generators/" + base + ".in is no file");
    recipe.input = readFile(input);
    if (fs::is_regular_file(answer)) recipe.answer = readFile(answer);
    if (fs::is_regular_file(output)) recipe.output = readFile(output);
  }

  const Problem& problem_;
  GeneratorsYaml result_;
  std::vector<std::string> keys_;  // the keys of the directory and test case being read
  std::map<std::string, std::vector<std::string>> byKey_;  // the tests made under each key
  std::map<std::string, std::size_t> byName_;              // each recipe's index by its test
  std::vector<Include> includes_;
  std::size_t listed_ = 0;    // the listed test cases of the file
  std::size_t numbered_ = 0;  // those of them named so far
};

}  // namespace

std::optional<GeneratorsYaml> readGeneratorsYaml(const Problem& problem) {
  const fs::path path = problem.root / file;
  if (!fs::exists(path)) return std::nullopt;
  YAML::Node root;
  try {
    root = YAML::Load(readFile(path));
  } catch (const YAML::Exception& e) {
    throw Failure(std::string(file) + ": line " + std::to_string(e.mark.line + 1) + ": " + e.msg,
                  2);
  }
  return Reader(problem).read(root);
}

}  // namespace korvane_problem
