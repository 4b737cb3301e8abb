/*
 * Turns the entries of a problem's folders into programs ready to be built or started, and ties
 * each submission to the settings and requirements that match it. An entry is first given its
 * language and files, then its entry point, which is chosen from those two, and last its files are
 * scanned for korvane's names. An entry that is no program is passed over among the jury's but is
 * a failure among the submissions. The patterns of submissions.yaml are read once and matched
 * against each submission's path: for a text setting the last matching pattern wins, while
 * requirements add up.
 */
#include "programs.h"

#include <fnmatch.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "diagnostics.h"
#include "expectations.h"

namespace korvane_problem {
namespace {

// A line `#include <korvane>` or `#include "korvane"`, blanks allowed around the words.
bool includesKorvane(const std::string& source) {
  // Blanks are dropped from the whole line, so "# include < korvane >" compacts to the text
  // compared below. The carriage return goes too, since getline leaves it at the end of a line
  // from a CRLF file.
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    std::string compact;
    for (char c : line) {
      if (c != ' ' && c != '\t' && c != '\r') compact += c;
    }
    if (compact == "#include<korvane>" || compact == "#include\"korvane\"") return true;
  }
  return false;
}

// Fixed ASCII ranges keep the answer independent of the locale, and no byte of a multibyte
// character counts as part of a word.
bool isWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The word stands in the source, not as part of a longer name.
bool namesWord(const std::string& source, const std::string& word) {
  // Every occurrence is tried, because an early one may belong to a longer name. For the word _lf
  // in x_lf = "a"_lf the first is refused for the x before it, and the second, after a quote, is
  // accepted.
  for (std::size_t at = source.find(word); at != std::string::npos;
       at = source.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !isWordByte(source[at - 1])) &&
        (end == source.size() || !isWordByte(source[end]))) {
      return true;
    }
  }
  return false;
}

// Where korvane's extras apply: a C or C++ source that includes the header; and a source of any
// language that names the constraints file option.
void markKorvane(Program& program) {
  // Needs language and files set. The flags only ever go from false to true here, so one matching
  // file is enough for the whole program.
  const bool native = program.language == Language::c || program.language == Language::cpp;
  for (const fs::path& file : program.files) {
    const std::string source = readFile(file);
    // Looked for before the language check below, so that it counts in a source of any language; a
    // plain substring is enough, also inside a longer name or a string.
    if (source.find("constraints_file") != std::string::npos) program.writesConstraints = true;
    if (!native) continue;
    if (includesKorvane(source)) program.usesKorvane = true;
    if (namesWord(source, "_lf")) program.readsLf = true;
  }
  // Done after the loop, when usesKorvane has seen every file: a program that includes the header
  // counts as writing constraints even if it never names the option.
  program.writesConstraints = program.writesConstraints || program.usesKorvane;
}

// The sources of a language are its extensions' files; PyPy's are Python 3's.
bool isSourceOf(const fs::path& file, Language language) {
  const std::optional<Language> own = languageOfFile(file);
  if (language == Language::pypy3) return own == Language::python3;
  // A file of no known language has an empty own, which equals no language, so it is refused here
  // without a check of its own.
  return own == language;
}

