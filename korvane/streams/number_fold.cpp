// The fold of a number token too long to keep.
#include "streams/number_fold.h"

#include <algorithm>

#include "kernel/chars.h"

namespace korvane::detail {

constexpr std::size_t kSignificantDigits = 800;       // more than the 767 a double's rounding needs
constexpr std::size_t kWordBytes = 16;                // more than the longest word, "infinity"
constexpr long long kExponentCap = 1000000000000000;  // a saturated exponent stays above it
// The exponent shown in the text: far beyond the range of a double either way, so that it gives
// the same infinity or zero as any larger one.
constexpr long long kShownExponent = 100000;

static constexpr bool isPayloadByte(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Whether the word is "nan(" in any letter case and payload bytes after it.
static bool opensNanPayload(std::string_view word) {
  constexpr std::string_view kNan = "nan";
  if (word.size() <= kNan.size() || word[kNan.size()] != '(') return false;
  for (std::size_t i = 0; i < kNan.size(); ++i) {
    if ((word[i] | 0x20) != kNan[i]) return false;  // only N and n give n, A and a give a
  }
  return std::all_of(word.begin() + kNan.size() + 1, word.end(), isPayloadByte);
}

void NumberFold::add(std::string_view bytes) {
  for (const char c : bytes) take(c);
}

void NumberFold::take(char c) {
  const bool digit = isDigit(c);
  // The common byte of a long token first: a digit of the mantissa.
  if (digit && (state_ == State::kInteger || state_ == State::kFraction)) return takeDigit(c);
  const bool blank = isScanSpace(c);
  const bool sign = c == '+' || c == '-';
  const bool exponentMark = c == 'e' || c == 'E';
  switch (state_) {
    case State::kLead:
      if (blank) {
        leadingBlanks_ = true;
      } else if (sign) {
        sign_ = c;
        state_ = State::kSigned;
      } else {
        state_ = State::kSigned;
        take(c);
      }
      return;
    case State::kSigned:
      if (digit) {
        leadingZero_ = c == '0';
        state_ = State::kInteger;
        takeDigit(c);
      } else if (c == '.') {
        state_ = State::kFraction;
      } else if (sign || blank) {
        state_ = State::kWrong;
      } else {
        state_ = State::kWord;
        takeWordByte(c);
      }
      return;
    case State::kInteger:
    case State::kFraction:
      if (digit) {
        takeDigit(c);
      } else if (c == '.' && state_ == State::kInteger) {
        state_ = State::kFraction;
      } else if ((exponentMark || blank) && hasMantissaDigit()) {
        state_ = exponentMark ? State::kExponentStart : State::kTrail;
      } else {
        state_ = State::kWrong;
      }
      return;
    case State::kExponentStart:
      if (sign) {
        exponentNegative_ = c == '-';
        state_ = State::kExponentSign;
        return;
      }
      [[fallthrough]];
    case State::kExponentSign:
    case State::kExponent:
      if (digit) {
        if (exponent_ < kExponentCap) exponent_ = exponent_ * 10 + (c - '0');
        state_ = State::kExponent;
      } else {
        state_ = blank && state_ == State::kExponent ? State::kTrail : State::kWrong;
      }
      return;
    case State::kWord:
    case State::kPayload:
      if (blank) {
        state_ = State::kTrail;
      } else {
        takeWordByte(c);
      }
      return;
    case State::kTrail:
      if (!blank) state_ = State::kWrong;
      return;
    case State::kWrong:
      return;
  }
}

void NumberFold::takeDigit(char c) {
  const bool inFraction = state_ == State::kFraction;
  if (inFraction) {
    ++fractionDigits_;
  } else {
    ++integerDigits_;
  }
  if (!nonzero_) {
    if (c == '0') {
      if (inFraction) ++fractionZeros_;
      return;
    }
    nonzero_ = true;
    power_ = inFraction ? -fractionZeros_ - 1 : -1;
  }
  if (!inFraction) ++power_;
  if (significant_.size() < kSignificantDigits) {
    significant_ += c;
  } else if (c != '0') {
    sticky_ = true;
  }
}

void NumberFold::takeWordByte(char c) {
  if (state_ == State::kPayload) {
    if (c == ')') {
      word_ += c;
      state_ = State::kWord;
    } else if (!isPayloadByte(c)) {
      state_ = State::kWrong;
    }
  } else if (word_.size() < kWordBytes) {
    word_ += c;
  } else if (word_.size() == kWordBytes && opensNanPayload(word_)) {
    state_ = State::kPayload;
    takeWordByte(c);
  } else {
    state_ = State::kWrong;
  }
}

bool NumberFold::endsDecimal() const {
  switch (state_) {
    case State::kInteger:
    case State::kExponent:
      return true;
    case State::kFraction:
      return hasMantissaDigit();
    case State::kTrail:
      return word_.empty();
    default:
      return false;
  }
}

std::string NumberFold::text() const {
  std::string out;
  if (sign_ != 0) out += sign_;
  const bool afterWord = state_ == State::kWord || state_ == State::kPayload ||
                         (state_ == State::kTrail && !word_.empty());
  if (afterWord) return out + word_;
  if (!endsDecimal()) return {};
  if (!nonzero_) return out + '0';
  // The first significant digit before the point, so that the exponent is that digit's power.
  out += significant_[0];
  if (significant_.size() > 1) out.append(".").append(significant_, 1);
  if (sticky_) out += '1';
  const long long exponent = power_ + (exponentNegative_ ? -exponent_ : exponent_);
  return out + 'e' + std::to_string(std::clamp(exponent, -kShownExponent, kShownExponent));
}

bool NumberFold::isFixedPoint(int minDecimals, int maxDecimals) const {
  const bool plain =
      state_ == State::kInteger || (state_ == State::kFraction && fractionDigits_ > 0);
  return plain && !leadingBlanks_ && sign_ != '+' && integerDigits_ > 0 &&
         !(leadingZero_ && integerDigits_ > 1) && fractionDigits_ >= minDecimals &&
         fractionDigits_ <= maxDecimals && (nonzero_ || sign_ != '-');
}

}  // namespace korvane::detail
