#pragma once

namespace app {

enum class ScreenId {
  // The main window and the index of the reference.
  Form1 = 1,
  Form2,
  // The articles.
  Form3,
  Form4,
  Form5,
  Form6,
  Form7,
  Form8,
  Form9,
  Form10,
  // The questions of the test, and its results.
  Form11,
  Form12,
  Form13,
  Form14,
  Form15,
  Form16,
  Form17,
  Form18,
  Form19,
  Form20,
  Form21,
  // The guide window.
  Form22,
};

}  // namespace app
