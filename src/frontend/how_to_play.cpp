#include "frontend/how_to_play.h"

#include "frontend/arrival_scene.h"
#include "frontend/border_painter.h"
#include "frontend/help_music.h"
#include "windows/program.h"

namespace quorvane {

const std::string kRulesText =
    "We hope you really enjoy this incredible adventure game!  "
    "Made from 1996 to 2000, with a large update on 3/27/03, the Quorvane is packed full of fun, puzzles, "
    "deadly objects, and many more things.  "
    "Your goal is to find the long-hidden treasure.  "
    "The treasure is hidden in one of the mansion's towers.  "
    "To find the treasure, you must collect items such as keys, and read clues from around the mansion.  "
    "The mansion is divided into sections, and once you complete a section, you can never go back to it.  "
    "To know where the first section ends, just look for the Wellman.  "
    "He is guarding the passage to the second section.  "
    "You have to be careful, though.  "
    "Some elevators will kill you, some rooms have bombs that can blow the entire mansion to shreads, some "
    "holes in rooms will kill you if you fall down them, and lots more.  "
    "Have fun, and good luck on your journey!";

HowToPlayWindow::HowToPlayWindow(Program& program) : program_(program), form_(program.Rt(), "Form9", "HowToPlayWindow") {
    namespace colors = platform::colors;
    form_.SetCaption("How to Play");
    form_.SetClientSize(7365, 5475);
    form_.SetBorderStyle(platform::BorderStyle::FixedSingle);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetShowInTaskbar(false);
    form_.SetBackColor(colors::Grey);
    auto& welcome = form_.AddLabel("Label1", "WelcomeLabel", {105, 165, 7095, 570}, "Welcome to the Quorvane 3.0!");
    welcome.SetBackColor(colors::Grey);
    welcome.SetAlignment(platform::Alignment::Centre);
    welcome.SetFont({"MS Sans Serif", 18, true});
    welcome.SetTag("Raised");
    auto& rules = form_.AddLabel("Label2", "RulesText", {210, 870, 6870, 2505}, kRulesText);
    rules.SetBackColor(colors::Grey);
    rules.SetBorder(true);
    rules.SetAlignment(platform::Alignment::Centre);
    form_.AddImage("Image1", "MansionPicture", {600, 3600, 2670, 1650});
    form_.AddButton("Command1", "PlayButton", {4695, 4080, 1530, 465}, "Play the Game").onClick = [this] {
        CloseHowToPlay();
    };
    form_.onLoad = [this] { InitHowToPlay(); };
    form_.onActivate = [this] { StartHelpMusic(); };
    form_.onPaint = [this](platform::Canvas& canvas) { PaintBorders(canvas); };
    form_.onClose = [this] { UnloadHowToPlay(); };
}

// The picture is the arrival scene's own, which loads for it without showing.
void HowToPlayWindow::InitHowToPlay() {
    form_.CentreOnScreen();
    platform::Form& arrival = program_.Arrival().GetForm();
    arrival.Load();
    form_["MansionPicture"].CopyPictureFrom(arrival["MansionNightPicture"]);
}

void HowToPlayWindow::StartHelpMusic() { quorvane::StartHelpMusic(program_); }

void HowToPlayWindow::PaintBorders(platform::Canvas& canvas) { DrawSunkenBorders(form_, canvas); }

void HowToPlayWindow::CloseHowToPlay() {
    form_.Hide();
    EndHelpMusic(program_);
}

void HowToPlayWindow::UnloadHowToPlay() {
    EndHelpMusic(program_);
    form_.Hide();
}

}  // namespace quorvane
