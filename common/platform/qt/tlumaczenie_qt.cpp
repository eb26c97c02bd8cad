/*
 * Makes the translator a child of the application, so an installed one lives as long as that does;
 * a failed load or install deletes it.
 */
#include "common/platform/qt/tlumaczenie_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace plat {

QTranslator* ZainstalujPolskieTekstyQt(QCoreApplication& app) {
  auto* t = new QTranslator(&app);
  if (!t->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return nullptr;
  }
  return t;
}

}  // namespace plat
