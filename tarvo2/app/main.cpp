#include <QApplication>

#include <string>
#include <vector>

#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i)
        params.emplace_back(QString::fromLocal8Bit(argv[i]).toStdString());
    tarvo2::app::UtworzFormularze(tarvo2::app::FolderProgramuZUruchomienia(), params);
    tarvo2::app::PolaczPodsystemy(*tarvo2::app::Master);
    tarvo2::app::Master->show();
    const int rc = app.exec();
    tarvo2::app::ZwolnijFormularze();
    return rc;
}
