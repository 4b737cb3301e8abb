/*
 * Builds the text of problem.yaml for an exported package from the YAML kept in problem.metadata.
 * exportedYaml parses that text, hands it to legacyYaml for version legacy and to currentYaml for
 * any other format, and emits the returned map below a comment line. Both walk the source's keys
 * in order and fill a new map, so the parsed metadata serves only as input, and a top-level key
 * without a form in the target goes to diagnostics as a warning. The format is not checked on the
 * way: a caller asks isExportFormat first, since an unknown one would be written as it stands.
 */
#include "export_yaml.h"

#include <yaml-cpp/yaml.h>

#include <initializer_list>

namespace korvane_problem {

namespace {

bool isOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys) {
    if (key == k) return true;
  }
  return false;
}

// A person of credits as legacy's author field writes one: "Name <email>".
std::string person(const YAML::Node& node) {
  // A person given as plain text is taken whole, so only a map is put together from its parts.
  if (!node.IsMap()) return node.as<std::string>();
  std::string text = node["name"] ? node["name"].as<std::string>() : "";
  if (node["email"]) text += " <" + node["email"].as<std::string>() + ">";
  return text;
}

// credits (a text, or a map whose authors are a text or a list) as legacy's one author text.
std::string authors(const YAML::Node& credits) {
  if (credits.IsScalar()) return credits.as<std::string>();
  const YAML::Node list = credits["authors"];
  // Without authors the text is empty, which legacyYaml takes as the sign to write no author key.
  if (!list) return "";
  if (!list.IsSequence()) return person(list);
  std::string text;
  // The separator goes before each person but the first: a list of A and B gives "A, B".
  for (const YAML::Node& one : list) text += (text.empty() ? "" : ", ") + person(one);
  return text;
}

// The first name of a map of languages, or the text itself.
std::string firstName(const YAML::Node& name) {
  if (name.IsScalar()) return name.as<std::string>();
  // English wins wherever it stands in the map; without it the map's first entry is taken. An
  // empty map or a list falls through to the empty text.
  if (name.IsMap() && name["en"]) return name["en"].as<std::string>();
  if (name.IsMap() && name.begin() != name.end()) return name.begin()->second.as<std::string>();
  return "";
}

// A problem without a uuid (a legacy one may have none) gets one made from its name, the same at
// every export, in the form of a version 4 uuid.
std::string madeUuid(const Problem& problem) {
  // Each hash gives 16 hex digits, together the 32 of a uuid. The second hashes the name with a
  // suffix, so that the two halves differ. The name is the only input: renaming a problem without
  // a uuid changes the uuid made for it.
  Hasher high, low;
  high.add(problem.name);
  low.add(problem.name + "\nuuid");
  std::string hex = high.hex() + low.hex();
  hex[12] = '4';
  // Digit 12 holds a uuid's version and digit 16 its variant, which has to be 8, 9, a or b. The
  // index is the digit's character code modulo 4: 'e' is 101, 101 % 4 is 1, which gives '9'.
  hex[16] = "89ab"[hex[16] % 4];
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
         hex.substr(16, 4) + "-" + hex.substr(20, 12);
}

YAML::Node legacyLimits(const YAML::Node& limits, Diagnostics& diagnostics) {
  YAML::Node legacy(YAML::NodeType::Map);
  for (const auto& entry : limits) {
    const std::string key = entry.first.Scalar();
    if (key == "time_multipliers") {
      // Each factor is renamed by itself, so a problem that sets only one of them gets only that
      // one in the legacy file.
      if (entry.second["ac_to_time_limit"]) {
        legacy["time_multiplier"] = entry.second["ac_to_time_limit"];
      }
      if (entry.second["time_limit_to_tle"]) {
        legacy["time_safety_margin"] = entry.second["time_limit_to_tle"];
      }
    } else if (isOneOf(key, {"memory", "output", "code", "compilation_time", "compilation_memory",
                             "validation_time", "validation_memory", "validation_output"})) {
      legacy[key] = entry.second;
    } else if (key != "time_limit") {
      // legacy has no time limit of its own: a judge takes the slowest accepted submission's
      // time times time_multiplier.
      diagnostics.warning("limits." + key + " has no form in version legacy: left out");
    }
  }
  return legacy;
}

