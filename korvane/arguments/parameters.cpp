// Parameters given as name=value arguments, read by name with typed getters; the registration
// of a validator with its arguments.
#include "arguments/parameters.h"

#include <korvane>

#include <charconv>
#include <limits>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "arguments/constraints.h"
#include "streams/chars.h"

namespace korvane::detail {

namespace {

using korvane::detail::isDigit;

std::vector<std::pair<std::string, std::string>> parameters;

constexpr bool isNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The length of the name of a name=value argument, or 0 when the argument has another form.
std::size_t nameLength(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos || equals == 0 || !isNameStart(argument[0])) return 0;
  for (std::size_t i = 1; i < equals; ++i) {
    if (!isNameStart(argument[i]) && !isDigit(argument[i])) return 0;
  }
  return equals;
}

[[noreturn]] void failNamed(std::string_view name, const std::string& what) {
  std::string message = "Parameter [name=";
  message += name;
  message += "] ";
  message += what;
  quit(_fail, message);
}

// The value of the parameter, or null when it is not given.
const std::string* find(std::string_view name) {
  const std::string* found = nullptr;
  for (const auto& [given, value] : parameters) {
    if (given != name) continue;
    if (found != nullptr) failNamed(name, "is given twice");
    found = &value;
  }
  return found;
}

const std::string& required(std::string_view name) {
  const std::string* const value = find(name);
  if (value == nullptr) failNamed(name, "is missing");
  return *value;
}

[[noreturn]] void failValue(std::string_view name, const std::string& value, const char* what) {
  failNamed(name, "equals to \"" + value + "\", " + what);
}

// "0", or an optional "-" and digits without a leading zero.
bool isCanonicalInteger(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || (digits[0] == '0' && (negative || digits.size() > 1))) return false;
  for (const char c : digits) {
    if (!isDigit(c)) return false;
  }
  return true;
}

template <typename Integer>
Integer integer(std::string_view name, const std::string& value, const char* type) {
  if (!isCanonicalInteger(value)) failValue(name, value, (std::string("expected ") + type).c_str());
  Integer result{};
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
  if (error != std::errc() || end != value.data() + value.size()) {
    failValue(name, value, (std::string("out of the ") + type + " range").c_str());
  }
  return result;
}

// An optional "-", digits, optionally "." and digits, optionally an exponent.
bool isDecimalReal(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i > start;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

double real(std::string_view name, const std::string& value) {
  if (!isDecimalReal(value)) failValue(name, value, "expected double");
  double result = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
  if (error != std::errc() || end != value.data() + value.size()) {
    failValue(name, value, "out of the double range");
  }
  return result;
}

}  // namespace

void readArguments(int argc, char* argv[], ArgumentRules rules) {
  parameters.clear();
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::size_t length = nameLength(argument);
    if (length > 0) {
      parameters.emplace_back(argument.substr(0, length), argument.substr(length + 1));
      if (rules == ArgumentRules::validator) find(parameters.back().first);
      continue;
    }
    if (rules == ArgumentRules::generator) continue;
    if (argument == "--constraints_file" || argument == "--constraints-file") {
      if (i + 1 >= argc) quit(_fail, "Argument " + std::string(argument) + " needs a path");
      keepConstraints(argv[++i]);
      continue;
    }
    quit(_fail, "Unknown argument \"" + std::string(argument) + "\"");
  }
}

}  // namespace korvane::detail

void registerValidation(int argc, char* argv[], LineEnd lineEnd) {
  registerValidation();
  inputFile.lineFeeds_ = lineEnd == _lf;
  korvane::detail::readArguments(argc, argv, korvane::detail::ArgumentRules::validator);
}

int intParameter(std::string_view name) {
  return korvane::detail::integer<int>(name, korvane::detail::required(name), "int32");
}

int intParameter(std::string_view name, int defaultValue) {
  const std::string* const value = korvane::detail::find(name);
  return value == nullptr ? defaultValue : korvane::detail::integer<int>(name, *value, "int32");
}

long long longParameter(std::string_view name) {
  return korvane::detail::integer<long long>(name, korvane::detail::required(name), "int64");
}

long long longParameter(std::string_view name, long long defaultValue) {
  const std::string* const value = korvane::detail::find(name);
  return value == nullptr ? defaultValue
                          : korvane::detail::integer<long long>(name, *value, "int64");
}

double doubleParameter(std::string_view name) {
  return korvane::detail::real(name, korvane::detail::required(name));
}

double doubleParameter(std::string_view name, double defaultValue) {
  const std::string* const value = korvane::detail::find(name);
  return value == nullptr ? defaultValue : korvane::detail::real(name, *value);
}

std::string stringParameter(std::string_view name) { return korvane::detail::required(name); }

std::string stringParameter(std::string_view name, std::string_view defaultValue) {
  const std::string* const value = korvane::detail::find(name);
  return value == nullptr ? std::string(defaultValue) : *value;
}

bool hasParameter(std::string_view name) { return korvane::detail::find(name) != nullptr; }
