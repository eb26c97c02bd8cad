/*
 * Chooses where a program keeps its settings: in its own data folder if a test write succeeds
 * there, else in the user's configuration folder. Reading goes by the folder chosen, but falls
 * back to the data folder as long as no moved copy of the file exists.
 */
#include "common/platform/qt/folder_ustawien.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>

namespace plat {

bool FolderZapisywalny(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(fs::path(folder), ec))
        return false;
    const fs::path probe = fs::path(folder) / ".tarvo_zapis.tmp";
    bool ok = false;
    {
        std::ofstream f(probe, std::ios::binary | std::ios::trunc);
        ok = static_cast<bool>(f) && static_cast<bool>(f << 'x');
    }
    // The inner block has closed the stream by now; Windows would refuse to delete an open file.
    fs::remove(probe, ec);
    return ok;
}

std::string FolderKonfiguracjiUzytkownika(const std::string& nazwa)
{
    // AppConfigLocation already includes the application's name, so nazwa serves only the
    // fallback.
    QString f = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (f.isEmpty())
        f = QDir::homePath() + QStringLiteral("/.config/") + QString::fromStdString(nazwa);
    QDir().mkpath(f);
    std::string s = f.toStdString();
    if (s.empty() || s.back() != '/')
        s += '/';
    return s;
}

std::string FolderUstawien(const std::string& dane, const std::string& nazwa, bool& przeniesiony)
{
    // Set on both paths, so the caller need not initialise it.
    przeniesiony = !FolderZapisywalny(dane);
    return przeniesiony ? FolderKonfiguracjiUzytkownika(nazwa) : dane;
}

std::string PlikDoOdczytu(const std::string& dane, const std::string& folderUstawien,
                          const std::string& plik)
{
    std::error_code ec;
    const std::string u = folderUstawien + plik;
    if (folderUstawien != dane && std::filesystem::exists(u, ec))
        return u;
    return dane + plik;
}

}  // namespace plat
