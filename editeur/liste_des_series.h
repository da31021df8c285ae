// The folder's series as the editor's list shows them: a row each, a heading over each common folder's.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dossier_du_joueur.h"

namespace tagrol::editeur {

// A series of her own whose name is to mend: why, and the name a click gives.
struct nom_a_reprendre {
    QString pourquoi;
    QString nouveau;
};

// A row's texts are made when the view asks for them: a view draws and measures the rows it
// shows, and in a folder of a thousand series, an item made for each cost more than the rest of
// the list.
class liste_des_series : public QAbstractTableModel {
public:
    enum colonne { colonne_nom, colonne_mots, colonne_etat, nombre_de_colonnes };
    // Of the name's cell: the series' own name, and its common folder (empty for the player's own).
    static constexpr int role_du_nom = Qt::UserRole;
    static constexpr int role_du_commun = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // The rows made anew: each series in the order given, a heading before the first of each
    // common folder; a name to mend says so instead of its state. texte_des_entetes: the list's
    // text colour, which a heading keeps though no one chooses it.
    void remplir(const std::vector<serie_du_dossier>& series, const std::vector<dossier_commun_vu>& communs,
                 const QHash<QString, nom_a_reprendre>& a_reprendre, const QBrush& texte_des_entetes);

    // The row of that series, of that common folder's when commun is given; none when listed not.
    std::optional<int> rangee(const QString& nom, const std::string& commun) const;
    // The headings' rows, which span the whole row.
    std::vector<int> entetes() const;
    // The widest of a column's texts, as mesurer measures a text and whether it is in italics;
    // headings count for none, as they span the row.
    int largeur_des_textes(int colonne, const std::function<int(QStringView texte, bool penchee)>& mesurer) const;
    // The italics of the shipped series and the common ones read only, before the view's own font fills them in.
    const QFont& penchee() const { return penchee_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct ligne {
        // A heading's text, or the series' name as the list shows it.
        QString montre;
        // A heading's: its folder's whole path; a series': its state's advice.
        QString conseil;
        QString nom;
        QString etat;
        QByteArray commun;
        std::optional<int> mots;
        bool entete = false;
        bool penchee = false;
    };
    // The text of a series' cell.
    static QString texte(const ligne& l, int colonne);

    std::vector<ligne> lignes_;
    QFont penchee_;
    QFont grasse_;
    QBrush texte_des_entetes_;
};

// A name as the list shows it: what could break its line or reorder it made visible.
QString nom_montre(const QString& nom);

}  // namespace tagrol::editeur
