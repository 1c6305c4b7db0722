/*
 * Holds the table of fibres from which the reference section is made. Install() defines one screen
 * per entry, the index turns each entry into a link, and BuildArticleScreen() lays out the entry
 * it is given. An entry therefore ties together a screen id, a link on the index and the contents
 * of the article, and a new fibre needs all of them.
 */
#include "reference/articles.h"

#include "reference/colours.h"

namespace reference {

// The first call builds the table and later calls return the same one. Its entries stay at their
// addresses until the program ends, and callers rely on that: the screen builders and the link
// handlers keep references to entries long after their loops are over.
const std::vector<Article>& Articles() {
  using app::Background, app::Picture, app::ScreenId, app::WindowPicture;
  // The link boxes form two columns on the index: four entries at x 600 and four at x 5280, with
  // rows 480 apart, from y 5400 to 6840. A new entry needs a free place there and a screen id of
  // its own. Photo names start after the background's: at "Image2" where the background is
  // "Image1", and at "Image1" where it is WindowPicture(). Text and photo boxes may overlap: the
  // cotton text reaches from y 240 down to 6732, while its first photo starts at y 1680.
  static const std::vector<Article> kArticles = {
      {.screen = ScreenId::Form3,
       .title = "Хлопок",
       .link = {"Label4", " Хлопок", {600, 5400, 2175, 375}},
       .background = Background("Image1", {0, 0, 11208, 8112}),
       .text = {"cotton.txt", {240, 240, 7692, 6492}, kLightPink},
       .photos = {{"Image2", Picture::CottonPhoto1, {6720, 1680, 2208, 2172}},
                  {"Image3", Picture::CottonPhoto2, {4560, 4200, 2292, 2172}},
                  {"Image4", Picture::CottonPhoto3, {960, 5040, 2352, 1860}}}},

      {.screen = ScreenId::Form4,
       .title = "Шерсть",
       .link = {"Label5", "Шерсть", {600, 5880, 2175, 375}},
       .background = Background("Image1", {0, 0, 9372, 7452}),
       .text = {"wool.txt", {120, 240, 8172, 7212}, kYellow},
       .photos = {{"Image2", Picture::WoolPhoto1, {240, 5400, 2772, 1692}},
                  {"Image3", Picture::WoolPhoto2, {3480, 5400, 1692, 1692}},
                  {"Image4", Picture::WoolPhoto3, {5640, 5400, 1812, 1692}}}},

      {.screen = ScreenId::Form5,
       .title = "Вискозное волокно",
       .link = {"Label6", "Вискозное волокно", {600, 6360, 2175, 375}},
       .background = WindowPicture(),
       .text = {"viscose.txt", {240, 240, 7572, 5052}, kLightPink},
       .photos = {{"Image1", Picture::ViscosePhoto1, {240, 2520, 4308, 3720}},
                  {"Image2", Picture::ViscosePhoto2, {4920, 2520, 3012, 2292}},
                  {"Image3", Picture::ViscosePhoto3, {4920, 5040, 2532, 2052}}}},

      {.screen = ScreenId::Form6,
       .title = "Ацетатное волокно",
       .link = {"Label7", "Ацетатное волокно", {600, 6840, 2175, 375}},
       .background = Background("Image1"),
       .text = {"acetate.txt", {240, 120, 8772, 5052}, kYellow},
       .photos = {{"Image2", Picture::AcetatePhoto1, {240, 4080, 3132, 3012}},
                  {"Image3", Picture::AcetatePhoto2, {3600, 4080, 2412, 3012}},
                  {"Image4", Picture::AcetatePhoto3, {6240, 4080, 3012, 2172}}}},

      {.screen = ScreenId::Form7,
       .title = "Нитрон",
       .link = {"Label8", "Нитрон", {5280, 5400, 2175, 375}},
       .background = WindowPicture(),
       .text = {"nitron.txt", {120, 240, 7692, 5052}, kLightPink},
       .photos = {{"Image1", Picture::NitronPhoto1, {3960, 2160, 4560, 3852}}}},

      {.screen = ScreenId::Form8,
       .title = "Хлорин",
       .link = {"Label9", "Хлорин", {5280, 5880, 2175, 375}},
       .background = Background("Image1", {0, -120, 31845, 24960}),
       .text = {"chlorin.txt", {240, 240, 5532, 6012}, kLightPink},
       .photos = {{"Image2", Picture::ChlorinPhoto1, {6840, 600, 1680, 3312}},
                  {"Image3", Picture::ChlorinPhoto2, {6360, 4200, 2652, 1932}}}},

      {.screen = ScreenId::Form9,
       .title = "Лавсан",
       .link = {"Label10", "Лавсан", {5280, 6360, 2175, 375}},
       .background = Background("Image1"),
       .text = {"lavsan.txt", {240, 240, 8172, 5172}, kLightPink},
       .photos = {{"Image2", Picture::LavsanPhoto1, {240, 3360, 3564, 2616}},
                  {"Image3", Picture::LavsanPhoto2, {5760, 3360, 3372, 2652}}}},

      {.screen = ScreenId::Form10,
       .title = "Капрон",
       .link = {"Label11", "Капрон", {5280, 6840, 2175, 375}},
       .background = Background("Image1", {0, 0, 25476, 19968}),
       .text = {"kapron.txt", {240, 240, 8532, 5052}, kLightPink},
       .photos = {{"Image2", Picture::KapronPhoto1, {240, 4320, 4560, 2592}},
                  {"Image4", Picture::KapronPhoto2, {5400, 4320, 2172, 2532}}}},
  };
  return kArticles;
}

}  // namespace reference
