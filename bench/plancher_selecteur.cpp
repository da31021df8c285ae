// The least a list of the current directory's series can cost: its entries as the directory gives
// them (no stat), the extensionless regular names as QStrings, sorted. Prints the milliseconds.
#include <dirent.h>
#include <sys/resource.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

int main() {
    const auto debut = std::chrono::steady_clock::now();
    QStringList noms;
    if (DIR* dossier = ::opendir(".")) {
        while (const dirent* entree = ::readdir(dossier)) {
            if (entree->d_type == DT_REG && std::strchr(entree->d_name, '.') == nullptr) {
                noms.append(QString::fromUtf8(entree->d_name));
            }
        }
        ::closedir(dossier);
    }
    std::sort(noms.begin(), noms.end());
    const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("banc: clic_ms=%.3f noms=%lld rss_kio=%ld\n", duree.count(), static_cast<long long>(noms.size()),
                usage.ru_maxrss);
}
