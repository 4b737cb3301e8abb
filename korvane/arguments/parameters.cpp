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
#include "arguments/messages.h"
#include "kernel/chars.h"

namespace korvane::detail {

// Turns name=value arguments into a list of parameters and serves them by name to typed getters.
// readArguments fills the list, the getters look values up through findParameter, which marks them
// as read, and checkParametersRead then reports the first one left unread. Values stay text until
// a getter asks for a type, so a malformed number fails at its read and not at registration. The
// list is shared static state, so readArguments must run before any getter.
struct GivenParameter {
  std::string name;
  std::string value;
  bool read = false;
};
// In command-line order, which decides the parameter checkParametersRead names first.
// findParameter hands out pointers into this vector, so they hold only until it is next changed.
static std::vector<GivenParameter> givenParameters;
bool parametersToCheck = false;

static constexpr bool isParameterNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The length of the name of a name=value argument, or 0 when the argument has another form.
static std::size_t parameterNameLength(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos || equals == 0 || !isParameterNameStart(argument[0]))
    return 0;
  for (std::size_t i = 1; i < equals; ++i) {
    if (!isParameterNameStart(argument[i]) && !isDigit(argument[i])) return 0;
  }
  return equals;
}

[[noreturn]] static void failParameter(ArgumentMessage id, std::string_view name) {
  quit(_fail, fill(textOf(id), {name}));
}

// The value of the parameter, or null when it is not given.
static const std::string* findParameter(std::string_view name) {
  const std::string* found = nullptr;
  // The loop goes on after a match to catch a second one: a generator's duplicates pass
  // registration and fail only here, when the name is looked up.
  for (GivenParameter& given : givenParameters) {
    if (given.name != name) continue;
    given.read = true;
    if (found != nullptr) failParameter(ArgumentMessage::kParameterGivenTwice, name);
    found = &given.value;
  }
  return found;
}

static const std::string& requiredParameter(std::string_view name) {
  const std::string* const value = findParameter(name);
  if (value == nullptr) failParameter(ArgumentMessage::kParameterMissing, name);
  return *value;
}

// kParameterExpected or kParameterOutOfRange, of a value of the type.
[[noreturn]] static void failParameterValue(ArgumentMessage id, std::string_view name,
                                            const std::string& value, const char* type) {
  quit(_fail, fill(textOf(id), {name, value, type}));
}

// "0", or an optional "-" and digits without a leading zero.
static bool isCanonicalIntegerText(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  // Rejects the empty text, "-", "-0" and "007", so each integer has exactly one accepted
  // spelling. A leading "+" fails the digit test below.
  if (digits.empty() || (digits[0] == '0' && (negative || digits.size() > 1))) return false;
  for (const char c : digits) {
    if (!isDigit(c)) return false;
  }
  return true;
}

template <typename Integer>
static Integer integerParameterValue(std::string_view name, const std::string& value,
                                     const char* type) {
  if (!isCanonicalIntegerText(value))
    failParameterValue(ArgumentMessage::kParameterExpected, name, value, type);
  Integer result{};
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
  // The text is already known to be an integer, so a failure here means it does not fit the type:
  // "2147483648" read as a 32-bit int is out of range, not malformed.
  if (error != std::errc() || end != value.data() + value.size()) {
    failParameterValue(ArgumentMessage::kParameterOutOfRange, name, value, type);
  }
  return result;
}

