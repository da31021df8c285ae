// The player's series folder as the editor sees and changes it, through the list tool's library.
#include "dossier_du_joueur.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "affichage_liste.h"
#include "demarrage.h"
#include "dossier_series.h"
#include "ecriture.h"
#include "encodage.h"
#include "fabrication.h"
#include "fichier_liste.h"
#include "identite_fichier.h"
#include "lecture.h"
#include "nom_de_serie.h"
#include "noms_du_dossier.h"
#include "ordre_series.h"
#include "preparation.h"
#include "registre.h"
#include "texte.h"
#include "verrou.h"

namespace tagrol::editeur {

namespace {

namespace fs = std::filesystem;

// The longest file name Linux takes, ".txt" included.
constexpr qsizetype nom_le_plus_long = 255 - 4;
// What tells a text saved without ".txt" from a series.
constexpr std::size_t debut_lu = 4096;

QString en_texte(std::string_view octets) {
    return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
}
std::string en_octets(const QString& texte) { return texte.toUtf8().toStdString(); }
std::string nom_du_texte(const std::string& nom) { return nom + std::string(dossier::fin_texte); }
QString guillemets(const QString& nom) { return QString::fromStdString(systeme::nom_entre_guillemets(en_octets(nom))); }

// What the folder holds under one series' name: its series file, its text, or a file to rename.
struct trouve {
    serie_du_dossier serie;
    std::string nom_serie;
    std::string nom_texte;
};

// The lock's own reason, and that nothing was done.
operation occupe(const dossier::verrouillage& verrou, const QString& quoi) {
    QString pourquoi = en_texte(verrou.echec);
    if (!pourquoi.isEmpty()) {
        pourquoi[0] = pourquoi[0].toUpper();
    }
    return {issue::echec, QStringLiteral("%1 : rien n'est %2. Réessayez dans un moment.").arg(pourquoi, quoi)};
}

}  // namespace

QString serie_du_dossier::etat_dit() const {
    switch (etat) {
        case etat_serie::jouable:
            return QStringLiteral("jouable");
        case etat_serie::problemes:
            return QString::fromStdString(listes::compter(nombre_problemes, "problème", "problèmes")) +
                   (a_une_serie ? QStringLiteral(" ; en jeu : l'ancienne") : QStringLiteral(" ; pas jouable"));
        case etat_serie::texte_a_faire:
            return QStringLiteral("à enregistrer");
        case etat_serie::livree:
            return QStringLiteral("livrée, en lecture seule");
        case etat_serie::livree_masquee:
            return QStringLiteral("livrée, masquée");
        case etat_serie::pas_une_serie:
            return QStringLiteral("pas une série");
        case etat_serie::nom_a_corriger:
            return QStringLiteral("nom à corriger");
    }
    return {};
}

QString serie_du_dossier::conseil() const {
    switch (etat) {
        case etat_serie::jouable:
            return {};
        case etat_serie::problemes:
            return a_une_serie ? QStringLiteral(
                                     "Son texte a des problèmes : le jeu propose encore la série faite avant. "
                                     "Corrigez-les puis enregistrez.")
                               : QStringLiteral(
                                     "Son texte a des problèmes : le jeu ne la propose pas encore. "
                                     "Corrigez-les puis enregistrez.");
        case etat_serie::texte_a_faire:
            return QStringLiteral("Son texte n'est pas encore fait en série : enregistrez-le, ou lancez le jeu.");
        case etat_serie::livree:
            return QStringLiteral(
                "Une série livrée avec le jeu ne se modifie pas : « Copier » en fait une série à "
                "vous, sous un autre nom ; « Masquer » la retire du jeu.");
        case etat_serie::livree_masquee:
            return QStringLiteral(
                "Cette série livrée avec le jeu est masquée : le jeu ne la propose plus. "
                "« Remettre » la fait revenir.");
        case etat_serie::pas_une_serie:
            return nom_corrige.isEmpty()
                       ? QStringLiteral(
                             "Le jeu propose ce fichier, mais ce n'est pas une série : supprimez-le ou "
                             "renommez-le avec un point dans son nom.")
                       : QStringLiteral(
                             "Le jeu propose ce fichier, mais ce n'est pas une série. Si c'est un texte "
                             "de mots, « Corriger le nom » le renomme %1.")
                             .arg(guillemets(nom_corrige));
        case etat_serie::nom_a_corriger: {
            QString conseil = QStringLiteral("Le jeu ne prend pas ce fichier : %1.").arg(conseil_de_l_outil);
            if (!nom_corrige.isEmpty()) {
                conseil += QStringLiteral(" « Corriger le nom » le fait d'un clic.");
            }
            return conseil;
        }
    }
    return {};
}

std::optional<dossier_du_joueur> dossier_du_joueur::preparer(QString& echec, const dossier::series_livrees& livrees) {
    const std::optional<std::string> chemin = dossier::dossier_des_series();
    if (!chemin) {
        echec = QStringLiteral("Ni XDG_DATA_HOME ni HOME n'est un chemin absolu : pas de dossier des séries.");
        return std::nullopt;
    }
    dossier::preparation faite = dossier::preparer_dossier(*chemin, livrees);
    if (!faite.ouvert) {
        echec = QStringLiteral("Le dossier des séries est inutilisable : %1.").arg(en_texte(faite.sans_travail));
        return std::nullopt;
    }
    return dossier_du_joueur(std::move(*faite.ouvert), livrees);
}

std::optional<dossier_du_joueur> dossier_du_joueur::preparer(QString& echec) {
    return preparer(echec, lanceur::installation_voisine().livrees);
}

QString dossier_du_joueur::chemin_affiche() const {
    return QString::fromStdU16String(texte::nom_visible(texte::depuis_utf8(chemin())));
}

std::string dossier_du_joueur::par_le_descripteur(const std::string& nom) const {
    return "/proc/self/fd/" + std::to_string(dossier_.numero()) + "/" + nom;
}

std::optional<std::string> dossier_du_joueur::chemin_verifie(const std::string& nom) const {
    struct stat ouvert {};
    if (::fstat(dossier_.numero(), &ouvert) != 0 || systeme::identite(chemin()) != systeme::identite(ouvert)) {
        return std::nullopt;
    }
    return chemin() + "/" + nom;
}

bool dossier_du_joueur::est_livree(const QString& nom) const {
    const std::string octets = en_octets(nom);
    const std::optional<std::string> cible = dossier_.cible_du_lien(octets);
    return cible && dossier::lien_du_lanceur(*cible, octets);
}

std::vector<serie_du_dossier> dossier_du_joueur::inventaire() const {
    QHash<QString, trouve> trouves;
    const auto prendre = [&trouves](const std::string& nom) -> trouve& {
        trouve& t = trouves[en_texte(nom)];
        t.serie.nom = en_texte(nom);
        return t;
    };
    for (const dossier::dossier_ouvert::entree& entree :
         dossier_.entrees().value_or(std::vector<dossier::dossier_ouvert::entree>())) {
        const dossier::nom_du_dossier classe = dossier::classer_nom(entree.nom);
        switch (classe.genre) {
            case dossier::nom_du_dossier::sorte::texte:
                if (const std::optional<struct stat> etat = dossier_.etat(entree.nom); etat && S_ISREG(etat->st_mode)) {
                    prendre(classe.serie).nom_texte = entree.nom;
                }
                break;
            case dossier::nom_du_dossier::sorte::sans_extension: {
                // The chooser offers regular files and links to them only.
                struct stat etat {};
                if (::fstatat(dossier_.numero(), entree.nom.c_str(), &etat, 0) == 0 && S_ISREG(etat.st_mode)) {
                    prendre(entree.nom).nom_serie = entree.nom;
                }
                break;
            }
            case dossier::nom_du_dossier::sorte::douteux: {
                trouve& t = prendre(systeme::nom_montre(entree.nom));
                t.serie.etat = etat_serie::nom_a_corriger;
                t.serie.conseil_de_l_outil = en_texte(classe.conseil);
                t.serie.nom_corrige = en_texte(classe.nom_voulu);
                t.nom_texte = entree.nom;
                break;
            }
            case dossier::nom_du_dossier::sorte::problemes:
            case dossier::nom_du_dossier::sorte::autre:
                break;
        }
    }
    const dossier::registre registre = dossier::registre::charger(dossier_);
    for (const std::string& livree : livrees_.noms) {
        if (registre.livree_connue(livree) && !dossier_.etat(livree) && !trouves.contains(en_texte(livree))) {
            prendre(livree).serie.etat = etat_serie::livree_masquee;
        }
    }

    QStringList noms = trouves.keys();
    commun::trier_en_francais(noms);
    std::vector<serie_du_dossier> series;
    series.reserve(static_cast<std::size_t>(noms.size()));
    for (const QString& nom : noms) {
        trouve& t = trouves[nom];
        if (t.serie.etat != etat_serie::nom_a_corriger && t.serie.etat != etat_serie::livree_masquee) {
            examiner(t.serie, t.nom_serie, t.nom_texte);
        }
        series.push_back(std::move(t.serie));
    }
    return series;
}

void dossier_du_joueur::examiner(serie_du_dossier& serie, const std::string& nom_serie,
                                 const std::string& nom_texte) const {
    std::string octets_serie;
    if (!nom_serie.empty()) {
        serie.a_une_serie = true;
        if (est_livree(serie.nom)) {
            serie.etat = etat_serie::livree;
        }
        const dossier::dossier_ouvert::fichier_lu debut = dossier_.lire_debut(nom_serie, debut_lu);
        const std::string chemin = par_le_descripteur(nom_serie);
        if (dossier::ressemble_a_un_texte(debut.lu.octets, static_cast<std::size_t>(debut.etat.st_size)) ||
            !listes::lire_mots(chemin).pas_une_serie.empty()) {
            serie.etat = etat_serie::pas_une_serie;
            if (nom_texte.empty()) {
                serie.nom_corrige = en_texte(nom_du_texte(nom_serie));
            }
        } else if (const std::optional<jeu::fichier_liste> liste =
                       jeu::fichier_liste::ouvrir(texte::depuis_utf8(chemin), jeu::si_absente::refuser)) {
            serie.nombre_mots = liste->nombre_utilisable();
            octets_serie = dossier_.lire(nom_serie).lu.octets;
        }
    }
    if (nom_texte.empty()) {
        return;
    }
    serie.a_un_texte = true;
    const dossier::dossier_ouvert::fichier_lu lu = dossier_.lire(nom_texte);
    const listes::fabrication faite = listes::fabriquer(lu.lu.octets, true, 0);
    serie.nombre_problemes = lu.lu.echec.empty() ? faite.nombre_problemes : 1;
    if (!serie.a_une_serie) {
        serie.nombre_mots = faite.nombre_mots;
    }
    if (serie.nombre_problemes > 0) {
        serie.etat = etat_serie::problemes;
    } else if (!serie.a_une_serie || serie.etat == etat_serie::pas_une_serie || octets_serie != faite.contenu) {
        serie.etat = etat_serie::texte_a_faire;
    } else {
        serie.etat = etat_serie::jouable;
    }
}

QString dossier_du_joueur::nom_refuse(const QString& nom) const {
    if (nom.isEmpty()) {
        return QStringLiteral("Donnez un nom à la série.");
    }
    if (nom.contains(u'/')) {
        return QStringLiteral("Un nom de série ne peut pas contenir de « / ».");
    }
    const dossier::nom_serie serie = dossier::nom_depuis_texte(nom_du_texte(en_octets(nom)));
    if (!serie.refus.empty()) {
        QString refus = en_texte(serie.refus);
        refus[0] = refus[0].toUpper();
        return refus + QStringLiteral(" : Changer de série ne la proposerait pas.");
    }
    if (nom.toUtf8().size() > nom_le_plus_long) {
        return QStringLiteral("Ce nom est trop long.");
    }
    const std::string octets = en_octets(nom);
    if (dossier_.etat(octets) || dossier_.etat(nom_du_texte(octets))) {
        return QStringLiteral("Le dossier a déjà une série ou un texte %1.").arg(guillemets(nom));
    }
    if (std::find(livrees_.noms.begin(), livrees_.noms.end(), octets) != livrees_.noms.end()) {
        return QStringLiteral("%1 est le nom d'une série livrée avec le jeu.").arg(guillemets(nom));
    }
    return {};
}

texte_ouvert dossier_du_joueur::ouvrir(const QString& nom) const {
    texte_ouvert ouvert;
    const std::string octets = en_octets(nom);
    const std::string texte = nom_du_texte(octets);
    ouvert.livree = est_livree(nom);
    if (!ouvert.livree && dossier_.etat(texte)) {
        const dossier::dossier_ouvert::fichier_lu lu = dossier_.lire(texte);
        if (!lu.lu.echec.empty()) {
            ouvert.echec =
                QStringLiteral("Impossible de lire %1 : %2.").arg(guillemets(en_texte(texte)), en_texte(lu.lu.echec));
            return ouvert;
        }
        ouvert.octets = lu.lu.octets;
        const listes::texte_decode decode = listes::decoder_texte(lu.lu.octets);
        ouvert.converti = decode.windows_1252;
        if (decode.windows_1252) {
            ouvert.remarque = en_texte(listes::note_windows_1252(texte)) + u'.';
        }
        ouvert.texte = QString::fromStdU16String(decode.texte);
        // The editor shows the words; the mark is no word, and the tool drops it the same.
        if (ouvert.texte.startsWith(QChar(0xFEFF))) {
            ouvert.texte.remove(0, 1);
        }
        ouvert.texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return ouvert;
    }
    const listes::mots_lus mots = listes::lire_mots(par_le_descripteur(octets));
    if (!mots.texte) {
        ouvert.echec =
            QStringLiteral("Impossible de lire %1 : %2.").arg(guillemets(nom), en_texte(listes::raison(mots.refus)));
        return ouvert;
    }
    if (!mots.pas_une_serie.empty()) {
        ouvert.echec = QStringLiteral("%1 : %2.").arg(guillemets(nom), en_texte(mots.pas_une_serie));
        return ouvert;
    }
    ouvert.texte = en_texte(*mots.texte);
    if (!ouvert.livree) {
        ouvert.remarque = QStringLiteral("Cette série n'avait pas de texte : ses mots sont relus de la série.");
    }
    return ouvert;
}

operation dossier_du_joueur::enregistrer(const QString& nom, const QString& texte, const std::string& contenu,
                                         const std::optional<std::string>& attendu, bool nouvelle,
                                         bool malgre_changement) const {
    const dossier::verrouillage verrou = dossier::verrouiller(dossier_);
    if (!verrou.tenu) {
        return occupe(verrou, QStringLiteral("enregistré"));
    }
    const std::string nom_serie = en_octets(nom);
    const std::string nom_texte = nom_du_texte(nom_serie);
    if (est_livree(nom)) {
        return {issue::echec, QStringLiteral("%1 est une série livrée avec le jeu : elle ne peut pas être remplacée. "
                                             "« Copier » en fait une série à vous.")
                                  .arg(guillemets(nom))};
    }
    if (nouvelle && (dossier_.etat(nom_serie) || dossier_.etat(nom_texte))) {
        return {
            issue::echec,
            QStringLiteral("Le dossier a déjà une série ou un texte %1 : rien n'est enregistré.").arg(guillemets(nom))};
    }
    if (!malgre_changement) {
        std::optional<std::string> sur_disque;
        if (dossier_.etat(nom_texte)) {
            sur_disque = dossier_.lire(nom_texte).lu.octets;
        }
        if (sur_disque != attendu) {
            return {issue::texte_change, {}};
        }
    }
    const dossier::si_existante existante =
        nouvelle ? dossier::si_existante::refuser : dossier::si_existante::remplacer;
    QByteArray octets = texte.toUtf8();
    if (!octets.isEmpty() && !octets.endsWith('\n')) {
        octets.append('\n');
    }
    if (const dossier::ecriture ecrite = dossier::ecrire_liste(dossier_, nom_texte, octets.toStdString(), existante);
        ecrite.echec) {
        return {issue::echec, QStringLiteral("Impossible d'écrire %1 : %2. Rien n'est changé dans le dossier ; vos "
                                             "mots restent ici.")
                                  .arg(guillemets(en_texte(nom_texte)), en_texte(*ecrite.echec))};
    }
    if (const dossier::ecriture ecrite = dossier::ecrire_liste(dossier_, nom_serie, contenu, existante); ecrite.echec) {
        return {issue::echec,
                QStringLiteral("Le texte %1 est enregistré, mais la série %2 n'a pas pu être écrite : %3. "
                               "Le jeu propose encore l'ancienne.")
                    .arg(guillemets(en_texte(nom_texte)), guillemets(nom), en_texte(*ecrite.echec))};
    }
    // The text is fixed: the tool's note of its problems goes, as with any other route.
    const std::string problemes = dossier::nom_des_problemes(nom_serie);
    if (dossier::problemes_de_l_outil(dossier_, problemes)) {
        dossier_.retirer(problemes);
    }
    return {};
}

operation dossier_du_joueur::supprimer(const QString& nom) const {
    const dossier::verrouillage verrou = dossier::verrouiller(dossier_);
    if (!verrou.tenu) {
        return occupe(verrou, QStringLiteral("supprimé"));
    }
    if (est_livree(nom)) {
        return {
            issue::echec,
            QStringLiteral("%1 est une série livrée avec le jeu : « Masquer » la retire du jeu.").arg(guillemets(nom))};
    }
    std::vector<std::pair<QString, QString>> jetes;
    const auto echec = [&](const QString& pourquoi) {
        // Both or neither: what went first comes back.
        for (const auto& [origine, dans_la_corbeille] : jetes) {
            QFile::rename(dans_la_corbeille, origine);
        }
        return operation{issue::echec, QStringLiteral("Impossible de mettre %1 à la corbeille : %2. Rien n'est "
                                                      "supprimé.")
                                           .arg(guillemets(nom), pourquoi)};
    };
    const std::string octets = en_octets(nom);
    for (const std::string& present : {octets, nom_du_texte(octets)}) {
        if (!dossier_.etat(present)) {
            continue;
        }
        // The trash takes paths: the folder must still be the one opened.
        const std::optional<std::string> chemin = chemin_verifie(present);
        if (!chemin) {
            return echec(QStringLiteral("le dossier des séries a été déplacé ou remplacé"));
        }
        QFile fichier(QString::fromStdString(*chemin));
        if (!fichier.moveToTrash()) {
            return echec(fichier.errorString());
        }
        // Where the home's trash cannot be made, Qt 6.4 may put the file in a "files" folder of the
        // current directory and call it done: a file there is lost to the player, so it comes back.
        const fs::path dans_la_corbeille = fichier.fileName().toStdString();
        const std::string corbeille = dans_la_corbeille.parent_path().parent_path().filename().string();
        jetes.emplace_back(QString::fromStdString(*chemin), fichier.fileName());
        if (dans_la_corbeille.parent_path().filename() != "files" ||
            (corbeille != "Trash" && !corbeille.starts_with(".Trash"))) {
            return echec(QStringLiteral("la corbeille du bureau est introuvable"));
        }
    }
    return {issue::faite, QStringLiteral("%1 est dans la corbeille.").arg(guillemets(nom))};
}

operation dossier_du_joueur::renommer(const QString& ancien, const QString& nouveau) const {
    const dossier::verrouillage verrou = dossier::verrouiller(dossier_);
    if (!verrou.tenu) {
        return occupe(verrou, QStringLiteral("renommé"));
    }
    if (const QString refus = nom_refuse(nouveau); !refus.isEmpty()) {
        return {issue::echec, refus};
    }
    const std::string de = en_octets(ancien);
    const std::string vers = en_octets(nouveau);
    int erreur = 0;
    const bool avec_serie = dossier_.etat(de).has_value();
    if (avec_serie && !dossier_.renommer_sans_remplacer(de, vers)) {
        erreur = errno;
    }
    if (erreur == 0 && dossier_.etat(nom_du_texte(de)) &&
        !dossier_.renommer_sans_remplacer(nom_du_texte(de), nom_du_texte(vers))) {
        erreur = errno;
        if (avec_serie) {
            // Both or neither.
            dossier_.renommer_sans_remplacer(vers, de);
        }
    }
    if (erreur != 0) {
        return {issue::echec, QStringLiteral("Impossible de renommer %1 : %2. Rien n'est changé.")
                                  .arg(guillemets(ancien), en_texte(systeme::raison(erreur)))};
    }
    return {};
}

operation dossier_du_joueur::corriger_nom(const serie_du_dossier& serie) const {
    const dossier::verrouillage verrou = dossier::verrouiller(dossier_);
    if (!verrou.tenu) {
        return occupe(verrou, QStringLiteral("renommé"));
    }
    if (!dossier_.renommer_sans_remplacer(en_octets(serie.nom), en_octets(serie.nom_corrige))) {
        const int erreur = errno;
        return {issue::echec,
                QStringLiteral("Impossible de renommer %1 en %2 : %3.")
                    .arg(guillemets(serie.nom), guillemets(serie.nom_corrige), en_texte(systeme::raison(erreur)))};
    }
    return {issue::faite,
            QStringLiteral("%1 s'appelle maintenant %2.").arg(guillemets(serie.nom), guillemets(serie.nom_corrige))};
}

operation dossier_du_joueur::masquer(const QString& nom) const {
    return changer_livree(nom, dossier::cacher_serie_livree);
}

operation dossier_du_joueur::remettre(const QString& nom) const {
    return changer_livree(nom, dossier::remettre_serie_livree);
}

operation dossier_du_joueur::changer_livree(const QString& nom, changement changer) const {
    const dossier::verrouillage verrou = dossier::verrouiller(dossier_);
    if (!verrou.tenu) {
        return occupe(verrou, QStringLiteral("changé"));
    }
    dossier::registre registre = dossier::registre::charger(dossier_);
    const dossier::changement_livree fait = changer(dossier_, registre, livrees_, en_octets(nom));
    if (fait.fait && !registre.enregistrer(dossier_)) {
        return {issue::echec, QStringLiteral("%1, mais le dossier ne peut pas le retenir : le prochain démarrage du "
                                             "jeu pourrait la remettre.")
                                  .arg(en_texte(fait.message))};
    }
    QString message = en_texte(fait.message);
    message[0] = message[0].toUpper();
    return {fait.fait ? issue::faite : issue::echec, message + u'.'};
}

}  // namespace tagrol::editeur
