// The game on the desktop: the Qt backend, the form runtime and the program, then the event loop.
#include <QApplication>
#include <QIcon>

#include "platform/qt/qt_backend.h"
#include "platform/runtime.h"
#include "windows/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("The Quorvane");
    QApplication::setDesktopFileName("quorvane");
    QApplication::setWindowIcon(QIcon(":/icons/quorvane.svg"));
    quorvane::platform::QtBackend backend;
    quorvane::platform::Runtime runtime(backend);
    backend.Attach(runtime);
    quorvane::Program program(runtime);
    program.Start();
    return QApplication::exec();
}