// An optional "-", digits, optionally "." and digits, optionally an exponent.
static bool isDecimalRealText(std::string_view text) {
  std::size_t i = 0;
  // Moves i past a run of digits and tells whether there was at least one, so "1.", ".5" and "1e"
  // are all refused.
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

static double realParameterValue(std::string_view name, const std::string& value) {
  // The shape is checked first because std::from_chars would also accept "inf" and "nan", which
  // are not wanted here.
  if (!isDecimalRealText(value))
    failParameterValue(ArgumentMessage::kParameterExpected, name, value, "double");
  double result = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
  // A well-formed text can still exceed a double, as "1e999" does.
  if (error != std::errc() || end != value.data() + value.size()) {
    failParameterValue(ArgumentMessage::kParameterOutOfRange, name, value, "double");
  }
  return result;
}

void readArguments(int argc, char* argv[], ArgumentRules rules) {
  // A repeated registration starts from an empty list, with no parameters kept from the earlier
  // one.
  givenParameters.clear();
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::size_t length = parameterNameLength(argument);
    if (length > 0) {
      const std::string_view name = argument.substr(0, length);
      // A validator fails on a duplicate at once, even if the name is never looked up.
      if (rules == ArgumentRules::validator) {
        for (const GivenParameter& given : givenParameters) {
          if (given.name == name) failParameter(ArgumentMessage::kParameterGivenTwice, name);
        }
      }
      givenParameters.push_back(
          GivenParameter{std::string(name), std::string(argument.substr(length + 1))});
      continue;
    }
    if (rules == ArgumentRules::generator) continue;
    if (argument == "--constraints_file" || argument == "--constraints-file") {
      if (i + 1 >= argc) quit(_fail, fill(textOf(ArgumentMessage::kArgumentNeedsPath), {argument}));
      // The increment consumes the path, so a path such as "a=b" is not taken for a parameter on
      // the next pass.
      keepConstraints(argv[++i]);
      continue;
    }
    if (argument == "--positions_file" || argument == "--positions-file") {
      if (i + 1 >= argc) quit(_fail, fill(textOf(ArgumentMessage::kArgumentNeedsPath), {argument}));
      keepPositions(argv[++i]);
      continue;
    }
    quit(_fail, fill(textOf(ArgumentMessage::kUnknownArgument), {argument}));
  }
  // Stays false for a generator, whose unread parameters are therefore not asked to be checked.
  parametersToCheck = rules == ArgumentRules::validator && !givenParameters.empty();
}

void checkParametersRead() {
  for (const GivenParameter& given : givenParameters) {
    if (!given.read) failParameter(ArgumentMessage::kParameterNeverRead, given.name);
  }
}

}  // namespace korvane::detail

void registerValidation(int argc, char* argv[], LineEnd lineEnd) {
  registerValidation();
  korvane::detail::setLineFeeds(inputFile, lineEnd == _lf);
  korvane::detail::readArguments(argc, argv, korvane::detail::ArgumentRules::validator);
}

int intParameter(std::string_view name) {
  return korvane::detail::integerParameterValue<int>(name, korvane::detail::requiredParameter(name),
                                                     "int32");
}

int intParameter(std::string_view name, int defaultValue) {
  // The default stands in only for an absent parameter; a given value that is malformed or out of
  // range still fails. The default itself is not checked.
  const std::string* const value = korvane::detail::findParameter(name);
  return value == nullptr ? defaultValue
                          : korvane::detail::integerParameterValue<int>(name, *value, "int32");
}

long long longParameter(std::string_view name) {
  return korvane::detail::integerParameterValue<long long>(
      name, korvane::detail::requiredParameter(name), "int64");
}

long long longParameter(std::string_view name, long long defaultValue) {
  const std::string* const value = korvane::detail::findParameter(name);
  return value == nullptr
             ? defaultValue
             : korvane::detail::integerParameterValue<long long>(name, *value, "int64");
}

double doubleParameter(std::string_view name) {
  return korvane::detail::realParameterValue(name, korvane::detail::requiredParameter(name));
}

double doubleParameter(std::string_view name, double defaultValue) {
  const std::string* const value = korvane::detail::findParameter(name);
  return value == nullptr ? defaultValue : korvane::detail::realParameterValue(name, *value);
}

std::string stringParameter(std::string_view name) {
  return korvane::detail::requiredParameter(name);
}

std::string stringParameter(std::string_view name, std::string_view defaultValue) {
  const std::string* const value = korvane::detail::findParameter(name);
  return value == nullptr ? std::string(defaultValue) : *value;
}

// Asking counts as reading: the parameter is marked as read even if its value is never fetched,
// and a duplicate ends the run here too.
bool hasParameter(std::string_view name) { return korvane::detail::findParameter(name) != nullptr; }
