// The folder's series as the editor's list shows them: a row each, a heading over each common folder's.
#include "liste_des_series.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "noms_en_qt.h"
#include "texte.h"

namespace tagrol::editeur {

// Keeps the rows of the series list as plain records and answers the view's questions about them
// as a Qt table model. remplir rebuilds every row at once, headings included, and the other
// methods only read what it left. Headings and series share one numbering, so the row numbers
// given by rangee and entetes hold only until the next remplir. The display name goes through
// nom_montre, while the real name stays beside it for look-ups and for role_du_nom.
QString nom_montre(const QString& nom) {
    // Most names show as they are: no copy made to find it out.
    if (texte::visible_tel_quel(std::u16string_view(reinterpret_cast<const char16_t*>(nom.utf16()),
                                                    static_cast<std::size_t>(nom.size())))) {
        return nom;
    }
    return QString::fromStdU16String(texte::nom_visible(nom.toStdU16String()));
}

void liste_des_series::remplir(const std::vector<serie_du_dossier>& series,
                               const std::vector<dossier_commun_vu>& communs,
                               const QHash<QString, nom_a_reprendre>& a_reprendre, const QBrush& texte_des_entetes) {
    // All changes to lignes_ must stay between this call and endResetModel(): the views drop their
    // indexes, selection and current item here, and read the row count again at the end.
    beginResetModel();
    lignes_.clear();
    lignes_.reserve(series.size());
    // Starting from a default font and setting one attribute leaves family and size unset, so the
    // view's own font supplies them when the row is drawn.
    penchee_ = QFont();
    penchee_.setItalic(true);
    grasse_ = QFont();
    grasse_.setBold(true);
    texte_des_entetes_ = texte_des_entetes;
    std::string commun_en_cours;
    for (const serie_du_dossier& serie : series) {
        // The series of one common folder must follow each other, with the player's own before
        // them, since a heading opens only when the folder changes. Two own series, two of folder
        // A and one of folder B make seven rows: the five series, and a heading before the third
        // and the fifth.
        if (!serie.commun.empty() && serie.commun != commun_en_cours) {
            // Each common folder's series apart, under its path: an entry no one chooses.
            commun_en_cours = serie.commun;
            const auto vu = std::find_if(communs.begin(), communs.end(),
                                         [&](const dossier_commun_vu& c) { return c.chemin == serie.commun; });
            const QString chemin = vu != communs.end() ? vu->chemin_affiche : QString::fromStdString(serie.commun);
            // Named by its data directory, short enough for the list: the folder is always
            // jeu-du-tagrol/series there, and its whole path is the entry's tip and the remark's.
            QString donnees = chemin;
            // Cuts by length alone, without comparing the ending:
            // "/usr/share/jeu-du-tagrol/series" loses its last 21 characters and leaves
            // "/usr/share".
            donnees.chop(static_cast<qsizetype>(std::string_view("/jeu-du-tagrol/series").size()));
            ligne entete;
            entete.entete = true;
            entete.montre = QStringLiteral("Séries communes de %1").arg(guillemets(donnees));
            entete.conseil = QStringLiteral("Les séries de tous les comptes, dans %1").arg(guillemets(chemin));
            lignes_.push_back(std::move(entete));
        }
        ligne l;
        l.nom = serie.nom;
        l.montre = nom_montre(serie.nom);
        if (!serie.commun.empty()) {
            l.commun = QByteArray::fromStdString(serie.commun);
        }
        // Left unset otherwise, so that the cell stays blank instead of showing 0, which would
        // pass for a real count.
        if ((serie.a_une_serie || serie.a_un_texte) && serie.etat != etat_serie::pas_une_serie) {
            l.mots = serie.nombre_mots;
        }
        const auto a_mender = a_reprendre.constFind(serie.nom);
        if (a_mender != a_reprendre.cend()) {
            l.etat = QStringLiteral("nom à corriger");
            l.conseil = a_mender->pourquoi;
        } else {
            l.etat = serie.etat_dit();
            l.conseil = serie.conseil();
        }
        l.penchee = serie.etat == etat_serie::livree || (!serie.commun.empty() && !serie.commune_modifiable);
        lignes_.push_back(std::move(l));
    }
    endResetModel();
}

std::optional<int> liste_des_series::rangee(const QString& nom, const std::string& commun) const {
    const QByteArray du_commun = QByteArray::fromStdString(commun);
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        const ligne& l = lignes_[i];
        // A heading has an empty name and an empty folder, so without the first test a search for
        // an empty name could stop on one. Both name and folder must match, because the same name
        // may stand in several folders.
        if (!l.entete && l.nom == nom && l.commun == du_commun) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::vector<int> liste_des_series::entetes() const {
    std::vector<int> rangees;
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        if (lignes_[i].entete) {
            rangees.push_back(static_cast<int>(i));
        }
    }
    return rangees;
}

int liste_des_series::largeur_des_textes(int colonne,
                                         const std::function<int(QStringView texte, bool penchee)>& mesurer) const {
    // Stays 0 when there is no series, which leaves the caller with the header's width alone.
    int largeur = 0;
    for (const ligne& l : lignes_) {
        if (l.entete) {
            continue;
        }
        if (colonne == colonne_mots) {
            // Its digits, without a text made of them for each row.
            std::array<char16_t, 12> chiffres{};
            std::size_t n = 0;
            // Fills the array from its right end: 120 writes 0, 2, then 1 at places 11, 10 and 9,
            // and the view starts at 12 - 3 = 9. The n == 0 test gives a count of zero its one
            // digit, and an unset count writes none. Twelve places are enough for the ten digits
            // of a 32-bit int.
            for (int reste = l.mots.value_or(0); l.mots && (n == 0 || reste > 0); reste /= 10) {
                chiffres[chiffres.size() - ++n] = static_cast<char16_t>(u'0' + reste % 10);
            }
            largeur = std::max(
                largeur, mesurer(QStringView(chiffres.data() + chiffres.size() - n, static_cast<qsizetype>(n)), false));
        } else {
            // The text may be a temporary that dies at the end of this statement, so mesurer must
            // not keep the view it receives. Italics are counted for the name alone, as data()
            // gives that font to no other column.
            largeur = std::max(largeur, mesurer(texte(l, colonne), colonne == colonne_nom && l.penchee));
        }
    }
    return largeur;
}

QString liste_des_series::texte(const ligne& l, int colonne) {
    switch (colonne) {
        case colonne_nom:
            return l.montre;
        case colonne_mots:
            // These must remain the same plain digits as largeur_des_textes builds, or the
            // measured width would no longer fit the text drawn.
            return l.mots ? QString::number(*l.mots) : QString();
        case colonne_etat:
            return l.etat;
        default:
            return {};
    }
}

int liste_des_series::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children here; giving the full count would make
    // a tree view nest the whole list under each row.
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

int liste_des_series::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : nombre_de_colonnes; }