// The error code overload makes a path that is missing or cannot be examined a plain false, where
// the other overload could throw.
bool isScript(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

bool hasBuildOrRun(const fs::path& folder) {
  return isScript(folder / "build") || isScript(folder / "run");
}

// Kotlin's class for the functions of a file: its stem, capitalized, each byte that cannot stand
// in a name made '_', and Kt.
std::string kotlinFileClass(const std::string& stem) {
  // For example, my-sol becomes My_solKt. A first byte that is a digit or an underscore has no
  // capital and stays as it is, and an empty stem gives just Kt.
  std::string name = stem;
  for (char& c : name) {
    if (!isWordByte(c)) c = '_';
  }
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name + "Kt";
}

// The entry point by the language's rule when none is given: a Python folder starts from
// __main__.py (main.py, as older packages have it), a Java folder from Main, a Kotlin one from
// main.kt's MainKt, a Bash one from main.sh; a single source is its own entry point.
std::string defaultEntry(const Program& program, const std::string& shown) {
  // The result points into program.files, so it holds only as long as that list is left alone. The
  // comparison is exact, capitals included, and null means that no file has the name.
  const auto named = [&](const std::string& file) -> const fs::path* {
    for (const fs::path& source : program.files) {
      if (source.filename() == file) return &source;
    }
    return nullptr;
  };
  const bool single = program.files.size() == 1;
  switch (program.language) {
    case Language::python3:
    case Language::pypy3:
      // The order is the preference: in a folder that has both files, __main__.py is started.
      for (const char* file : {"__main__.py", "main.py"}) {
        // An absolute path still names the file when the program is run in a work folder of its
        // own.
        if (const fs::path* main = named(file)) return fs::absolute(*main).string();
      }
      if (single) return fs::absolute(program.files.front()).string();
      throw Failure(shown + " holds several Python files and no __main__.py to start from", 2);
    case Language::bash:
      if (const fs::path* main = named("main.sh")) return fs::absolute(*main).string();
      if (single) return fs::absolute(program.files.front()).string();
      throw Failure(shown + " holds several Bash files and no main.sh to start from", 2);
    case Language::java:
      // The entry point here is a class name, not a path. Without a Main.java, a single Sol.java
      // starts from the class Sol.
      if (named("Main.java")) return "Main";
      if (single) return program.files.front().stem().string();
      throw Failure(shown + " holds several Java files and no Main.java: give its entrypoint in " +
                        "submissions/submissions.yaml",
                    2);
    case Language::kotlin:
      // Both spellings lead to the same class, since the first letter of the stem is capitalized
      // in the class name.
      if (named("main.kt") || named("Main.kt")) return "MainKt";
      if (single) return kotlinFileClass(program.files.front().stem().string());
      throw Failure(shown + " holds several Kotlin files and no main.kt: give its entrypoint in " +
                        "submissions/submissions.yaml",
                    2);
    // The remaining languages, build and run folders among them, get an empty entry.
    default:
      return "";
  }
}

// The languages whose entry point is a source file, not a class.
bool startsFromFile(Language language) {
  return language == Language::python3 || language == Language::pypy3 || language == Language::bash;
}

// Needs source, language and files set. An empty given means that nothing was asked for, so the
// language's default applies, which throws for a folder of several sources with no main one. A
// given name is a file for the languages that start from one, and a class otherwise.
void setEntry(Program& program, const std::string& given, const std::string& shown) {
  if (given.empty()) {
    program.entry = defaultEntry(program, shown);
  } else if (startsFromFile(program.language)) {
    // In a folder the name is looked up below it; where the source is a single file, that file is
    // the entry point.
    const fs::path file =
        fs::is_directory(program.source) ? program.source / given : program.source;
    if (!fs::is_regular_file(file)) throw Failure(shown + ": no entrypoint file " + given, 2);
    program.entry = fs::absolute(file).string();
  } else {
    // A class name is taken as it stands, since there is no file here to check it against.
    program.entry = given;
  }
}

// The names of a folder's entries as programs: the stem, or the whole name where two share one
// (files or folders: test-extra-file.c/ and test-extra-file.java/).
std::map<fs::path, std::string> entryNames(const std::vector<fs::path>& entries,
                                           const fs::path& root) {
  // The stems are counted in a pass of their own, because whether a name is shared is known only
  // after the last entry. With sol.cpp, sol.py and other.cpp the first two keep their extensions
  // and the third becomes other. Entries that later turn out to be no program count as well.
  std::map<std::string, int> stems;
  for (const fs::path& entry : entries) ++stems[entry.stem().string()];
  std::map<fs::path, std::string> names;
  for (const fs::path& entry : entries) {
    const bool shared = stems[entry.stem().string()] > 1;
    // The extension is taken off a copy, so that the map's key stays the path the callers look up.
    names[entry] = relativeName(shared ? entry : fs::path(entry).replace_extension(), root);
  }
  return names;
}

// A folder's entries but those a setter set aside.
std::vector<fs::path> programEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const fs::path& entry : listFolder(folder)) {
    // Only the entry's own name is tested, so a problem kept below a folder whose name ends in
    // .disabled still has its programs found.
    if (!isSetAside(entry.filename())) entries.push_back(entry);
  }
  return entries;
}

