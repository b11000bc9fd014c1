#include "runner/scenario_runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "runner/state_fields.h"
#include "state/code_page.h"
#include "windows/game_window.h"
#include "windows/program.h"
#include "state/record_file.h"
#include "state/settings_file.h"

namespace quorvane::scenarios {

namespace fs = std::filesystem;
using platform::Control;
using platform::ControlKind;
using platform::Form;

namespace {

// A type of its own lets RunScenarioText tell a failed step from an unexpected exception, which it
// reports with "error: " in front. It derives from runtime_error and not logic_error, and ToInt
// depends on that.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets functions with a result, such as ToInt and ControlProperty, end in a call to
// Fail without a return statement.
[[noreturn]] void Fail(const std::string& why) { throw StepFailed(why); }

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Accepts decimal numbers only, and the whole token has to be used up: for "12x" stol stops after
// 2 of 3 characters and the step fails.
int ToInt(const Token& token) {
    try {
        std::size_t used = 0;
        const long value = std::stol(token.text, &used, 10);
        // This throws inside the try block but passes the handler below, which takes only the
        // logic_errors that stol raises for text without digits or a value out of range.
        if (used != token.text.size()) Fail("not a whole number: " + token.text);
        return static_cast<int>(value);
    } catch (const std::logic_error&) {
        Fail("not a whole number: " + token.text);
    }
}

double ToDouble(const Token& token) {
    try {
        return std::stod(token.text);
    } catch (const std::logic_error&) {
        Fail("not a number: " + token.text);
    }
}

std::string ColourText(platform::Color c) {
    // Seven characters and the terminator fill the buffer exactly, as long as each channel stays
    // within 0 to 255. Red 255, green 128 and blue 0 give "#FF8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "GameWindow.RightArrow(3).visible" -> {"GameWindow", "RightArrow(3)", "visible"}
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    // A dot separates only at depth 0, so whatever stands in parentheses stays with the name
    // before it.
    int depth = 0;
    for (char c : path) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == '.' && depth == 0) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when it is empty, so the result has at least one element and
    // callers may read parts[0] without a check.
    parts.push_back(part);
    return parts;
}

// The words here must match those FormProperty handles. It tests five by name and treats anything
// else as "state", so a word added only here would be answered with the window state.
bool IsFormProperty(const std::string& word) {
    return word == "caption" || word == "left" || word == "top" || word == "width" || word == "height" ||
           word == "state";
}

class Scenario {
public:
    Scenario() : runtime_(backend_) {
        // The link goes both ways: the runtime receives the backend when it is built, and the
        // backend can be given the runtime only once that exists.
        backend_.Attach(runtime_);
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char folder[] = "/tmp/quorvane-scenario-XXXXXX";
        if (!::mkdtemp(folder)) throw std::runtime_error("cannot make a scenario folder");
        folder_ = folder;
        previous_ = fs::current_path();
        // Relative paths in the steps now resolve inside the scenario's own folder. The previous
        // directory is kept so that the destructor can go back to it.
        fs::current_path(folder_);
        // The folder and the XDG_CONFIG_HOME variable are in place before the first step, so a
        // later lookup of the variable finds this folder and not the user's own configuration.
        fs::create_directories(folder_ / "config");
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    }

    ~Scenario() {
        // The program goes first, while the folder, the runtime and the backend it works with
        // still exist.
        program_.reset();
        // Calls that are given this object record an error in it instead of throwing, so one
        // failed part of the clean-up does not keep the rest from being tried.
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        // A chmod step may have taken rights away, and a folder without them can be neither listed
        // nor emptied. The owner's rights are added back, leaving the other bits alone.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        // The iterator enters a subfolder only when it moves on, after the loop body has restored
        // the rights of that folder, so locked folders open up on the way down.
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(folder_, ignored);
    }

