#include <QApplication>
#include <QCoreApplication>

#include <string>

#include "pelago/app/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    // the windows of the program, created once in their order; the main window first
    auto* form1 = new pelago::app::TForm1(folder);
    form1->show();
    const int rc = app.exec();
    delete form1;
    return rc;
}
