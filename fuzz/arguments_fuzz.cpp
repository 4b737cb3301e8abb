// The parameters of validators and generators against a reference of their rules written here:
// the first byte chooses a validator's or a generator's registration, the rest is split at zero
// bytes into arguments. Registration must end exactly when the reference says (an unknown
// argument or a parameter given twice, the first in order), a generator's seed must be the one of
// its arguments alone, and every getter, with and without a default, must give the reference's
// value or its ending, for every name given and for one that no argument can give.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigitByte(char c) { return c >= '0' && c <= '9'; }

// The name of a name=value argument, or nothing for an argument of another form.
std::optional<std::string> nameOf(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string::npos || equals == 0 || !isNameStart(argument[0])) return std::nullopt;
  for (std::size_t i = 1; i < equals; ++i) {
    if (!isNameStart(argument[i]) && !isDigitByte(argument[i])) return std::nullopt;
  }
  return argument.substr(0, equals);
}

// Compares two magnitudes written as decimal digits without leading zeros.
int compareDigits(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

// The value of an integer text, or the ending's message.
struct Expected {
  std::string message;  // empty when a value is expected
  std::string value;    // the value's text
};

Expected referenceInteger(const std::string& name, const std::string& text, bool int32) {
  const std::string prefix = "Parameter [name=" + name + "] equals to \"" + text + "\", ";
  const char* const type = int32 ? "int32" : "int64";
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits = text.substr(negative ? 1 : 0);
  bool wellFormed = !digits.empty() && (digits[0] != '0' || (digits.size() == 1 && !negative));
  for (const char c : digits) wellFormed = wellFormed && isDigitByte(c);
  if (!wellFormed) return {prefix + "expected " + type, ""};
  const std::string limit = int32 ? (negative ? "2147483648" : "2147483647")
                                  : (negative ? "9223372036854775808" : "9223372036854775807");
  if (compareDigits(digits, limit) > 0) return {prefix + "out of the " + type + " range", ""};
  return {"", text};
}

bool isDecimalReal(const std::string& text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDigitByte(text[i])) ++i;
    return i > start;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.' && (++i, !digits())) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

std::string bitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return std::to_string(bits);
}

long long seedOf(const std::vector<std::string>& arguments) {
  std::uint64_t state = 0x363296344BF00A53u;
  for (const std::string& argument : arguments) {
    for (const char byte : argument) {
      const auto c =
          static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
      state = state * (c * std::uint64_t{0x5DEECE66D}) + 0xB;
    }
    state += std::uint64_t{0x5DEECE66D} / 0xB;
  }
  return static_cast<long long>(state & 0xFFFFFFFFFFFFu);
}

void expectEnding(const char* what, const std::optional<korvane::fuzzing::Ending>& ending,
                  const std::string& message) {
  if (!ending) korvane::fuzzing::violated(what, "returned, expected: " + message);
  if (ending->exitCode != 3 || ending->message != message) {
    korvane::fuzzing::violated(what, "ended with " + ending->message + ", expected: " + message);
  }
}

void expectValue(const char* what, const std::optional<korvane::fuzzing::Ending>& ending,
                 const std::string& got, const std::string& expected) {
  if (ending)
    korvane::fuzzing::violated(what, "ended with " + ending->message + ", expected " + expected);
  if (got != expected) korvane::fuzzing::violated(what, "gave " + got + ", expected " + expected);
}