    void Run(const Step& step) {
        const auto& t = step.tokens;
        const std::string& verb = t[0].text;
        if (verb == "start") return Start(t);
        if (verb == "click") return ClickStep(t);
        if (verb == "dblclick") return Input([&] { runtime_.DblClick(Clickable(Arg(t, 1))); });
        if (verb == "key") return KeyStep(t);
        if (verb == "menu") return Input([&] { runtime_.ChooseMenu(MenuItem(Arg(t, 1))); });
        if (verb == "type") return Input([&] { runtime_.TypeText(ControlAt(Arg(t, 1)), Arg(t, 2).text); });
        if (verb == "activate") return Input([&] { runtime_.ActivateByUser(FormNamed(Arg(t, 1).text)); });
        if (verb == "close") return Input([&] { runtime_.CloseByUser(FormNamed(Arg(t, 1).text)); });
        if (verb == "minimise") return StateStep(t, platform::WindowState::Minimised);
        if (verb == "maximise") return StateStep(t, platform::WindowState::Maximised);
        if (verb == "restore") return StateStep(t, platform::WindowState::Normal);
        if (verb == "wait") return Input([&] { backend_.Wait(ToInt(Arg(t, 1))); });
        if (verb == "answer") return AnswerStep(t);
        if (verb == "file") return backend_.QueueFile(Arg(t, 1).text);
        if (verb == "cancel-file") return backend_.QueueFile(std::nullopt);
        if (verb == "random") {
            for (std::size_t i = 1; i < t.size(); ++i) {
                const double value = ToDouble(t[i]);
                if (value < 0 || value >= 1) Fail("a random value lies in [0, 1): " + t[i].text);
                backend_.QueueRandom(value);
            }
            return;
        }
        if (verb == "set") return SetStep(t);
        if (verb == "setting") return SettingStep(t);
        if (verb == "screen") return backend_.SetScreen(ToInt(Arg(t, 1)), ToInt(Arg(t, 2)));
        if (verb == "goto") return GotoStep(t);
        if (verb == "expect") return ExpectStep(t);
        if (verb == "forget") {
            backend_.boxes.clear();
            boxesChecked_ = 0;
            backend_.music.clear();
            backend_.sounds.clear();
            backend_.beeps = 0;
            return;
        }
        if (verb == "record") return RecordStep(t);
        if (verb == "bytes") return BytesStep(t);
        if (verb == "mkdir") {
            fs::create_directories(Path(Arg(t, 1)));
            return;
        }
        if (verb == "mkfifo") {
            if (::mkfifo(Path(Arg(t, 1)).c_str(), 0644) != 0) Fail("cannot make the FIFO");
            return;
        }
        if (verb == "chmod") {
            const int mode = static_cast<int>(std::stol(Arg(t, 2).text, nullptr, 8));
            if (::chmod(Path(Arg(t, 1)).c_str(), static_cast<mode_t>(mode)) != 0) Fail("cannot change the mode");
            return;
        }
        Fail("unknown step \"" + verb + "\"");
    }

    // A box or dialog that came with no scripted answer fails the step that caused it.
    void CheckFailures() {
        if (backend_.failures.empty()) return;
        // Copied before the list is cleared, as clearing destroys the string. If one step left
        // several failures, only the first is reported.
        const std::string why = backend_.failures.front();
        backend_.failures.clear();
        Fail(why);
    }

private:
    // Words count from the verb at 0, so Arg(t, 1) is the first one after it. Once Arg has
    // accepted an index, that token and those before it can be read directly.
    static const Token& Arg(const std::vector<Token>& t, std::size_t i) {
        if (i >= t.size()) Fail("the step is missing a word");
        return t[i];
    }

    Program& Started() {
        if (!program_) Fail("the program has not started");
        return *program_;
    }

    // The gate for steps that act on the running program, waits and goto included. It refuses them
    // before the start and after the end, so a scenario cannot go on sending input to a program
    // that has closed.
    template <typename F>
    void Input(F&& action) {
        Started();
        if (runtime_.Ended()) Fail("the program has ended");
        action();
    }

    // "start", or "start at main menu" past the opening.
    void Start(const std::vector<Token>& t) {
        if (program_) Fail("the program has already started");
        const bool atMenu = t.size() == 4 && t[1].text == "at" && t[2].text == "main" && t[3].text == "menu";
        if (t.size() != 1 && !atMenu) Fail("expected start or start at main menu");
        program_ = std::make_unique<Program>(runtime_);
        if (atMenu) {
            program_->StartAtMainMenu();
        } else {
            program_->Start();
        }
    }

    Form& FormNamed(const std::string& name) {
        Started();
        Form* form = runtime_.FindForm(name);
        if (!form) Fail("no window " + name);
        return *form;
    }

