#include <QApplication>
#include <gtest/gtest.h>

#include "common/platform/qt/pokaz_formy.h"
#include "osobny_tmp.h"

// Window tests run without a display: the offscreen platform unless the caller chose another.
int main(int argc, char** argv)
{
    drogi_test::OsobnyTmp tmp;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        // forms shown again open as at their first showing, as in the programs
        plat::ZainstalujPoczatekPokazuForm(app);
        result = RUN_ALL_TESTS();
    }
    return result;
}
