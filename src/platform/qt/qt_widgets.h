#pragma once
// The windowed controls as real Qt widgets: a button is a QPushButton, a list box a QListWidget,
// a text box a QLineEdit. The model is the truth; a widget only shows it.

#include <QListWidget>
#include <QWidget>

#include "platform/control.h"

namespace quorvane::platform {

// The widget of a button, list box or text box; nullptr for any other kind of control.
QWidget* CreateControlWidget(const Control& control, QWidget* parent);

// Puts the model's place, caption, state, font, colours, items and text on the widget; its
// signals stay quiet meanwhile, so nothing of this goes back to the model.
void SyncControlWidget(QWidget& widget, const Control& control);

// The list box's chosen item: the selected row, not Qt's current row, which focus alone moves.
int SelectedRow(const QListWidget& list);

}  // namespace quorvane::platform