// A folder of one language's sources (language's own, where it is given); nothing when it holds
// none.
std::optional<Program> sourceFolder(const fs::path& folder, const std::string& shown,
                                    std::optional<Language> language) {
  Program program;
  program.source = folder;
  // Remembered before the loop, because language is filled in from the first source found. It
  // decides what a source of another language means: skipped where the caller chose the language,
  // a failure where the folder has to speak for itself.
  const bool given = language.has_value();
  for (const fs::path& file : listFolder(folder)) {
    const std::optional<Language> own = languageOfFile(file);
    // Folders are skipped even when their names look like a source's, so only files directly in
    // the folder count.
    if (!own || *own == Language::checktestdata || fs::is_directory(file)) continue;
    if (language && !isSourceOf(file, *language)) {
      if (given) continue;
      throw Failure(shown + " mixes the sources of two languages", 2);
    }
    if (!language) language = own;
    program.files.push_back(file);
  }
  // Past this check at least one file was taken, and so language holds a value.
  if (program.files.empty()) return std::nullopt;
  program.language = *language;
  return program;
}

// Gives nothing for an entry that is no program, but throws for a folder that mixes languages or
// has no clear entry point. The checktestdata flag only concerns a single script, since
// sourceFolder passes over such files.
std::optional<Program> juryProgram(const fs::path& entry, const fs::path& root,
                                   const std::string& name, bool checktestdata) {
  const std::string shown = relativeName(entry, root);
  std::optional<Program> program;
  // Asked before the folder is read as plain sources: one with a build or run script may hold
  // sources in several languages, which sourceFolder would refuse.
  if (fs::is_directory(entry) && hasBuildOrRun(entry)) {
    program = Program{};
    program->source = entry;
    program->language = Language::buildRun;
    program->files = filesBelow(entry, "");
  } else if (fs::is_directory(entry)) {
    program = sourceFolder(entry, shown, std::nullopt);
  } else if (const std::optional<Language> language = languageOfFile(entry)) {
    if (*language == Language::checktestdata && !checktestdata) return std::nullopt;
    program = Program{};
    program->source = entry;
    program->language = *language;
    program->files = {entry};
  }
  if (!program) return std::nullopt;
  program->name = name;
  setEntry(*program, "", shown);
  markKorvane(*program);
  return program;
}

// submissions.yaml: its patterns in the file's order, each with its settings.
struct Pattern {
  // Kept as written, for the messages and for the comparison with a folder's name in
  // requirementsOf.
  std::string key;
  std::vector<std::string> globs;  // the key's brace expansion
  // A YAML node is a handle that shares the loaded document's data, so it stays usable after
  // readSubmissionsYaml has returned.
  YAML::Node settings;
};

// {a,b}c as ac and bc, each brace pair in turn, nested ones too.
std::vector<std::string> expandBraces(const std::string& pattern) {
  // Splits at the first brace pair only and leaves the rest to the recursion. For x{a,{b,c}} the
  // parts are a and {b,c}, as the inner comma stands at depth 1; the calls on xa and x{b,c} then
  // give xa, xb and xc. Each call removes one pair, so the recursion ends.
  const std::size_t open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  std::vector<std::string> parts;
  std::size_t start = open + 1, depth = 0, close = std::string::npos;
  for (std::size_t at = open + 1; at < pattern.size() && close == std::string::npos; ++at) {
    if (pattern[at] == '{') ++depth;
    // An inner closing brace finds depth above 0 and only lowers it. The one that finds 0 closes
    // the outer pair, and the loop ends before the wrapped-around depth could be used; the check
    // below still takes the last part, as close equals at.
    if (pattern[at] == '}' && depth-- == 0) close = at;
    if ((pattern[at] == ',' && depth == 0) || close == at) {
      parts.push_back(pattern.substr(start, at - start));
      start = at + 1;
    }
  }
  // A brace that is never closed is no alternative: the pattern stays one literal text.
  if (close == std::string::npos) return {pattern};
  std::vector<std::string> expanded;
  for (const std::string& part : parts) {
    for (std::string& whole :
         expandBraces(pattern.substr(0, open) + part + pattern.substr(close + 1))) {
      expanded.push_back(std::move(whole));
    }
  }
  return expanded;
}

