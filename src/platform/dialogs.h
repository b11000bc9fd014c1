#pragma once
// Message boxes and the open and save file dialogs, as the game asks for them.

#include <optional>
#include <string>

namespace quorvane::platform {

// Answers carry the desktop's own numbers so that a recorded answer reads the same everywhere.
enum class Answer { OK = 1, Cancel = 2, Yes = 6, No = 7 };

enum class Buttons { OK, YesNo, YesNoCancel };
enum class Icon { None, Question, Exclamation, Information };

// A box is asked for by the desktop's button-and-icon code: 0, 36, 48, 51, 64 or 292.
struct BoxStyle {
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    bool secondButtonDefault = false;
    static BoxStyle FromCode(int code);
};

struct MessageBoxRequest {
    std::string text;     // plain text, never markup
    int code = 0;
    std::string title;    // empty: the application's title
    std::string helpFile; // empty: none
    int helpContext = 0;
};

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string fileName;      // initial name shown in the dialog
    std::string filter;        // "Description (*.ext)|*.ext|" pairs
    std::string defaultExt;    // added when the chosen name has none, with or without its dot
    std::string title;
};

// The chosen name with the default extension added when it has none.
std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt);

}  // namespace quorvane::platform
