#pragma once

#include <QString>
#include <functional>

namespace identify {

// The questions, each named after the fibre that its branch leads to.
// clang-format off
enum class Node {
  Начало,
  Вискоза, Вискоза2, Вискоза3, Вискоза4, Вискоза5, Вискоза6,
  Хлопок, Хлопок1,
  Ацетат, Ацетат1, Ацетат2, Ацетат3, Ацетат4, Ацетат5,
  Нитрон, Нитрон1, Нитрон2, Нитрон3, Нитрон4, Нитрон5,
  Шерсть, Шерсть1, Шерсть2, Шерсть3,
  Капрон, Капрон1, Капрон2, Капрон3, Капрон4,
  Хлорин, Хлорин1, Хлорин2, Хлорин3, Хлорин4,
  Лавсан, Лавсан1, Лавсан2, Лавсан3, Лавсан4, Лавсан5,
};
// clang-format on

// A line of the result list: it names a fibre, or says that there is no information on it.
using Line = QStringView;

// Puts a question to the user, and returns true for Yes.
using Ask = std::function<bool(const QString& question, const QString& title)>;

// Asks from `start` until an answer ends the walk, and returns the line to list.
Line Walk(Node start, const Ask& ask);

}  // namespace identify