YAML::Node legacyYaml(const Problem& problem, const YAML::Node& yaml, Diagnostics& diagnostics) {
  YAML::Node out(YAML::NodeType::Map);
  out["problem_format_version"] = "legacy";
  // The type is fixed here whatever the problem's own says, which is why the loop below skips the
  // key type; copying it would overwrite this value.
  out["type"] = "pass-fail";
  for (const auto& entry : yaml) {
    const std::string key = entry.first.Scalar();
    const YAML::Node value = entry.second;
    if (isOneOf(key, {"problem_format_version", "type", "korvane"})) continue;
    if (key == "name") {
      out["name"] = firstName(value);
    } else if (key == "credits") {
      // The author key is written only when there is a text for it, so credits that name no
      // authors leave no empty field.
      if (!authors(value).empty()) out["author"] = authors(value);
    } else if (key == "source") {
      // Legacy holds a single source, so of a list only the first entry is kept. An entry may be a
      // plain text or a map with name and url.
      const YAML::Node first = value.IsSequence() ? value[0] : value;
      out["source"] = first.IsMap() ? first["name"] : first;
      if (first.IsMap() && first["url"]) out["source_url"] = first["url"];
    } else if (key == "keywords") {
      std::string words;
      // The list becomes one text with spaces between the words: [graphs, trees] gives "graphs
      // trees".
      for (const YAML::Node& word : value) words += (words.empty() ? "" : " ") + word.Scalar();
      out["keywords"] = words;
    } else if (key == "limits") {
      const YAML::Node limits = legacyLimits(value, diagnostics);
      // Limits that held nothing but time_limit come back as an empty map, and the key is then
      // left out.
      if (limits.size() > 0) out["limits"] = limits;
    } else if (isOneOf(key, {"uuid", "license", "rights_owner"})) {
      out[key] = value;
    } else {
      diagnostics.warning("problem.yaml's " + key + " has no form in version legacy: left out");
    }
  }
  // This has to follow the loop, which copies the problem's own uuid if it has one.
  if (!out["uuid"]) out["uuid"] = madeUuid(problem);
  // The order of the tests matters: an interactive problem is "custom interactive" even when it
  // also has an output validator.
  out["validation"] = problem.interactive       ? "custom interactive"
                      : problem.outputValidator ? "custom"
                                                : "default";
  return out;
}

// 2023-07-draft and 2025-09: the keys as they are, those the version knows.
YAML::Node currentYaml(const Problem& problem, const std::string& format, const YAML::Node& yaml,
                       Diagnostics& diagnostics) {
  YAML::Node out(YAML::NodeType::Map);
  out["problem_format_version"] = format;
  for (const auto& entry : yaml) {
    const std::string key = entry.first.Scalar();
    // The version is already set from format, and the source's value would overwrite it.
    if (isOneOf(key, {"problem_format_version", "korvane"})) continue;
    // Only the draft needs a list of known keys. The source is written in the keys of 2025-09, so
    // for that version the rest pass through unfiltered.
    if (format == "2023-07-draft" &&
        !isOneOf(key, {"name", "uuid", "type", "version", "credits", "source", "license",
                       "rights_owner", "embargo_until", "limits", "keywords", "languages",
                       "allow_file_writing", "constants"})) {
      diagnostics.warning("problem.yaml's " + key +
                          " has no form in version 2023-07-draft: left out");
      continue;
    }
    out[key] = entry.second;
  }
  if (!out["uuid"]) out["uuid"] = madeUuid(problem);
  return out;
}

}  // namespace

bool isExportFormat(const std::string& format) {
  return isOneOf(format, {"legacy", "2023-07-draft", "2025-09"});
}

std::string problemName(const Problem& problem, const std::string& language) {
  const YAML::Node name = YAML::Load(problem.metadata)["name"];
  // A name given as one text, or a map without this language, falls back to problem.name.
  if (name && name.IsMap() && name[language]) return name[language].as<std::string>();
  return problem.name;
}

std::string exportedYaml(const Problem& problem, const std::string& format,
                         Diagnostics& diagnostics) {
  const YAML::Node yaml = YAML::Load(problem.metadata);
  YAML::Emitter text;
  text << YAML::Comment("\"" + problem.name + "\" in version " + format +
                        " of the ICPC/Kattis package format, exported by korvane-problem.")
       << YAML::Newline;
  // A value of an unexpected shape, such as a list where a text is read, makes yaml-cpp throw
  // during the conversion. It becomes a Failure with exit code 2, so that the command ends with a
  // message naming the file and the version.
  try {
    text << (format == "legacy" ? legacyYaml(problem, yaml, diagnostics)
                                : currentYaml(problem, format, yaml, diagnostics));
  } catch (const YAML::Exception& e) {
    throw Failure("problem.yaml: cannot write it in version " + format + ": " + e.msg, 2);
  }
  // The emitter puts no line end after the last value, so one is added.
  return std::string(text.c_str()) + "\n";
}

}  // namespace korvane_problem