    // "Name" or "Name(3)"
    Control* Lookup(Form& form, const std::string& name) {
        const auto open = name.find('(');
        if (open == std::string::npos) return form.Find(name);
        // For "RightArrow(3)" atoi receives "3)" and stops at the bracket, giving 3. The name
        // passed on is the part before the opening bracket.
        const int index = std::atoi(name.substr(open + 1).c_str());
        return form.Find(name.substr(0, open), index);
    }

    // Finds a control without asking whether it can be used, which is enough for expectations
    // about hidden or disabled ones. MenuItem and Clickable add those conditions.
    Control& ControlAt(const Token& token) {
        const auto parts = SplitPath(token.text);
        if (parts.size() != 2) Fail("expected FORM.CONTROL: " + token.text);
        Form& form = FormNamed(parts[0]);
        Control* control = Lookup(form, parts[1]);
        if (!control) Fail(parts[0] + " has no control " + parts[1]);
        return *control;
    }

    // Wants the item's window shown and the item itself enabled and visible. Unlike Clickable it
    // does not ask for a click handler.
    Control& MenuItem(const Token& token) {
        Control& item = ControlAt(token);
        if (item.Kind() != ControlKind::Menu) Fail(token.text + " is no menu item");
        if (!item.OwnerForm().Shown()) Fail(item.OwnerForm().Name() + " is not shown");
        if (!item.Enabled() || !item.Visible()) Fail(token.text + " is disabled or hidden");
        return item;
    }

    // Refuses a click that a user could not make: the window must be loaded and shown, and the
    // control visible and enabled.
    Control& Clickable(const Token& token) {
        Control& control = ControlAt(token);
        Form& form = control.OwnerForm();
        if (!form.Loaded() || !form.Shown()) Fail(form.Name() + " is not shown");
        if (control.Kind() == ControlKind::Menu) {
            if (!control.Enabled() || !control.Visible()) Fail(token.text + " is disabled or hidden");
        } else {
            if (!control.Visible()) Fail(token.text + " is hidden");
            if (!control.Enabled()) Fail(token.text + " is disabled");
        }
        // Without a handler the click would reach no code, and a wrong control name in a scenario
        // could go unnoticed.
        if (!control.onClick) Fail(token.text + " has no click handler");
        return control;
    }

    void ClickStep(const std::vector<Token>& t) {
        // "click GameWindow at 40 60" has five words and sends the bare point to the runtime.
        // Which control it meets is decided there, so the checks in Clickable do not apply.
        if (t.size() >= 5 && t[2].text == "at") {
            Input([&] { runtime_.ClickAt(FormNamed(t[1].text), ToInt(t[3]), ToInt(t[4])); });
            return;
        }
        Input([&] {
            Control& control = Clickable(Arg(t, 1));
            // Menu items are chosen through a call of their own and not clicked, so one verb
            // serves both kinds of control.
            if (control.Kind() == ControlKind::Menu) {
                runtime_.ChooseMenu(control);
            } else {
                runtime_.Click(control);
            }
        });
    }

    void KeyStep(const std::vector<Token>& t) {
        Input([&] {
            const auto parts = SplitPath(Arg(t, 1).text);
            const int code = ToInt(Arg(t, 2));
            // A window name alone sends the key with no control. FORM.CONTROL names the control as
            // well, and its window is then taken from the control.
            if (parts.size() == 1) {
                runtime_.KeyDown(FormNamed(parts[0]), nullptr, code);
            } else {
                Control& control = ControlAt(t[1]);
                runtime_.KeyDown(control.OwnerForm(), &control, code);
            }
        });
    }

    void StateStep(const std::vector<Token>& t, platform::WindowState state) {
        Input([&] { runtime_.ChangeStateByUser(FormNamed(Arg(t, 1).text), state); });
    }

    void AnswerStep(const std::vector<Token>& t) {
        const std::string& word = Arg(t, 1).text;
        platform::ScriptedAnswer answer;
        if (word == "OK") answer.answer = platform::Answer::OK;
        else if (word == "Yes") answer.answer = platform::Answer::Yes;
        else if (word == "No") answer.answer = platform::Answer::No;
        else if (word == "Cancel") answer.answer = platform::Answer::Cancel;
        else Fail("answer OK, Yes, No or Cancel");
        // The optional ending "after 500" sets afterMs to 500. Without it the field keeps the
        // value it was created with.
        if (t.size() >= 4 && t[2].text == "after") answer.afterMs = ToInt(t[3]);
        backend_.QueueAnswer(answer);
    }

