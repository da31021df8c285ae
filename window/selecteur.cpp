// The series chooser: the list of extensionless files of the current directory.
#include "selecteur.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texte.h"

namespace tagrol::fenetre {

namespace {

// Built once a listing: a wildcard would otherwise be compiled anew for every entry. A dot is
// never part of another character in UTF-8, so the usual patterns look at the bytes alone.
std::function<bool(std::string_view)> filtre(const QString& motif) {
    if (motif == QStringLiteral("*.")) {
        return [](std::string_view nom) { return nom.find('.') == std::string_view::npos; };
    }
    if (motif == QStringLiteral("*.*") || motif == QStringLiteral("*")) {
        return [](std::string_view) { return true; };
    }
    return [expression = QRegularExpression::fromWildcard(motif, Qt::CaseSensitive)](std::string_view nom) {
        return expression.match(QString::fromUtf8(nom)).hasMatch();
    };
}

identite_fichier identite(const struct stat& etat) { return {etat.st_dev, etat.st_ino}; }

// The entry's own type and inode serve where they can: a stat per entry is most of the cost in a
// big directory. Only links, and file systems that do not give the type, need one.
std::optional<identite_fichier> fichier_ordinaire(int dossier, dev_t appareil, const dirent& entree) {
    if (entree.d_type == DT_REG) {
        return identite_fichier{appareil, entree.d_ino};
    }
    if (entree.d_type != DT_LNK && entree.d_type != DT_UNKNOWN) {
        return std::nullopt;
    }
    struct stat etat {};
    if (::fstatat(dossier, entree.d_name, &etat, 0) != 0 || !S_ISREG(etat.st_mode)) {
        return std::nullopt;
    }
    return identite(etat);
}

std::u16string_view vue(const QString& nom) { return {QStringView(nom).utf16(), static_cast<std::size_t>(nom.size())}; }

// Plain ASCII needs no check; any other name must survive the trip through text, or it would
// open another file (invalid bytes and a leading byte order mark do not).
bool utf8_sans_perte(std::string_view nom) {
    if (std::all_of(nom.begin(), nom.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return true;
    }
    return QString::fromUtf8(nom).toUtf8() == QByteArrayView(nom.data(), static_cast<qsizetype>(nom.size()));
}

// Below U+E000 (lead byte EE), UTF-8 bytes and UTF-16 code units sort alike.
bool au_dela_de_u_e000(std::string_view nom) {
    return std::any_of(nom.begin(), nom.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xEE; });
}

// QString's order, that of UTF-16 code units, on the UTF-8 bytes, which compare faster: it is the
// bytes' order but for U+E000..U+FFFF (lead bytes EE and EF), which come after the astral planes.
bool avant_en_utf16(std::string_view a, std::string_view b) {
    const auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (pb == b.end()) {
        return false;
    }
    if (pa == a.end()) {
        return true;
    }
    auto rang = [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet == 0xEE || octet == 0xEF ? octet + 0x10U : octet;
    };
    return rang(*pa) < rang(*pb);
}

}  // namespace

std::optional<identite_fichier> identite(const std::filesystem::path& chemin) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return std::nullopt;
    }
    return identite(etat);
}

QStringList fichiers_listes(const std::filesystem::path& dossier, const QString& motif,
                            std::optional<identite_fichier> programme) {
    QStringList noms;
    DIR* flux = ::opendir(dossier.c_str());
    if (flux == nullptr) {
        return noms;
    }
    const int descripteur = ::dirfd(flux);
    struct stat etat_dossier {};
    if (::fstat(descripteur, &etat_dossier) != 0) {
        ::closedir(flux);
        return noms;
    }
    const auto retenu = filtre(motif);
    // Short names stay inside their std::string, and the texts are made in order once sorted:
    // what follows then reads them from memory in order, which counts in a big directory.
    std::vector<std::string> lus;
    bool ordre_des_octets = true;
    while (const dirent* entree = ::readdir(flux)) {
        // The name first: it rules out most entries without a stat.
        const std::string_view nom(entree->d_name);
        if (!retenu(nom) || !utf8_sans_perte(nom)) {
            continue;
        }
        const std::optional<identite_fichier> fichier = fichier_ordinaire(descripteur, etat_dossier.st_dev, *entree);
        if (fichier && fichier != programme) {
            lus.emplace_back(nom);
            ordre_des_octets = ordre_des_octets && !au_dela_de_u_e000(nom);
        }
    }
    ::closedir(flux);
    if (ordre_des_octets) {
        std::sort(lus.begin(), lus.end());
    } else {
        std::sort(lus.begin(), lus.end(), avant_en_utf16);
    }
    noms.reserve(static_cast<qsizetype>(lus.size()));
    for (const std::string& nom : lus) {
        noms.append(QString::fromUtf8(nom));
    }
    return noms;
}

selecteur::selecteur(QWidget* parent) : QListView(parent), modele_(new modele_series(this)) {
    setModel(modele_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line of the same font: measuring each would cost more than listing them.
    setUniformItemSizes(true);
}

// A selection by mouse or keyboard is the choice; the focus arriving on the list is not.
void selecteur::selectionChanged(const QItemSelection& choisis, const QItemSelection& quittes) {
    QListView::selectionChanged(choisis, quittes);
    const QModelIndexList choix = selectionModel()->selectedIndexes();
    if (!choix.isEmpty()) {
        emit choisi(choix.front().data(Qt::UserRole).toString());
    }
}

void selecteur::focusInEvent(QFocusEvent* evenement) {
    QListView::focusInEvent(evenement);
    // Qt puts the cursor on the first entry unselected, so the first Down key would skip it.
    if (!selectionModel()->hasSelection()) {
        const QSignalBlocker silence(this);
        setCurrentIndex(QModelIndex());
    }
}

void selecteur::rafraichir(const QString& motif) {
    const QSignalBlocker silence(this);
    // "." rather than the current path as text: a directory whose path is not UTF-8 still lists.
    QStringList noms = fichiers_listes(".", motif, identite("/proc/self/exe"));
    // Shared with noms until a name needs stand-ins.
    QStringList montres = noms;
    for (qsizetype i = 0; i < noms.size(); ++i) {
        if (!visible_tel_quel(vue(noms[i]))) {
            montres[i] = QString::fromStdU16String(nom_visible(std::u16string(vue(noms[i]))));
        }
    }
    // Listed anew with nothing selected: the model's reset clears the selection and the cursor.
    modele_->remplacer(std::move(montres), std::move(noms));
}

}  // namespace tagrol::fenetre
