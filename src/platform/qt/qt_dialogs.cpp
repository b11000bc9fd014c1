#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QSpacerItem>
#include <QtMath>
#include <QRegularExpression>
#include <QStringList>

namespace quorvane::platform {

namespace {
// A title bar's icon, its three buttons and the space between them.
constexpr int kTitleBarFurniture = 140;
}  // namespace

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return qCeil(QFontMetricsF(font).horizontalAdvance(title)) + kTitleBarFurniture;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBoxRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    const BoxStyle style = BoxStyle::FromCode(request.code);
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(request.text));
    box->setWindowTitle(QString::fromStdString(request.title));
    switch (style.icon) {
        case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
        case Icon::Question: box->setIcon(QMessageBox::Question); break;
        case Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
        case Icon::Information: box->setIcon(QMessageBox::Information); break;
    }
    switch (style.buttons) {
        case Buttons::OK:
            box->setStandardButtons(QMessageBox::Ok);
            box->setDefaultButton(QMessageBox::Ok);
            break;
        case Buttons::YesNo:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box->setDefaultButton(style.secondButtonDefault ? QMessageBox::No : QMessageBox::Yes);
            break;
        case Buttons::YesNoCancel:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box->setDefaultButton(style.secondButtonDefault ? QMessageBox::No : QMessageBox::Yes);
            box->setEscapeButton(QMessageBox::Cancel);
            break;
    }
    // Qt sizes a box by its text and buttons: a short text ("Game Over.") would leave the title
    // bar too narrow for its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(TitleBarWidth(box->windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

Answer AnswerOf(const QMessageBox& box) {
    // With no clicked button the lookup gives NoButton, which falls through to the checks below.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok: return Answer::OK;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: break;
    }
    // Cancel is tested before No because a Yes/No/Cancel box holds both.
    if (box.button(QMessageBox::Cancel)) return Answer::Cancel;
    if (box.button(QMessageBox::No)) return Answer::No;
    return Answer::OK;
}

QString ToQtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    // A trailing "(...)" of the description is written again from the pattern, in Qt's form.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList entries;
    // Parts go in pairs of description and pattern. "A (*.a)|*.a|" splits into three, the last
    // empty, and the bound stops before that unpaired part.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        // Qt separates patterns with spaces, so "*.bmp;*.gif" becomes "*.bmp *.gif".
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        if (patterns.isEmpty()) continue;
        entries << description.trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(request.title), QDir::currentPath());
    const bool save = request.mode == FileDialogMode::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    const QString filter = ToQtFilter(request.filter);
    // Without a usable pair, the dialog keeps its own default filter.
    if (!filter.isEmpty()) dialog->setNameFilter(filter);
    QString extension = QString::fromStdString(request.defaultExt);
    // Drops one leading dot, so ".qrv" and "qrv" give the same suffix.
    if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
    dialog->setDefaultSuffix(extension);
    if (!request.fileName.empty()) dialog->selectFile(QString::fromStdString(request.fileName));
    return dialog;
}

}  // namespace quorvane::platform
