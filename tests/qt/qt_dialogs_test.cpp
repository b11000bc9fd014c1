// Message boxes and file dialogs as Qt builds them for the game's requests.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>

#include "platform/qt/qt_dialogs.h"

namespace quorvane::platform {
namespace {

// Requests become Qt dialogs here and are inspected without being shown, so nothing waits for a
// player. Message boxes are built from a numeric code, then either read back or answered by a
// simulated button press. File dialogs are built from a mode, a pattern, a filter, a suffix and a
// title, with the filter conversion also checked by itself.
TEST(MessageBoxTest, EachCodeGivesItsButtonsIconAndDefault) {
    struct Case {
        int code;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton byDefault;
    };
    // A code is a sum of a button set, an icon and a default: 292 = 256 + 32 + 4, where 4 gives
    // Yes and No, 32 the question icon, and 256 moves the default to the second button. Without
    // the 256, code 36 keeps Yes as default.
    const Case cases[] = {
        {0,   QMessageBox::Ok,                                      QMessageBox::NoIcon,      QMessageBox::Ok},
        {36,  QMessageBox::Yes | QMessageBox::No,                   QMessageBox::Question,    QMessageBox::Yes},
        {48,  QMessageBox::Ok,                                      QMessageBox::Warning,     QMessageBox::Ok},
        {51,  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::Yes},
        {64,  QMessageBox::Ok,                                      QMessageBox::Information, QMessageBox::Ok},
        {292, QMessageBox::Yes | QMessageBox::No,                   QMessageBox::Question,    QMessageBox::No},
    };
    for (const Case& c : cases) {
        const auto box = BuildMessageBox({"<b>Replace</b> existing file?", c.code, "The Quorvane", "DEMO.HLP", 1000});
        EXPECT_EQ(box->standardButtons(), c.buttons) << "code " << c.code;
        EXPECT_EQ(box->icon(), c.icon) << "code " << c.code;
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.byDefault)) << "code " << c.code;
        // Plain text keeps the tags in the message as literal characters; automatic detection
        // could turn them into bold type.
        EXPECT_EQ(box->textFormat(), Qt::PlainText) << "code " << c.code;
        EXPECT_EQ(box->text(), "<b>Replace</b> existing file?");
        EXPECT_EQ(box->windowTitle(), "The Quorvane");
    }
}

TEST(MessageBoxTest, TheButtonPressedIsTheAnswerAndClosingIsTheWayOut) {
    struct Case {
        int code;
        QMessageBox::StandardButton pressed;   // NoButton: closed without one
        Answer answer;
    };
    // With no button pressed the answer depends on the set: Cancel where there is one (51), No for
    // a Yes and No pair (36), OK where OK stands alone (0).
    const Case cases[] = {
        {51, QMessageBox::No, Answer::No},         {51, QMessageBox::NoButton, Answer::Cancel},
        {292, QMessageBox::Yes, Answer::Yes},      {36, QMessageBox::NoButton, Answer::No},
        {0, QMessageBox::NoButton, Answer::OK},    {48, QMessageBox::Ok, Answer::OK},
    };
    for (const Case& c : cases) {
        const auto box = BuildMessageBox({"Save the game?", c.code, "The Quorvane", "", 0});
        if (c.pressed != QMessageBox::NoButton) box->button(c.pressed)->click();
        EXPECT_EQ(AnswerOf(*box), c.answer) << "code " << c.code << ", button " << c.pressed;
    }
}

TEST(FileDialogTest, TheGamesFilterInQtsForm) {
    struct Case {
        const char* filter;
        const char* qt;
    };
    // The bars separate descriptions from patterns, and the last bar is optional. A description
    // that already shows its pattern is kept as it is; "Pictures" gets its patterns added, with
    // semicolons turned into spaces.
    const Case cases[] = {
        {"Quorvane Files (*.qrv)|*.qrv|", "Quorvane Files (*.qrv)"},
        {"Quorvane Files (*.qrv)|*.qrv", "Quorvane Files (*.qrv)"},
        {"Pictures|*.bmp;*.gif|All Files (*.*)|*.*|", "Pictures (*.bmp *.gif);;All Files (*.*)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ToQtFilter(c.filter), c.qt) << c.filter;
}

TEST(FileDialogTest, OpenAndSaveDialogsTakeTheRequestsSettings) {
    const auto save = BuildFileDialog({FileDialogMode::Save, "*.qrv", "Quorvane Files (*.qrv)|*.qrv|", ".qrv", "Save Game"});
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->windowTitle(), "Save Game");
    EXPECT_EQ(save->nameFilters(), QStringList{"Quorvane Files (*.qrv)"});
    // The request's suffix has a dot, Qt's has none.
    EXPECT_EQ(save->defaultSuffix(), "qrv");
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite)) << "the game asks itself";

    const auto open = BuildFileDialog({FileDialogMode::Open, "", "Quorvane Files (*.qrv)|*.qrv|", ".qrv", "Load Game"});
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::AnyFile) << "a missing file is the game's to report";
}

TEST(FileDialogTest, ALoadDialogGivenItsLastFileOpensInThatFolder) {
    const QString folder = QDir::tempPath();
    const auto open = BuildFileDialog({FileDialogMode::Open, (folder + "/last.qrv").toStdString(),
                                       "Quorvane Files (*.qrv)|*.qrv|", ".qrv", "Load Game"});
    EXPECT_EQ(open->directory().absolutePath(), QDir(folder).absolutePath());
}

}  // namespace
}  // namespace quorvane::platform
