// A number token too long to keep, folded as it streams past into a few facts and a short text
// that reads the same, so that memory does not grow with the token.
#ifndef KORVANE_STREAMS_NUMBER_FOLD_H_
#define KORVANE_STREAMS_NUMBER_FOLD_H_

#include <string>
#include <string_view>

namespace korvane::detail {

// The token is taken as readDouble's conversion takes a text: blanks of the C scan (vertical tab
// and form feed; the others end a token) around it, a sign, then the decimal form
// digits ["." digits] [("e" | "E") [sign] digits], with a digit in the mantissa, or else a word
// (inf, infinity, nan, nan(...)). The states, by the next byte:
//
//   state          digit      "."        e E            + -            \v \f     other
//   lead           integer    fraction   word           signed         lead      word
//   signed         integer    fraction   word           wrong          wrong     word
//   integer        integer    fraction   exponentStart  wrong          trail     wrong
//   fraction       fraction   wrong      exponentStart* wrong          trail*    wrong
//   exponentStart  exponent   wrong      wrong          exponentSign   wrong     wrong
//   exponentSign   exponent   wrong      wrong          wrong          wrong     wrong
//   exponent       exponent   wrong      wrong          wrong          trail     wrong
//   word           word       word       word           word           trail     word
//   payload        payload    wrong      payload        wrong          trail     see below
//   trail          wrong      wrong      wrong          wrong          trail     wrong
//
// (* only after a mantissa digit, else wrong.) A word keeps its first 16 bytes. A byte after them
// is wrong, unless the 16 are "nan(" (any letter case) and letters, digits or "_": the payload of
// a NaN, which goes on with more of those, dropped, until ")" ends it as the word's last byte.
// The token is a number when it ends in integer, fraction (after a digit) or exponent, or when it
// ends after a word (in word, payload or trail) that the conversion takes.
//
// Of the mantissa the first 800 significant digits are kept, and whether a nonzero digit follows
// them: no double and no midpoint between two doubles has more than 767, so the value rounds as
// that of the whole text does. The exponent saturates far beyond the range of a double.
class NumberFold {
 public:
  // Takes the next bytes of the token.
  void add(std::string_view bytes);

  // A text of at most 811 bytes that readDouble's conversion reads as it reads the whole
  // token: the same value, the same infinity or zero beyond the range of a double, or a failure
  // (an empty text, when the token is no number).
  std::string text() const;

  // Whether the whole token is a fixed-point real as readFixed demands it: an optional "-", the
  // integer digits without a leading zero, and a point with minDecimals to maxDecimals decimals
  // exactly when there are decimals; not a negative zero.
  bool isFixedPoint(int minDecimals, int maxDecimals) const;

 private:
  enum class State {
    kLead,
    kSigned,
    kInteger,
    kFraction,
    kExponentStart,
    kExponentSign,
    kExponent,
    kWord,
    kPayload,
    kTrail,
    kWrong
  };

  void take(char c);
  void takeDigit(char c);
  void takeWordByte(char c);
  bool hasMantissaDigit() const { return integerDigits_ + fractionDigits_ > 0; }
  // Whether the token ends as a decimal number.
  bool endsDecimal() const;

  State state_ = State::kLead;
  char sign_ = 0;               // "+", "-" or none
  bool leadingBlanks_ = false;  // vertical tabs or form feeds before the number
  bool leadingZero_ = false;    // the first integer digit is 0
  long long integerDigits_ = 0;
  long long fractionDigits_ = 0;
  long long fractionZeros_ = 0;  // zeros after the point before the first nonzero digit
  // The power of ten of the first nonzero digit, once there is one.
  bool nonzero_ = false;
  long long power_ = 0;
  std::string significant_;  // the first significant digits
  bool sticky_ = false;      // a nonzero digit after them
  bool exponentNegative_ = false;
  long long exponent_ = 0;  // saturating
  std::string word_;        // the first bytes of a word
};

}  // namespace korvane::detail

#endif  // KORVANE_STREAMS_NUMBER_FOLD_H_