QVariant liste_des_series::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= lignes_.size()) {
        return {};
    }
    const ligne& l = lignes_[static_cast<std::size_t>(index.row())];
    const int colonne = index.column();
    if (l.entete) {
        if (colonne != colonne_nom) {
            return {};
        }
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return l.montre;
            case Qt::ToolTipRole:
                return l.conseil;
            case Qt::FontRole:
                return grasse_;
            // A heading has no item flags, so a view would paint it in the colours of a disabled
            // entry; this brush replaces them.
            case Qt::ForegroundRole:
                return texte_des_entetes_;
            // The name and folder roles end here too: a heading answers them with an invalid
            // QVariant, while one of the player's own series gives a valid but empty folder.
            default:
                return {};
        }
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return texte(l, colonne);
        case Qt::ToolTipRole:
            // Most series have nothing to be told of.
            return colonne == colonne_etat && !l.conseil.isEmpty() ? QVariant(l.conseil) : QVariant();
        case Qt::TextAlignmentRole:
            return colonne == colonne_mots ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::FontRole:
            return colonne == colonne_nom && l.penchee ? QVariant(penchee_) : QVariant();
        case role_du_nom:
            // The real name, not the one shown, and from the first column only: code holding an
            // index in another column must move to colonne_nom before asking.
            return colonne == colonne_nom ? QVariant(l.nom) : QVariant();
        case role_du_commun:
            return colonne == colonne_nom ? QVariant(l.commun) : QVariant();
        default:
            return {};
    }
}

Qt::ItemFlags liste_des_series::flags(const QModelIndex& index) const {
    // The heading test comes last because it reads the row, which the first two tests prove to
    // exist.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= lignes_.size() ||
        lignes_[static_cast<std::size_t>(index.row())].entete) {
        // Never chosen nor stepped on by the arrows, and read as plainly as any entry.
        return Qt::NoItemFlags;
    }
    // What a tree's items have unless told otherwise, which a screen reader has always been told.
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

QVariant liste_des_series::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        switch (section) {
            case colonne_nom:
                return QStringLiteral("Série");
            case colonne_mots:
                return QStringLiteral("Mots");
            case colonne_etat:
                return QStringLiteral("État");
            default:
                break;
        }
    }
    // Other roles, vertical headers and unknown sections get Qt's own answer.
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace tagrol::editeur
