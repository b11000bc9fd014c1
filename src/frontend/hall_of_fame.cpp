#include "frontend/hall_of_fame.h"

#include <string>

#include "state/code_page.h"
#include "windows/program.h"

namespace quorvane {

namespace {
constexpr int kRowTop = 1080;
constexpr int kRowStep = 480;

// Ranks count from 0 here. Names take the odd labels Label3 to Label21, between the rank numbers
// on the even Label2 to Label20; scores follow on Label22 to Label31.
std::string NameLabel(int rank) { return "Label" + std::to_string(3 + 2 * rank); }
std::string ScoreLabel(int rank) { return "Label" + std::to_string(22 + rank); }
}  // namespace

HallOfFameWindow::HallOfFameWindow(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form6", "HallOfFameWindow") {
    namespace colors = platform::colors;
    form_.SetCaption("Hall of Fame");
    form_.SetClientSize(7365, 6825);
    form_.SetBackColor(colors::Grey);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetControlBox(false);
    form_.SetShowInTaskbar(false);
    auto white = [](platform::Control& label) {
        label.SetTransparent(true);
        label.SetForeColor(colors::White);
        return &label;
    };
    auto* title = white(form_.AddLabel("Label1", "HallTitle", {1440, 120, 4455, 975},
                                       "Welcome to the Quorvane  Hall of Fame!"));
    title->SetAlignment(platform::Alignment::Centre);
    title->SetFont({"Victorian", 19.5, true});
    const platform::Font rowFont{"MS Sans Serif", 12, true};
    for (int rank = 0; rank < 10; ++rank) {
        const int top = kRowTop + kRowStep * rank;
        auto* number = white(form_.AddLabel("Label" + std::to_string(2 + 2 * rank), "RankLabel" + std::to_string(rank + 1),
                                            {1560, top, 375, 375}, std::to_string(rank + 1) + "."));
        number->SetAlignment(platform::Alignment::Right);
        number->SetFont(rowFont);
        auto* name = white(form_.AddLabel(NameLabel(rank), "NameLabel" + std::to_string(rank + 1), {2040, top, 1935, 375}));
        name->SetFont(rowFont);
        name->SetWordWrap(false);   // a long name runs out of its box rather than into a half-shown second line
        white(form_.AddLabel(ScoreLabel(rank), "ScoreLabel" + std::to_string(rank + 1), {4080, top, 1575, 375}))
            ->SetFont(rowFont);
    }
    auto& close = form_.AddButton("Command2", "HallCloseButton", {3000, 6240, 1215, 375}, "Close");
    close.Hide();
    close.onClick = [this] { CloseHallOfFame(); };
    form_.AddButton("Command1", "HallExitButton", {3000, 6240, 1215, 375}, "Exit").onClick = [this] {
        ExitHallOfFame();
    };
    form_.onLoad = [this] { form_.CentreOnScreen(); };
}

void HallOfFameWindow::Open() {
    form_.Show();
    UpdateHallOfFame();
}

void HallOfFameWindow::ShowTable(const HallOfFameTable& table) {
    for (int rank = 0; rank < 10; ++rank) {
        form_[NameLabel(rank)].SetCaption(ShownText(table[rank].name));
        form_[ScoreLabel(rank)].SetCaption(std::to_string(table[rank].score));
    }
}

void HallOfFameWindow::UpdateHallOfFame() {
    if (state_.PlayerName == "qrvroamplan" || state_.PlayerName == "qrvlock") state_.PlayerName = "Cheater";
    // In 16 bits first, then the cut: a move count below zero must not wrap to a negative score.
    const auto score = static_cast<Int>(10000 - state_.MoveCount);
    state_.Score = static_cast<Int>(score < 0 ? 0 : score);
    form_.SetPicture("MansionNightPicture");

    if (state_.HallOfFameViewOnly == 1) {
        form_["HallCloseButton"].Show();
        form_["HallExitButton"].Hide();
        state_.HallOfFameViewOnly = 0;
        file_.CreateIfMissing();
        ShowTable(file_.Read().value_or(HallOfFameTable{}));
        return;
    }
    // Record mode leaves only by "Exit", whatever an earlier view left showing.
    form_["HallCloseButton"].Hide();
    form_["HallExitButton"].Show();
    auto table = file_.Read();
    if (!table) {
        // A table that cannot be read is never written over; the winner leaves by "Exit" as ever.
        ShowTable(HallOfFameTable{});
        runtime_.Beep();
        runtime_.MsgBox("The Hall of Fame could not be read.", 48, "The Quorvane");
        return;
    }
    if (const auto rank = InsertScore(*table, state_.PlayerName, state_.Score)) {
        form_[NameLabel(*rank)].SetForeColor(platform::colors::Yellow);
        form_[ScoreLabel(*rank)].SetForeColor(platform::colors::Yellow);
    }
    ShowTable(*table);
    if (!file_.Write(*table)) {
        runtime_.Beep();
        runtime_.MsgBox("The Hall of Fame could not be saved.", 48, "The Quorvane");
    }
}

// Puts the buttons back as the constructor left them, with Exit showing.
void HallOfFameWindow::CloseHallOfFame() {
    form_["HallCloseButton"].Hide();
    form_["HallExitButton"].Show();
    form_.Hide();
}

void HallOfFameWindow::ExitHallOfFame() {
    form_.Hide();
    program_.EndProgram();
}

}  // namespace quorvane