    const FieldRef& Field(const std::string& path) {
        const auto parts = SplitPath(path);
        // Only the form state.FIELD is accepted. The name after the dot is looked up in the table
        // of state fields and not among the windows.
        if (parts.size() != 2 || parts[0] != "state") Fail("expected state.FIELD: " + path);
        const FieldRef* field = FindStateField(parts[1]);
        if (!field) Fail("no state field " + parts[1]);
        return *field;
    }

    GameState& State() {
        if (program_) return program_->State();
        Fail("the program has not started");
    }

    void SetStep(const std::vector<Token>& t) {
        // The equals sign has to stand alone between blanks: "set state.Floor = 3" has four
        // tokens, whereas "set state.Floor=3" has two and is refused.
        if (t.size() != 4 || t[2].text != "=") Fail("expected set state.FIELD = VALUE");
        const FieldRef& field = Field(t[1].text);
        GameState& state = State();
        // A field reference holds a pointer to either an Int member or a Text member, and the kind
        // found decides how the value is read.
        if (auto intField = std::get_if<Int GameState::*>(&field)) {
            state.*(*intField) = static_cast<Int>(ToInt(t[3]));
        } else {
            // Scenario files are UTF-8 while the state keeps its text in code page 1252.
            // ExpectValue converts the other way when it reads a field.
            state.*(std::get<Text GameState::*>(field)) = Utf8ToCp1252(t[3].text);
        }
    }

    // Writes the values to the settings file, and for that reason is refused once the program
    // exists. Here name and value form one word: "sound=1" splits at the equals sign into "sound"
    // and "1".
    void SettingStep(const std::vector<Token>& t) {
        if (program_) Fail("settings are given before start");
        const SettingsFile settings;
        for (std::size_t i = 1; i < t.size(); ++i) {
            const auto eq = t[i].text.find('=');
            if (eq == std::string::npos) Fail("expected NAME=VALUE: " + t[i].text);
            const std::string name = t[i].text.substr(0, eq);
            // The value is wrapped in an unquoted token only so that ToInt can check it like any
            // other number.
            const auto value = static_cast<std::int16_t>(ToInt(Token{t[i].text.substr(eq + 1), false}));
            SettingsFile::Record record;
            if (name == "sound") record = SettingsFile::kSound;
            else if (name == "music") record = SettingsFile::kMusic;
            else if (name == "thunder") record = SettingsFile::kThunder;
            else Fail("settings are sound, music and thunder");
            if (!settings.Write(record, value)) Fail("cannot write the settings file");
        }
    }

    void GotoStep(const std::vector<Token>& t) {
        Input([&] {
            GameState& state = State();
            // Both numbers are read before anything is dispatched, so a bad word fails the step
            // and leaves the state as it was.
            const Int floor = static_cast<Int>(ToInt(Arg(t, 1)));
            const Int room = static_cast<Int>(ToInt(Arg(t, 2)));
            runtime_.Dispatch([&] {
                // LoadRoom takes no arguments, so the floor and the room have to be in the state
                // before it is called.
                state.Floor = floor;
                state.Room = room;
                program_->Game().LoadRoom();
            });
        });
    }

    std::string Path(const Token& token) const {
        // The word settings-file stands for wherever SettingsFile keeps its file. Other paths must
        // be quoted, and relative ones start from the scenario folder, which is the current
        // directory.
        if (token.text == "settings-file") return SettingsFile::DefaultPath();
        if (!token.quoted) Fail("a path is quoted, or settings-file");
        return token.text;
    }

    void RecordStep(const std::vector<Token>& t) {
        if (t.size() != 5) Fail("expected record PATH N int|text VALUE");
        const std::string path = Path(t[1]);
        RecordFile file;
        // An existing file is read first so that changing one record keeps the others. If none can
        // be read, the step starts from a new RecordFile.
        if (auto old = RecordFile::Read(path)) file = *old;
        const int record = ToInt(t[2]);
        if (record < 1) Fail("records count from 1");
        if (t[3].text == "int") file.WriteInt(record, static_cast<std::int16_t>(ToInt(t[4])));
        else if (t[3].text == "text") {
            if (!file.WriteText(record, Utf8ToCp1252(t[4].text))) Fail("the text does not fit its record");
        } else Fail("expected int or text");
        if (!file.Save(path)) Fail("cannot write " + path);
    }

