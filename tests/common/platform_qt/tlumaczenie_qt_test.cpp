// Qt's own texts in Polish once the programs' start-up routine has run.
#include "common/platform/qt/tlumaczenie_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace plat {
namespace {

// Builds a new message box on every call and never shows it, so the returned text reflects the
// translators installed at that moment; the test compares it before, during and after
// installation.
QString Przycisk(QMessageBox::StandardButton b) {
  QMessageBox m;
  m.setStandardButtons(b);
  return m.button(b)->text();
}

TEST(PolskieTekstyQt, MessageBoxButtonsArePolishWhileTheTranslationIsInstalled) {
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  const bool jest =
      QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm"));
  EXPECT_EQ(Przycisk(QMessageBox::Cancel), QStringLiteral("Cancel"));
  QTranslator* t = ZainstalujPolskieTekstyQt(*QCoreApplication::instance());
  // Without qtbase_pl.qm the routine must return null; that is checked before the skip, so this
  // branch still tests something.
  if (!jest) {
    EXPECT_EQ(t, nullptr);
    GTEST_SKIP() << "Qt's Polish translation is not installed here";
  }
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->parent(), QCoreApplication::instance());
  EXPECT_EQ(Przycisk(QMessageBox::Cancel), QStringLiteral("Anuluj"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Otwórz"));
  QCoreApplication::removeTranslator(t);
  // The application is the parent, but deleting a child detaches it first, so it is not deleted
  // twice.
  delete t;
  EXPECT_EQ(Przycisk(QMessageBox::Cancel), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace plat
