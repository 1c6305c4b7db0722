/*
 * Keeps one bit per question and grades the number of set bits.
 */
#include "quiz/test_score.h"

namespace quiz {

void TestScore::Confirm(std::size_t question, bool right) {
  // The reset must come before set(), or it would wipe the answer to question 0 itself.
  if (question == 0) right_.reset();
  // `question` must be below kQuestionCount, or set() throws std::out_of_range.
  right_.set(question, right);
}

std::uint8_t TestScore::Points() const { return static_cast<std::uint8_t>(right_.count()); }

int TestScore::Mark() const {
  if (Points() == 10) return 5;
  if (Points() >= 8) return 4;
  if (Points() >= 6) return 3;
  return 2;
}

}  // namespace quiz