    void BytesStep(const std::vector<Token>& t) {
        const std::string path = Path(Arg(t, 1));
        std::string hex;
        // The words are joined before they are cut into pairs, so "4A 6F" and "4A6F" write the
        // same two bytes. With no words at all the file ends up empty.
        for (std::size_t i = 2; i < t.size(); ++i) hex += t[i].text;
        if (hex.size() % 2 != 0) Fail("hex digits come in pairs");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            out.put(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
        if (!out) Fail("cannot write " + path);
    }

    void ExpectStep(const std::vector<Token>& t) {
        const std::string& what = Arg(t, 1).text;
        // Keywords are tried first because some have as many words as a later form: "expect active
        // X" has three, like "expect FORM shown". Quoting the second word skips the keywords, so a
        // window whose name equals one can still be addressed.
        if (!t[1].quoted) {
            if (what == "box") return ExpectBox(t);
            if (what == "no") return ExpectNo(t);
            if (what == "music") return ExpectList(t, backend_.music, "music");
            if (what == "sound") return ExpectList(t, backend_.sounds, "sound");
            if (what == "beep") {
                if (backend_.beeps == 0) Fail("no beep");
                // One expectation uses up all beeps counted so far, so a later "expect no beep"
                // looks only at what came after it.
                backend_.beeps = 0;
                return;
            }
            if (what == "ended") {
                if (!runtime_.Ended()) Fail("the program has not ended");
                return;
            }
            if (what == "active") {
                Form& form = FormNamed(Arg(t, 2).text);
                if (runtime_.Active() != &form) {
                    Fail(form.Name() + " is not active (active: " +
                         (runtime_.Active() ? runtime_.Active()->Name() : std::string("none")) + ")");
                }
                return;
            }
            if (what == "file") return ExpectFile(t);
        }
        if (t.size() >= 3 && t[2].text == "=" && !t[2].quoted) return ExpectValue(t);
        if (t.size() == 3) return ExpectFormCondition(t);
        if (t.size() == 4 && t[2].text == "above") return ExpectAbove(t);
        Fail("unknown expectation");
    }

    void ExpectNo(const std::vector<Token>& t) {
        const std::string& what = Arg(t, 2).text;
        if (what == "box") {
            // Only boxes that no ExpectBox has taken yet count. Music and sounds need no such
            // index, because ExpectList empties their lists. Nothing is cleared here, so the same
            // step can be repeated.
            if (backend_.boxes.size() > boxesChecked_) {
                Fail("a box: " + Quote(backend_.boxes[boxesChecked_].text));
            }
        } else if (what == "music") {
            if (!backend_.music.empty()) Fail("music: " + Quote(backend_.music.front()));
        } else if (what == "sound") {
            if (!backend_.sounds.empty()) Fail("a sound: " + Quote(backend_.sounds.front()));
        } else if (what == "beep") {
            if (backend_.beeps != 0) Fail("a beep");
        } else {
            Fail("expect no box, music, sound or beep");
        }
    }

    void ExpectBox(const std::vector<Token>& t) {
        if (backend_.boxes.size() <= boxesChecked_) Fail("no box was shown");
        const platform::MessageBoxRequest box = backend_.boxes[boxesChecked_++];
        const std::string& text = Arg(t, 2).text;
        if (box.text != text) Fail("the box said " + Quote(box.text));
        for (std::size_t i = 3; i + 1 < t.size(); i += 2) {
            if (t[i].text == "code" && box.code != ToInt(t[i + 1])) Fail("the box's code is " + std::to_string(box.code));
            if (t[i].text == "title" && box.title != t[i + 1].text) Fail("the box's title is " + Quote(box.title));
            if (t[i].text == "help") {
                const int context = ToInt(Arg(t, i + 2));
                if (box.helpFile != t[i + 1].text || box.helpContext != context) {
                    Fail("the box's help is " + Quote(box.helpFile) + " " + std::to_string(box.helpContext));
                }
                ++i;
            }
        }
    }

    // Compares everything recorded since the last such check or forget, in order, and then empties
    // the list. Naming only "A" when "A" and "B" were recorded fails, and naming nothing expects
    // an empty list.
    static void ExpectList(const std::vector<Token>& t, std::vector<std::string>& record, const char* what) {
        std::vector<std::string> expected;
        for (std::size_t i = 2; i < t.size(); ++i) expected.push_back(t[i].text);
        // Copied before the clearing, since the failure message below still needs the items.
        std::vector<std::string> actual = record;
        record.clear();
        if (actual != expected) {
            std::string got;
            for (const auto& item : actual) got += " " + Quote(item);
            Fail(std::string(what) + " was" + (got.empty() ? " nothing" : got));
        }
    }

    void ExpectFormCondition(const std::vector<Token>& t) {
        // The runtime has to find the window by name even for hidden and unloaded. An unknown name
        // fails here and does not count as unloaded.
        Form& form = FormNamed(t[1].text);
        const std::string& condition = t[2].text;
        bool holds = false;
        if (condition == "shown") holds = form.Shown();
        else if (condition == "hidden") holds = !form.Shown();
        else if (condition == "loaded") holds = form.Loaded();
        else if (condition == "unloaded") holds = !form.Loaded();
        else Fail("expect FORM shown, hidden, loaded or unloaded");
        if (!holds) Fail(form.Name() + " is not " + condition);
    }

    void ExpectAbove(const std::vector<Token>& t) {
        Control& a = ControlAt(t[1]);
        Control& b = ControlAt(t[3]);
        // The stacking order belongs to a window, so positions from two windows could not be
        // compared.
        if (&a.OwnerForm() != &b.OwnerForm()) Fail("the two controls are in different windows");
        const auto& order = a.OwnerForm().StackingOrder();
        // A lower rank is nearer the front. Taking the length of the order off a windowed
        // control's position puts it ahead of all lightweight ones: in an order of five, a
        // windowed control at index 4 gets 4 - 5 = -1 and beats a lightweight one at index 0.
        auto rank = [&](Control& c) {
            const auto it = std::find(order.begin(), order.end(), &c);
            // Windowed controls draw above every lightweight one.
            return static_cast<long>(it - order.begin()) - (c.Windowed() ? static_cast<long>(order.size()) : 0);
        };
        // Equal ranks fail too, so a control is not above itself.
        if (rank(a) >= rank(b)) Fail(t[1].text + " is not above " + t[3].text);
    }

    void ExpectValue(const std::vector<Token>& t) {
        const auto parts = SplitPath(t[1].text);
        // Whatever follows the equals sign. Most forms take exactly one value, while a control's
        // list takes as many as are given.
        std::vector<Token> values(t.begin() + 3, t.end());
        if (parts.size() == 2 && parts[0] == "state") {
            if (values.size() != 1) Fail("one value");
            const FieldRef& field = Field(t[1].text);
            GameState& state = State();
            std::string actual;
            if (auto intField = std::get_if<Int GameState::*>(&field)) {
                actual = std::to_string(state.*(*intField));
                // The expected word goes through ToInt and back to text, so "007" matches a field
                // holding 7.
                if (actual != std::to_string(ToInt(values[0]))) Fail(t[1].text + " is " + actual);
            } else {
                actual = Cp1252ToUtf8(state.*(std::get<Text GameState::*>(field)));
                if (actual != values[0].text) Fail(t[1].text + " is " + Quote(actual));
            }
            return;
        }
        // A two-part path is read as a window property only if the window has no control by that
        // name. If it has one, the step fails below with the request for a three-part path.
        if (parts.size() == 2 && IsFormProperty(parts[1]) && !FormNamed(parts[0]).Find(parts[1])) {
            return Compare(t[1].text, FormProperty(FormNamed(parts[0]), parts[1]), values);
        }
        if (parts.size() != 3) Fail("expected FORM.CONTROL.PROPERTY");
        // The first two parts are joined again for ControlAt. SplitPath left an index such as (3)
        // attached to the name, so members of control arrays work here too.
        Control& control = ControlAt(Token{parts[0] + "." + parts[1], false});
        // Number and order of the items both count. No values after the equals sign means that the
        // list must be empty.
        if (parts[2] == "list") {
            std::vector<std::string> expected;
            for (const Token& v : values) expected.push_back(v.text);
            if (control.Items() != expected) {
                std::string got;
                for (const auto& item : control.Items()) got += " " + Quote(item);
                Fail(t[1].text + " is" + (got.empty() ? " empty" : got));
            }
            return;
        }
        Compare(t[1].text, ControlProperty(control, parts[2]), values);
    }

    static void Compare(const std::string& what, const std::string& actual, const std::vector<Token>& values) {
        if (values.size() != 1) Fail("one value");
        const std::string& expected = values[0].text;
        // Only an unquoted word starting with # is a colour and ignores case, so #ff8000 matches
        // "#FF8000". A quoted one is plain text and must match exactly.
        const bool colour = !values[0].quoted && !expected.empty() && expected[0] == '#';
        if (colour ? Upper(actual) != Upper(expected) : actual != expected) {
            Fail(what + " is " + Quote(actual));
        }
    }

    static std::string FormProperty(Form& form, const std::string& name) {
        if (name == "caption") return form.Caption();
        if (name == "left") return std::to_string(form.Left());
        if (name == "top") return std::to_string(form.Top());
        if (name == "width") return std::to_string(form.Width());
        if (name == "height") return std::to_string(form.Height());
        // Reached for any name not tested above, which is right only because ExpectValue lets
        // through nothing but the words of IsFormProperty.
        switch (form.State()) {
            case platform::WindowState::Normal: return "normal";
            case platform::WindowState::Minimised: return "minimised";
            case platform::WindowState::Maximised: return "maximised";
        }
        return "";
    }

    // Turns a property into the text that Compare expects: flags become "true" or "false", numbers
    // are written in decimal and colours as #RRGGBB.
    static std::string ControlProperty(Control& c, const std::string& name) {
        auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
        if (name == "visible") return flag(c.Visible());
        if (name == "enabled") return flag(c.Enabled());
        if (name == "checked") return flag(c.Checked());
        if (name == "caption") return c.Caption();
        if (name == "text") return c.Text();
        if (name == "left") return std::to_string(c.Left());
        if (name == "top") return std::to_string(c.Top());
        if (name == "width") return std::to_string(c.Width());
        if (name == "height") return std::to_string(c.Height());
        if (name == "picture") return c.Picture();
        if (name == "forecolor") return ColourText(c.ForeColor());
        if (name == "backcolor") return ColourText(c.BackColor());
        if (name == "interval") return std::to_string(c.Interval());
        if (name == "tag") return c.Tag();
        Fail("no property " + name);
    }

    void ExpectFile(const std::vector<Token>& t) {
        const std::string path = Path(Arg(t, 2));
        const std::string& what = Arg(t, 3).text;
        if (what == "exists") {
            if (!PathExists(path)) Fail(path + " is missing");
            return;
        }
        if (what == "missing") {
            if (PathExists(path)) Fail(path + " exists");
            return;
        }
        if (what == "size") {
            std::error_code error;
            // With an error object, a missing file becomes a failed step with its own message
            // instead of an exception.
            const auto size = fs::file_size(path, error);
            if (error) Fail(path + " has no size");
            if (static_cast<long long>(size) != ToInt(Arg(t, 4))) Fail(path + " has " + std::to_string(size) + " bytes");
            return;
        }
        // The full form has seven words, with expect and file as the first two: expect file PATH
        // record N int VALUE.
        if (what != "record" || t.size() != 7) Fail("expected file PATH record N int|text VALUE");
        const auto file = RecordFile::Read(path);
        if (!file) Fail(path + " cannot be read");
        const int record = ToInt(t[4]);
        if (t[5].text == "int") {
            const int value = file->ReadInt(record);
            if (value != ToInt(t[6])) Fail("record " + t[4].text + " holds " + std::to_string(value));
        } else {
            const auto text = file->ReadText(record);
            if (!text) Fail("record " + t[4].text + " holds no text");
            // The record's text is in code page 1252 and is converted before it is compared with
            // the UTF-8 of the scenario.
            if (Cp1252ToUtf8(*text) != t[6].text) Fail("record " + t[4].text + " holds " + Quote(Cp1252ToUtf8(*text)));
        }
    }

    // The order of these three matters. The runtime is built from the backend and the program from
    // the runtime, and members are destroyed in reverse, so none outlives what it was built on.
    platform::HeadlessBackend backend_;
    platform::Runtime runtime_;
    std::unique_ptr<Program> program_;
    // Index of the first box that no expectation has taken yet. It never exceeds the number of
    // boxes, since ExpectBox checks before it counts up and forget resets both.
    std::size_t boxesChecked_ = 0;
    fs::path folder_;
    fs::path previous_;
};

}  // namespace

// An unclosed quote gives an empty list and sets the error. A text with nothing but comments also
// gives an empty list, so a caller has to look at the error to tell the two apart.
std::vector<Step> ParseScenario(const std::string& content, std::string* error) {
    std::vector<Step> steps;
    std::istringstream in(content);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the newline, so files with Windows line ends would otherwise carry
        // a carriage return in their last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        // A # starts a comment only as the first character after any blanks. Later in a line it
        // belongs to a word, which colours such as #FF8000 need.
        if (first == std::string::npos || line[first] == '#') continue;
        Step step{number, line.substr(first), {}};
        // The header has no increment because each branch moves i past what it has consumed.
        for (std::size_t i = first; i < line.size();) {
            if (line[i] == ' ' || line[i] == '\t') {
                ++i;
                continue;
            }
            Token token;
            if (line[i] == '"') {
                token.quoted = true;
                bool closed = false;
                for (++i; i < line.size(); ++i) {
                    // A backslash escapes only a quote or another backslash. Before any other
                    // character it is kept, so \n stays two characters.
                    if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                        token.text += line[++i];
                    } else if (line[i] == '"') {
                        closed = true;
                        // Moves past the closing quote. Without this step the quote would be taken
                        // as the start of a new text.
                        ++i;
                        break;
                    } else {
                        token.text += line[i];
                    }
                }
                // A quoted text must end on its own line, because the lines are parsed one at a
                // time.
                if (!closed) {
                    if (error) *error = "line " + std::to_string(number) + ": a quoted text is not closed";
                    return {};
                }
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t') token.text += line[i++];
            }
            step.tokens.push_back(token);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

ScenarioResult RunScenarioText(const std::string& content) {
    ScenarioResult result;
    std::string error;
    const auto steps = ParseScenario(content, &error);
    // Parse errors are dealt with before the Scenario is made, so a malformed text creates no
    // folder and runs none of its steps.
    if (!error.empty()) {
        result.passed = false;
        result.reason = error;
        return result;
    }
    Scenario scenario;
    for (const Step& step : steps) {
        try {
            scenario.Run(step);
            // Asked after each step, so a box without a scripted answer is charged to the step
            // that caused it and not to a later one.
            scenario.CheckFailures();
        } catch (const StepFailed& failed) {
            result = {false, step.line, step.source, failed.what()};
            return result;
        } catch (const std::exception& broken) {
            result = {false, step.line, step.source, std::string("error: ") + broken.what()};
            return result;
        }
    }
    return result;
}

ScenarioResult RunScenarioFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, 0, "", "cannot read " + path};
    std::stringstream content;
    content << in.rdbuf();
    return RunScenarioText(content.str());
}

// Searches folders with all their subfolders for .scn files, while a file named directly is taken
// whatever its extension. A path that is neither sets the error but does not stop the others from
// being collected.
std::vector<std::string> CollectScenarios(const std::vector<std::string>& paths, std::string* error) {
    std::vector<std::string> files;
    for (const auto& path : paths) {
        std::error_code failure;
        // Made absolute because running a scenario changes the current directory, and the
        // collected paths must not depend on it.
        const fs::path absolute = fs::absolute(path, failure);
        if (fs::is_directory(absolute, failure)) {
            std::vector<std::string> found;
            for (const auto& entry : fs::recursive_directory_iterator(absolute, failure)) {
                if (entry.is_regular_file() && entry.path().extension() == ".scn") found.push_back(entry.path().string());
            }
            // Directory iteration has no fixed order, so sorting keeps the runs repeatable. It is
            // done per folder, which leaves the order of the given paths intact.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(absolute, failure)) {
            files.push_back(absolute.string());
        } else if (error) {
            *error = "no scenario file or folder " + path;
        }
    }
    return files;
}

}  // namespace quorvane::scenarios
