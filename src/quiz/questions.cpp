/*
 * Holds the ten questions of the test in one table, where each entry describes a whole screen: its
 * texts, pictures, options, the option that is rewarded, and the screen that follows. The course
 * of the test therefore lies in the data: Form11 leads to Form12, and so on until Form20 leads to
 * Form21 with the results. An entry's index is also the number under which its answer goes to the
 * score, so moving an entry changes that number as well as its place in the table, while the order
 * that the user meets is set by the next_screen fields.
 */
#include "quiz/questions.h"

namespace quiz {
namespace {

// Both prompt styles use the same bold font of 8.25 points and differ only in colour. Questions
// one to seven take this one.
constexpr ui::TextStyle kWhitePrompt = {ui::Bold(8.25), ui::kHighlightedText};
// For questions eight to ten.
constexpr ui::TextStyle kGreyPrompt = {ui::Bold(8.25), ui::kButtonFace};

}  // namespace

// The spelling and the blanks of the texts are as they are meant to show.
const std::vector<Question>& Questions() {
  using app::Picture, app::ScreenId;
  // Built on the first call, not before main, and only once; the second entry loads its prompt
  // from the resources at that time. Fields that an entry leaves out take the defaults of
  // Question, but a braced button replaces its default whole. So the fourth question, which only
  // moves its confirm button from 6100 to 6120, still repeats the name and place 4: a place left
  // out would be 0, which is the first option's. The third question swaps the names and places of
  // its buttons, so there the next button comes before the confirm button in the keyboard order.
  // The rewarded option is a position, not a text: in the fourth question Option3 is index 2,
  // "Лавсан". Reordering the options means changing it too.
  static const std::vector<Question> kQuestions = {
      {.screen = ScreenId::Form11,
       .next_screen = ScreenId::Form12,
       .ordinal = "Первый вопрос",
       .prompt =
           {"Label2", "Нити хирургического капрона имеют", {360, 120, 6852, 372}, kWhitePrompt},
       .pictures = {{"Image3", Picture::TestPicture1, {4560, 600, 4212, 2052}},
                    {"Image4", Picture::TestPicture2, {4560, 3600, 4212, 2052}}},
       .options = {"Белый или синий цвет", "Красный или жёлтый цвет", "Бывают разноцветные",
                   "Белый или кремовый цвет"},
       .rewarded = Option1,
       .client_area = {2940, 1230, 9375, 7470},
       .background = app::Background("Image2")},

      {.screen = ScreenId::Form12,
       .next_screen = ScreenId::Form13,
       .ordinal = "Второй  вопрос",
       .prompt = {"Label1",
                  app::LongText("nitron_description.txt"),
                  {4680, 600, 4092, 2652},
                  kWhitePrompt},
       .pictures = {{"Image1", Picture::NitronPhoto1, {5400, 3360, 2760, 2292}}},
       .options = {"Нитрон", "Капрон", "Хлорин", "Другой синтетик"},
       .rewarded = Option1,
       .client_area = {2940, 1230, 9390, 7500}},

      {.screen = ScreenId::Form13,
       .next_screen = ScreenId::Form14,
       .ordinal = "Третий вопрос",
       .prompt =
           {"Label1",
            "Данные волокна применяют для производства фильтровальных и негорючих драпировочных тканей, спецодежды, нетканых материалов, теплоизоляционных материалов, используемых при низких температурах.",
            {4440, 600, 4572, 1332},
            kWhitePrompt},
       .pictures = {{"Image1", Picture::ChlorinPhoto2, {5640, 2640, 2292, 1932}}},
       .options = {"Хлорин", "Лавсан", "Вискоза", "Хлопок"},
       .rewarded = Option1,
       .client_area = {2955, 1230, 9375, 7485},
       .confirm = {.name = "Command2", .box = kConfirmBox, .keyboard_place = 5},
       .next = {.name = "Command1", .box = kNextBox, .keyboard_place = 4}},

      {.screen = ScreenId::Form14,
       .next_screen = ScreenId::Form15,
       .ordinal = "Четвёртый вопрос",
       .prompt = {"Label1", "Полиэтилентерефталат - это", {360, 240, 7812, 492}, kWhitePrompt},
       .pictures = {{"Image1", Picture::TestPicture3, {5040, 1440, 3360, 3240}}},
       .options = {"Нитрон", "Хлопок", "Лавсан", "Ацетат"},
       .rewarded = Option3,
       .confirm = {.name = "Command1", .box = {5600, 6120, 2800, 615}, .keyboard_place = 4}},

      {.screen = ScreenId::Form15,
       .next_screen = ScreenId::Form16,
       .ordinal = "Пятый вопрос",
       .prompt =
           {"Label1",
            "Физические свойства какого волокна  представлены ниже: Плотность - 1,38-1,4 г/см?, t разм. - 245 °C, Температура плавления t пл. - 260 °C, Температура стеклования tст. - 70 °C ",
            {4320, 600, 4812, 2652},
            kWhitePrompt},
       .pictures = {{"Image1", Picture::LavsanPhoto2, {5160, 2160, 2892, 2772}}},
       .options = {"  Лавсан", "Шёлк", "Хлопок", "Капрон"},
       .rewarded = Option1},

      {.screen = ScreenId::Form16,
       .next_screen = ScreenId::Form17,
       .ordinal = "Шестой вопрос",
       .prompt =
           {"Label1",
            "Высоковязкий концентрированный раствор ксантогената целлюлозы в разбавленном растворе NaOH.",
            {4680, 600, 3972, 852},
            kWhitePrompt},
       .pictures = {{"Image1", Picture::ViscosePhoto3, {4920, 1680, 3372, 3372}}},
       .options = {"Вискоза", "Пластик", "Капрон", "Шерсть"},
       .rewarded = Option1,
       .option_heights = {612, 612, 612, 600}},

      {.screen = ScreenId::Form17,
       .next_screen = ScreenId::Form18,
       .ordinal = "Седьмой вопрос",
       .prompt =
           {"Label1", "Соли и эфиры уксусной кислоты - это", {360, 120, 7332, 612}, kWhitePrompt},
       .pictures = {{"Image1", Picture::AcetatePhoto3, {4680, 1080, 4092, 3972}}},
       .options = {"Синтетики", "Ацетаты", "Лавсан", "Органические соединения"},
       .rewarded = Option2},

      {.screen = ScreenId::Form18,
       .next_screen = ScreenId::Form19,
       .ordinal = "Восьмой вопрос",
       .prompt = {"Label1",
                  "Опрелелите, что за волокно на фотографии?",
                  {360, 240, 7452, 612},
                  kGreyPrompt},
       .pictures = {{"Image1", Picture::KapronPhoto2, {4920, 960, 3972, 4092}}},
       .options = {"Хлопковое", "Вискозное", "Ацетатное", "Капроновое"},
       .rewarded = Option4},

      {.screen = ScreenId::Form19,
       .next_screen = ScreenId::Form20,
       .ordinal = "Девятый вопрос",
       .prompt = {"Label1",
                  "Опрелелите, что за волокно на фотографии?",
                  {360, 240, 7812, 972},
                  kGreyPrompt},
       .pictures = {{"Image2", Picture::LavsanPhoto1, {5520, 1680, 2964, 2736}}},
       .options = {"Лавсановое", "Хлопковое", "Хлориновое", "Другое"},
       .rewarded = Option1},

      {.screen = ScreenId::Form20,
       .next_screen = ScreenId::Form21,
       .ordinal = "Десятый вопрос",
       .prompt = {"Label1",
                  "Из какого волокна изготавливают лечебное нижнее бельё?",
                  {360, 240, 7212, 612},
                  kGreyPrompt},
       .pictures = {{"Image1", Picture::ChlorinPhoto1, {6120, 960, 1932, 3972}}},
       .options = {"Хлорин", "Хлопок", "Шёлк", "Лечебного белья не бывает."},
       .rewarded = Option1},
  };
  // The table lives until the program exits and is never changed, so screens may keep references
  // to its entries in their handlers. Returning a copy here would leave those references dangling.
  return kQuestions;
}

}  // namespace quiz