// Any other key below a pattern is read as the name of a test group, so a setting missing from
// this list would be taken for one.
const char* const settingKeys[] = {"language",       "entrypoint", "authors",
                                   "model_solution", "permitted",  "required",
                                   "score",          "message",    "use_for_time_limit"};

bool isSetting(const std::string& name) {
  return std::find(std::begin(settingKeys), std::end(settingKeys), name) != std::end(settingKeys);
}

// Names not listed here pass silently, so it can be called for every key of a pattern and of a
// test group alike.
void warnOfUnchecked(const std::string& name, const std::string& where) {
  if (name == "message" || name == "score" || name == "use_for_time_limit")
    warn("submissions/submissions.yaml: " + printable(where) + ": " + name +
         " is not checked: ignored");
}

// A missing file and an empty one both mean no patterns. The file's order is kept, as textSetting
// lets a later pattern override an earlier one.
std::vector<Pattern> readSubmissionsYaml(const fs::path& file) {
  std::vector<Pattern> patterns;
  if (!fs::exists(file)) return patterns;
  YAML::Node yaml;
  try {
    yaml = YAML::LoadFile(file.string());
  } catch (const YAML::Exception& e) {
    throw Failure(
        "submissions/submissions.yaml: line " + std::to_string(e.mark.line + 1) + ": " + e.msg, 2);
  }
  if (yaml.IsNull()) return patterns;
  if (!yaml.IsMap()) throw Failure("submissions/submissions.yaml holds no map of patterns", 2);
  for (const auto& entry : yaml) {
    const std::string key = entry.first.Scalar();
    if (!entry.second.IsMap()) {
      throw Failure("submissions/submissions.yaml: " + printable(key) + " is not a map", 2);
    }
    for (const auto& setting : entry.second) {
      const std::string name = setting.first.Scalar();
      if (isSetting(name)) {
        warnOfUnchecked(name, key);
        continue;
      }
      // A test group's requirements.
      if (!setting.second.IsMap()) {
        throw Failure("submissions/submissions.yaml: " + printable(key) + ": " + printable(name) +
                          " is neither a setting nor a test group's map",
                      2);
      }
      for (const auto& inner : setting.second) {
        warnOfUnchecked(inner.first.Scalar(), key + ": " + name);
      }
    }
    patterns.push_back({key, expandBraces(key), entry.second});
  }
  return patterns;
}

// A verdict list of submissions.yaml as the classes Requirement holds.
std::string classesOf(const YAML::Node& list, const std::string& where) {
  static const std::pair<const char*, char> names[] = {
      {"AC", 'A'}, {"WA", 'W'}, {"TLE", 'T'}, {"RTE", 'R'}};
  // One letter per verdict in the list's order: [WA, TLE] becomes WT.
  std::string classes;
  std::vector<std::string> words;
  try {
    // A bare word such as AC in place of [AC] is no sequence, so the conversion throws and ends in
    // the message below.
    words = list.as<std::vector<std::string>>();
  } catch (const YAML::Exception&) {
    throw Failure("submissions/submissions.yaml: " + where + " is not a list of verdicts", 2);
  }
  for (const std::string& word : words) {
    const auto* found = std::find_if(std::begin(names), std::end(names),
                                     [&](const auto& name) { return word == name.first; });
    if (found == std::end(names)) {
      throw Failure("submissions/submissions.yaml: " + where + ": " + printable(word) +
                        " is none of AC, WA, TLE, RTE",
                    2);
    }
    classes += found->second;
  }
  return classes;
}

// The way back from classesOf, for messages: WT gives [WA, TLE]. The last case needs no test of
// its own, because classesOf yields no letters but A, W, T and R.
std::string verdictList(const std::string& classes) {
  std::string list;
  for (char c : classes) {
    list += std::string(list.empty() ? "" : ", ") + (c == 'A'   ? "AC"
                                                     : c == 'W' ? "WA"
                                                     : c == 'T' ? "TLE"
                                                                : "RTE");
  }
  return "[" + list + "]";
}

