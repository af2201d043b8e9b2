// The bare Qt window the benchmark starts beside the real program: a button
// and a drop-down list in a grid, nothing listed, nothing connected. What
// the real program's window costs beyond it is the program's own doing.

#include "app/desktop_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    // As the real program starts: without OpenGL, which neither draws with.
    keep_opengl_out();
    QApplication app(argc, argv);
    QWidget window;
    auto *grid = new QGridLayout(&window);
    grid->addWidget(new QPushButton(QStringLiteral("Connect"), &window), 0, 0);
    grid->addWidget(new QComboBox(&window), 0, 1);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.show();
    return app.exec();
}
