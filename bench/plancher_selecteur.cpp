// The least a list of the current directory's series can cost: its entries as the directory gives
// them (no stat), the extensionless regular names as QStrings, sorted by the chooser's collator
// through one sort key a name. Prints the milliseconds.
#include <dirent.h>
#include <sys/resource.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "ordre_series.h"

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
    const QCollator collateur = tagrol::commun::collateur_francais();
    std::vector<std::pair<QCollatorSortKey, QString>> tries;
    tries.reserve(static_cast<std::size_t>(noms.size()));
    for (const QString& nom : noms) {
        tries.emplace_back(collateur.sortKey(nom), nom);
    }
    std::sort(tries.begin(), tries.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("banc: clic_ms=%.3f noms=%lld rss_kio=%ld\n", duree.count(), static_cast<long long>(noms.size()),
                usage.ru_maxrss);
}