// The requirement of settings (a pattern's, or a test group's below it, named where), its keys
// left out taken from base.
Requirement requirementOf(const YAML::Node& settings, const std::string& where,
                          const Requirement& base) {
  Requirement requirement = base;
  // On a const node the lookup of a missing key gives a node that tests false and adds nothing to
  // the map.
  const YAML::Node permitted = settings["permitted"];
  const YAML::Node required = settings["required"];
  if (permitted) requirement.permitted = classesOf(permitted, where + ".permitted");
  if (required) requirement.required = classesOf(required, where + ".required");
  // With neither key given the base's wording stays, so a folder's pattern that only sets a
  // language leaves the folder's requirement as it was.
  if (permitted || required) {
    requirement.wording =
        "verdicts in " + verdictList(requirement.permitted) +
        (requirement.required.empty() ? ""
                                      : ", one at least in " + verdictList(requirement.required)) +
        " (submissions.yaml: " + where + ")";
  }
  return requirement;
}

bool requires(const YAML::Node& settings) { return settings["permitted"] || settings["required"]; }

// Goes through all matching patterns without stopping, so the last one that has the key wins. An
// empty text means that none has it, which submissionProgram and setEntry read as not given.
std::string textSetting(const std::vector<const Pattern*>& matching, const char* key) {
  std::string value;
  for (const Pattern* pattern : matching) {
    if (const YAML::Node node = pattern->settings[key]) {
      try {
        value = node.as<std::string>();
      } catch (const YAML::Exception&) {
        throw Failure(
            "submissions/submissions.yaml: " + pattern->key + "." + key + " is not a text", 2);
      }
    }
  }
  return value;
}

// What its folder and the patterns of submissions.yaml that match it require of a submission.
std::vector<Requirement> requirementsOf(const std::string& folder,
                                        const std::vector<const Pattern*>& matching) {
  std::vector<Requirement> requirements;
  const std::optional<Requirement> standard = folderRequirement(folder);
  // Permits every class and requires none, so a pattern with only required: [WA] still permits the
  // other verdicts.
  const Requirement any{"AWTR", "", "", {}};
  bool folderChanged = false;
  for (const Pattern* pattern : matching) {
    // Only a key that is exactly the folder's name changes the standard requirement. A narrower
    // one such as wrong_answer/slow.py goes to the branch below and adds its own beside the
    // standard.
    if (pattern->key == folder && standard) {
      requirements.push_back(requirementOf(pattern->settings, pattern->key, *standard));
      folderChanged = true;
    } else if (requires(pattern->settings)) {
      requirements.push_back(requirementOf(pattern->settings, pattern->key, any));
    }
    for (const auto& group : pattern->settings) {
      const std::string tests = group.first.Scalar();
      if (isSetting(tests) || !requires(group.second)) continue;
      // A test group starts from the permissive base, not from its pattern's or its folder's
      // requirement.
      Requirement own = requirementOf(group.second, pattern->key + ": " + tests, any);
      own.tests = expandBraces(tests);
      requirements.push_back(std::move(own));
    }
  }
  // Put in front, and only where no pattern has already taken its place, or the folder's
  // requirement would be listed twice.
  if (standard && !folderChanged) requirements.insert(requirements.begin(), *standard);
  return requirements;
}

