/*
 * Furnishes the main window from the bottom of the z-order up: the background first, then the
 * labels, the result list and the buttons, and last the help view with its closing button, which
 * lie over the rest and start hidden. The constructor only lays out and fills the public pointers,
 * through which handlers are bound afterwards.
 */
#include "app/main_window.h"

#include <QIcon>

namespace app {
namespace {

// Red is in the lowest byte: this is red 255, green 192, blue 192.
constexpr ui::Colour kPaleRed = 0x00C0C0FF;
constexpr ui::Colour kPaleOrange = 0x00C0E0FF;

}  // namespace

MainWindow::MainWindow() : Screen({.title = "Экспертная система", .back_colour = kPaleRed}) {
  using ui::Bold, ui::Centred, ui::Regular;
  setWindowIcon(QIcon(PictureFile(Picture::ProgramIcon)));

  AddImage(Background("Image1", {0, 0, 9375, 7575}));
  greeting = AddLabel(
      {"Label2", kGreeting, {840, 240, 7215, 855}, Centred(Regular(18), ui::kInactiveBorder)});
  AddLabel({"Label3", "Пряжевед", {1680, 1200, 6132, 612}, Centred(Regular(24), ui::kButtonFace)});
  AddLabel({"Label4",
            "     Для начала работы нажмите кнопку",
            {720, 2160, 7692, 492},
            Centred(Bold(12), kPaleOrange)});

  results = ui::Add<QListWidget>(*this, "List1", {240, 3000, 8892, 735});
  results->setFont(ui::ToQFont({9.75, QFont::Bold, ui::Face::Serif}));
  // With no bar and no eliding, a line that is too long is cut at the edge instead of ending in
  // dots.
  results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  results->setTextElideMode(Qt::ElideNone);

  identify = AddButton({"Command2", "Приступить к распознаванию", {480, 4320, 4092, 495}});
  reset = AddButton({"Command4", "Сброс", {5040, 4320, 3855, 495}});
  information = AddButton({"Command1", "Информация", {480, 5280, 4095, 495}});
  exit = AddButton({"Command5", "Выход", {5040, 5280, 3855, 495}});
  test = AddButton({"Command3", "Тест", {480, 6240, 4092, 492}});
  help = AddButton({"Command6", "Помощь", {5040, 6240, 3852, 492}});

  // The view reaches from 1200 down to 7455, over the list and all six buttons, the lowest of
  // which end at 6732. The button that closes it stays clear above, from 240 to 735.
  browser = ui::Add<ui::HtmlView>(*this, "WebBrowser1", {0, 1200, 9375, 6255});
  browser->hide();
  close_help = ui::Add<ui::Button>(*this, "Command7", {7680, 240, 1455, 495}, "закрыть справку");
  close_help->hide();

  SetKeyboardOrder({information, identify, results, reset, exit, test, help, browser, close_help});
}

}  // namespace app
