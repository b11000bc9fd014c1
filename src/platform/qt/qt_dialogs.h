#pragma once
// Message boxes and file dialogs as Qt builds them. Built apart from running them, so the
// buttons, icon and default of each box can be checked without a modal loop.

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <memory>

#include "platform/dialogs.h"

namespace quorvane::platform {

// The box for a request: its text always plain, buttons and icon from the code, the first
// button the default unless the code makes it the second, the request's title, and at least as
// wide as the window's title bar needs for that title.
std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBoxRequest& request, QWidget* parent = nullptr);
// The width a title bar takes for a title: the title in the bold face window managers draw it
// in, and their icon and buttons beside it.
int TitleBarWidth(const QString& title);
// The answer of a closed box; closed without a button it is the box's way out (OK, No or Cancel).
Answer AnswerOf(const QMessageBox& box);

// "Quorvane Files (*.qrv)|*.qrv|" as Qt writes it: "Quorvane Files (*.qrv)"; pairs join with ";;".
QString ToQtFilter(const std::string& filter);
// An open or save dialog with the title, filter, initial name and default extension; it never
// asks about replacing a file (the game asks), and an open dialog takes a name that is missing.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

}  // namespace quorvane::platform