// Every getter on one name, against the reference.
void checkGetters(const std::string& name, const std::vector<std::string>& values) {
  const std::string prefix = "Parameter [name=" + name + "] ";
  std::string got;
  for (const bool withDefault : {false, true}) {
    const auto integerCase = [&](bool int32) {
      const auto ending = korvane::fuzzing::runToEnding([&] {
        got = int32 ? std::to_string(withDefault ? intParameter(name, -7) : intParameter(name))
                    : std::to_string(withDefault ? longParameter(name, -7) : longParameter(name));
      });
      if (values.size() > 1)
        return expectEnding("integer getter", ending, prefix + "is given twice");
      if (values.empty()) {
        if (withDefault) return expectValue("integer default", ending, got, "-7");
        return expectEnding("integer getter", ending, prefix + "is missing");
      }
      const Expected expected = referenceInteger(name, values[0], int32);
      if (!expected.message.empty())
        return expectEnding("integer getter", ending, expected.message);
      expectValue("integer getter", ending, got, expected.value);
    };
    integerCase(true);
    integerCase(false);

    const auto ending = korvane::fuzzing::runToEnding(
        [&] { got = bitsOf(withDefault ? doubleParameter(name, 0.25) : doubleParameter(name)); });
    if (values.size() > 1) {
      expectEnding("double getter", ending, prefix + "is given twice");
    } else if (values.empty()) {
      if (withDefault) {
        expectValue("double default", ending, got, bitsOf(0.25));
      } else {
        expectEnding("double getter", ending, prefix + "is missing");
      }
    } else if (!isDecimalReal(values[0])) {
      expectEnding("double getter", ending,
                   prefix + "equals to \"" + values[0] + "\", expected double");
    } else {
      errno = 0;
      const double value = std::strtod(values[0].c_str(), nullptr);
      if (!ending) {
        expectValue("double getter", ending, got, bitsOf(value));
      } else if (errno != ERANGE) {
        korvane::fuzzing::violated("double getter out of range",
                                   values[0] + ": " + ending->message);
      }
    }

    const auto text = korvane::fuzzing::runToEnding(
        [&] { got = withDefault ? stringParameter(name, "dflt") : stringParameter(name); });
    if (values.size() > 1) {
      expectEnding("string getter", text, prefix + "is given twice");
    } else if (values.empty()) {
      if (withDefault) {
        expectValue("string default", text, got, "dflt");
      } else {
        expectEnding("string getter", text, prefix + "is missing");
      }
    } else {
      expectValue("string getter", text, got, values[0]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::fuzzing::Bytes input(data, size);
  const bool validator = input.take() & 1;
  std::vector<std::string> arguments;
  const std::string rest = input.rest();
  for (std::size_t start = 0; start <= rest.size() && arguments.size() < 16;) {
    const std::size_t end = std::min(rest.find('\0', start), rest.size());
    std::string argument = rest.substr(start, end - start);
    // The flag would make the run write a file of the fuzzer's naming.
    if (argument.rfind("--constraints", 0) == 0) argument[0] = 'x';
    arguments.push_back(argument);
    start = end + 1;
  }

  std::vector<char*> argv{nullptr};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  const auto registered = korvane::fuzzing::runToEnding([&] {
    if (validator) {
      registerValidation(static_cast<int>(argv.size()), argv.data());
    } else {
      registerGen(static_cast<int>(argv.size()), argv.data());
    }
  });

  // The reference: the names given, with their values in order, and a validator's first fault.
  std::vector<std::pair<std::string, std::vector<std::string>>> given;
  std::string fault;
  for (const std::string& argument : arguments) {
    const auto name = nameOf(argument);
    if (!name) {
      if (validator && fault.empty()) fault = "Unknown argument \"" + argument + "\"";
      continue;
    }
    auto it = given.begin();
    while (it != given.end() && it->first != *name) ++it;
    if (it == given.end()) {
      given.push_back({*name, {}});
      it = given.end() - 1;
    }
    it->second.push_back(argument.substr(name->size() + 1));
    if (validator && fault.empty() && it->second.size() > 1) {
      fault = "Parameter [name=" + *name + "] is given twice";
    }
  }
  if (!fault.empty()) {
    expectEnding("registration", registered, fault);
    return 0;
  }
  if (registered) korvane::fuzzing::violated("registration ended", registered->message);
  if (!validator && rnd.seed != seedOf(arguments)) {
    korvane::fuzzing::violated("the seed changed", std::to_string(rnd.seed));
  }
  for (const auto& [name, values] : given) checkGetters(name, values);
  checkGetters("0never", {});  // a name no argument can give: it starts with a digit
  return 0;
}
