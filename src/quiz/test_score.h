#pragma once

#include <bitset>
#include <cstdint>

namespace quiz {

inline constexpr std::size_t kQuestionCount = 10;

// The score of the latest run of the test. A question is worth one point at most, however often
// it is confirmed, and the answer confirmed last is the one that counts.
class TestScore {
 public:
  // Confirming the first question, number 0, starts the score afresh.
  void Confirm(std::size_t question, bool right);

  std::uint8_t Points() const;

  // From 2 to 5.
  int Mark() const;

 private:
  std::bitset<kQuestionCount> right_;
};

}  // namespace quiz