// Unlike juryProgram it never returns nothing: every entry below a submission folder has to become
// a program or fail by name. Empty code and entrypoint texts mean that submissions.yaml gives
// none.
Program submissionProgram(const fs::path& entry, const fs::path& root, const std::string& name,
                          const std::string& code, const std::string& entrypoint) {
  const std::string shown = relativeName(entry, root);
  std::optional<Language> language;
  if (!code.empty()) {
    language = languageOfCode(code);
    if (!language || *language == Language::checktestdata || *language == Language::buildRun) {
      throw Failure(shown + ": submissions.yaml gives the language " + printable(code) +
                        ", which this tool does not run: " + submissionLanguages(),
                    2);
    }
  }
  std::optional<Program> program;
  if (fs::is_directory(entry)) {
    // A given language makes the folder's other sources be skipped; without one, mixed sources
    // fail.
    program = sourceFolder(entry, shown, language);
  } else {
    const std::optional<Language> own = languageOfFile(entry);
    // A given language must suit the extension: PyPy for a .py file passes, while C++ for it
    // leaves program empty and fails below.
    if (own && *own != Language::checktestdata && (!language || isSourceOf(entry, *language))) {
      program = Program{};
      program->source = entry;
      // The given language goes first, as the extension alone would make a PyPy submission a
      // Python 3 one.
      program->language = language ? *language : *own;
      program->files = {entry};
    }
  }
  if (!program) {
    throw Failure(
        shown + " is a submission in no language this tool runs: " + submissionLanguages(), 2);
  }
  program->name = name;
  setEntry(*program, entrypoint, shown);
  markKorvane(*program);
  return *program;
}

}  // namespace

bool isSetAside(const fs::path& path) {
  // Every part of the path is looked at, so a file in old.disabled/ is set aside too. Only the
  // last extension of a part counts: sol.cpp.disabled is set aside, sol.disabled.cpp is not.
  for (const fs::path& part : path) {
    if (part.extension() == ".disabled" || part.extension() == ".template") return true;
  }
  return false;
}

bool matchesGlob(const std::vector<std::string>& globs, const std::string& path) {
  // Tries the path and then each folder above it: accepted/sol/main.cpp, accepted/sol, accepted. A
  // glob that names a folder so covers all below it, though FNM_PATHNAME keeps * from crossing a
  // slash. The loop ends once a prefix without a slash has been tried.
  for (std::string prefix = path;; prefix = prefix.substr(0, prefix.rfind('/'))) {
    for (const std::string& glob : globs) {
      if (fnmatch(glob.c_str(), prefix.c_str(), FNM_PATHNAME) == 0) return true;
    }
    if (prefix.find('/') == std::string::npos) return false;
  }
}

std::vector<Program> programsIn(const fs::path& folder, const fs::path& root, bool checktestdata) {
  const std::vector<fs::path> entries = programEntries(folder);
  // Made from all entries before any is dropped, so names.at finds each one below.
  const std::map<fs::path, std::string> names = entryNames(entries, root);
  std::vector<Program> programs;
  for (const fs::path& entry : entries) {
    if (std::optional<Program> program = juryProgram(entry, root, names.at(entry), checktestdata)) {
      programs.push_back(*program);
    }
  }
  return programs;
}

std::optional<Program> programAt(const fs::path& entry, const fs::path& root) {
  // There are no neighbours to share a stem with, and the name keeps its extension.
  return juryProgram(entry, root, relativeName(entry, root), false);
}

// The first submission that cannot be made a program ends the whole search with its Failure.
std::vector<Submission> findSubmissions(const fs::path& root) {
  const fs::path top = root / "submissions";
  const std::vector<Pattern> patterns = readSubmissionsYaml(top / "submissions.yaml");
  std::vector<Submission> submissions;
  for (const fs::path& folder : listFolder(top)) {
    // Files directly below submissions/, submissions.yaml among them, belong to no expectation.
    if (!fs::is_directory(folder)) continue;
    const std::vector<fs::path> entries = programEntries(folder);
    const std::map<fs::path, std::string> names = entryNames(entries, root);
    const std::string expectation = folder.filename().string();
    for (const fs::path& entry : entries) {
      // Relative to submissions/, as the patterns are written, while the program's name is
      // relative to the problem and so starts with submissions/.
      const std::string path = relativeName(entry, top);
      // Points into patterns, which must not change while the submissions are gathered.
      std::vector<const Pattern*> matching;
      for (const Pattern& pattern : patterns) {
        if (matchesGlob(pattern.globs, path)) matching.push_back(&pattern);
      }
      Submission submission;
      submission.program =
          submissionProgram(entry, root, names.at(entry), textSetting(matching, "language"),
                            textSetting(matching, "entrypoint"));
      submission.expectation = expectation;
      submission.requirements = requirementsOf(expectation, matching);
      submissions.push_back(std::move(submission));
    }
  }
  return submissions;
}

}  // namespace korvane_problem
