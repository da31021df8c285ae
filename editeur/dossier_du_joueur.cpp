// The player's series folder as the editor shows it: the folder library's work, in the editor's French.
#include "dossier_du_joueur.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "affichage_liste.h"
#include "demarrage.h"
#include "encodage.h"
#include "noms_en_qt.h"
#include "ordre_series.h"
#include "series_partagees.h"
#include "texte.h"

namespace tagrol::editeur {

namespace {

using sorte = dossier::issue_d_edition::sorte;

// Translates between the folder library, which speaks UTF-8 bytes and outcome codes, and the
// editor, which wants QString and French sentences. An action converts its names to bytes, calls
// edition_ or the functions for common folders, then turns the outcome into an operation: an issue
// and a message. The inventory becomes serie_du_dossier values, whose etat_dit and conseil word
// the state for the list. An empty commun stands throughout for the player's own folder, a filled
// one for a common folder's path, opened anew by the call that needs it.
QString en_texte(std::string_view octets) {
    // Most of a series' texts are empty: none is made for them.
    return octets.empty() ? QString() : QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
}
std::string en_octets(const QString& texte) { return texte.toUtf8().toStdString(); }
using editeur::guillemets;
// For names still in bytes. The using above is needed because this overload would otherwise hide
// the QString one inside this unnamed namespace.
QString guillemets(std::string_view nom) { return QString::fromStdString(systeme::nom_entre_guillemets(nom)); }

// A clause of the layers below as a sentence of its own.
QString phrase(std::string_view proposition) {
    // Only the first letter changes and a full stop is added: "dossier illisible" gives "Dossier
    // illisible." An empty clause gives a lone full stop, so corbeille tests for an empty reason
    // before calling.
    QString dite = en_texte(proposition);
    if (!dite.isEmpty()) {
        dite[0] = dite[0].toUpper();
    }
    return dite + u'.';
}

// The lock's own reason, and that nothing was done.
operation occupe(const dossier::issue_d_edition& faite, const QString& quoi) {
    // The second argument is a past participle that completes the sentence: the reason "dossier
    // occupé" with "supprimé" gives "Dossier occupé : rien n'est supprimé. Réessayez dans un
    // moment."
    QString pourquoi = en_texte(faite.raison);
    if (!pourquoi.isEmpty()) {
        pourquoi[0] = pourquoi[0].toUpper();
    }
    return {issue::echec, QStringLiteral("%1 : rien n'est %2. Réessayez dans un moment.").arg(pourquoi, quoi)};
}

QString refus_dit(const dossier::refus_de_nom& refus, const QString& nom) {
    // nom_refuse hands this text on, and an empty one means there that the name is accepted: a new
    // kind of refusal needs its own words here.
    switch (refus.quoi) {
        case dossier::refus_de_nom::sorte::vide:
            return QStringLiteral("Donnez un nom à la série.");
        case dossier::refus_de_nom::sorte::barre:
            return QStringLiteral("Un nom de série ne peut pas contenir de « / ».");
        case dossier::refus_de_nom::sorte::defaut: {
            QString dit = en_texte(refus.raison);
            dit[0] = dit[0].toUpper();
            return dit + QStringLiteral(" : Changer de série ne la proposerait pas.");
        }
        case dossier::refus_de_nom::sorte::trop_long:
            return QStringLiteral("Ce nom est trop long.");
        case dossier::refus_de_nom::sorte::pris:
            return QStringLiteral("Le dossier a déjà une série ou un texte %1.").arg(guillemets(nom));
        case dossier::refus_de_nom::sorte::livree:
            return QStringLiteral("%1 est le nom d'une série livrée avec le jeu.").arg(guillemets(nom));
    }
    return {};
}

// A shipped series taken out or brought back: the folder library's own words, as a sentence.
operation changement_de_livree(const dossier::issue_d_edition& faite) {
    switch (faite.quoi) {
        case sorte::occupe:
            return occupe(faite, QStringLiteral("changé"));
        // Counted as a failure because the change may not last past the next start of the game.
        // The reason goes through en_texte and not phrase, whose full stop would cut the sentence
        // before its second half.
        case sorte::livree_non_retenue:
            return {issue::echec,
                    QStringLiteral("%1, mais le dossier ne peut pas le retenir : le prochain démarrage du "
                                   "jeu pourrait la remettre.")
                        .arg(en_texte(faite.raison))};
        default:
            // Success and the remaining failures both take their message from the library's
            // reason; only the issue tells them apart.
            return {faite.faite() ? issue::faite : issue::echec, phrase(faite.raison)};
    }
}

// Taken by value so that the paths can be moved out; the texts are converted to QString.
serie_du_dossier pour_l_editeur(dossier::serie_inventoriee serie) {
    serie_du_dossier vue;
    vue.nom = en_texte(serie.nom);
    vue.etat = serie.etat;
    vue.nombre_mots = serie.nombre_mots;
    vue.nombre_problemes = serie.nombre_problemes;
    vue.a_une_serie = serie.a_une_serie;
    vue.a_un_texte = serie.a_un_texte;
    vue.nom_corrige = en_texte(serie.nom_corrige);
    vue.conseil_de_l_outil = en_texte(serie.conseil_de_l_outil);
    vue.fichier = std::move(serie.fichier);
    // For a series of the player's own, commun stays empty, and that is what etat_dit and conseil
    // test first.
    if (serie.commune) {
        vue.commun = std::move(serie.commune->dossier);
        vue.commune_modifiable = serie.commune->modifiable;
        vue.jeu = serie.commune->jeu;
    }
    // Path of the common folder that has a series of the same name, when the player's own is
    // played in its place; empty otherwise.
    vue.commune_cachee = std::move(serie.commune_cachee);
    return vue;
}

// In the chooser's order.
std::vector<serie_du_dossier> dans_l_ordre(std::vector<dossier::serie_inventoriee> trouvees) {
    QStringList noms;
    // The sort sees names alone, so this map leads each sorted name back to its entry. The names
    // given must be distinct: a repeated one would keep a single index, and the same entry would
    // be moved from twice. That is why inventaire calls this function once per folder.
    QHash<QString, std::size_t> rangs;
    noms.reserve(static_cast<qsizetype>(trouvees.size()));
    for (std::size_t i = 0; i < trouvees.size(); ++i) {
        const QString nom = en_texte(trouvees[i].nom);
        noms.append(nom);
        rangs.insert(nom, i);
    }
    commun::trier_en_francais(noms);
    std::vector<serie_du_dossier> series;
    series.reserve(trouvees.size());
    for (const QString& nom : noms) {
        series.push_back(pour_l_editeur(std::move(trouvees[rangs.value(nom)])));
    }
    return series;
}

}  // namespace

QString serie_du_dossier::etat_du_fichier_dit() const {
    // No default, so that a compiler that checks enum switches can point out a state added without
    // words.
    switch (etat) {
        case etat_serie::jouable:
            return QStringLiteral("jouable");
        case etat_serie::problemes:
            // Three problems give "3 problèmes ; en jeu : l'ancienne" when an earlier series is
            // still there, and "3 problèmes ; pas jouable" when there is none.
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

QString serie_du_dossier::conseil_du_fichier() const {
    switch (etat) {
        case etat_serie::jouable:
            // Empty means nothing to advise; conseil relies on it to join its sentences without a
            // stray space.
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
            // Without a corrected name there is nothing for « Corriger le nom » to apply, so the
            // advice is to delete or rename by hand.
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
            // The one-click correction is mentioned only when the library has proposed a name.
            if (!nom_corrige.isEmpty()) {
                conseil += QStringLiteral(" « Corriger le nom » le fait d'un clic.");
            }
            return conseil;
        }
    }
    return {};
}

std::optional<dossier_du_joueur> dossier_du_joueur::preparer(QString& echec, const dossier::series_livrees& livrees) {
    dossier::dossier_en_edition::preparee faite = dossier::dossier_en_edition::preparer(livrees);
    // On failure echec receives the sentence and no object is made; on success echec is left
    // untouched, so the caller must test the optional and not the text.
    if (!faite.ouverte) {
        // The folder library's sentence, said once.
        echec = phrase(faite.echec);
        return std::nullopt;
    }
    return dossier_du_joueur(std::move(*faite.ouverte));
}

std::optional<dossier_du_joueur> dossier_du_joueur::preparer(QString& echec) {
    // Same preparation, with the shipped series taken from the installation that
    // installation_voisine finds.
    return preparer(echec, lanceur::installation_voisine().livrees);
}

QString dossier_du_joueur::chemin_affiche() const {
    // For display only: the result has gone through nom_visible, so file operations must use
    // chemin() itself.
    return QString::fromStdU16String(texte::nom_visible(texte::depuis_utf8(chemin())));
}

std::vector<serie_du_dossier> dossier_du_joueur::inventaire() const {
    std::vector<dossier::serie_inventoriee> trouvees = edition_.inventaire();
    // Reads trouvees as well, so it must run before the next statement moves that vector away.
    std::vector<dossier::serie_inventoriee> communes = dossier::inventorier_communes(
        edition_.dossier(), dossier::ouvrir_dossiers_communs(dossier::chemins_communs()), trouvees);
    std::vector<serie_du_dossier> series = dans_l_ordre(std::move(trouvees));
    // Each common folder's apart, in the order the start takes them.
    for (auto debut = communes.begin(); debut != communes.end();) {
        const auto fin = std::find_if(debut, communes.end(), [&](const dossier::serie_inventoriee& s) {
            return s.commune->dossier != debut->commune->dossier;
        });
        // Sorted folder by folder, since two common folders may hold series of the same name and
        // dans_l_ordre needs distinct names. By now fin is known, so the entries can be moved
        // from.
        std::vector<serie_du_dossier> de_ce_dossier = dans_l_ordre(
            std::vector<dossier::serie_inventoriee>(std::make_move_iterator(debut), std::make_move_iterator(fin)));
        series.insert(series.end(), std::make_move_iterator(de_ce_dossier.begin()),
                      std::make_move_iterator(de_ce_dossier.end()));
        debut = fin;
    }
    return series;
}

QString dossier_du_joueur::nom_refuse(const QString& nom) const {
    const std::optional<dossier::refus_de_nom> refus = edition_.nom_refuse(en_octets(nom));
    // An empty string means the name is accepted, the convention verification_nom expects.
    return refus ? refus_dit(*refus, nom) : QString();
}

texte_ouvert dossier_du_joueur::ouvrir(const QString& nom, const std::string& commun) const {
    // Holds the common folder for the length of the call; when commun is empty it stays unset and
    // edition_ is used instead.
    std::optional<dossier::dossier_en_edition> commune;
    if (!commun.empty()) {
        // Opened with false, where enregistrer passes true: here the folder is only read.
        dossier::dossier_en_edition::preparee ouverte = dossier::dossier_en_edition::commun(commun, false);
        if (!ouverte.ouverte) {
            return {{}, std::nullopt, {}, false, false, phrase(ouverte.echec)};
        }
        commune = std::move(ouverte.ouverte);
    }
    dossier::serie_ouverte lue = (commune ? *commune : edition_).ouvrir(en_octets(nom));
    texte_ouvert ouvert;
    ouvert.livree = lue.livree;
    // The first two kinds are failures and return at once with a message and no text; the other
    // two break out to the shared conversion of the text below.
    switch (lue.quoi) {
        case dossier::serie_ouverte::sorte::illisible:
            ouvert.echec =
                QStringLiteral("Impossible de lire %1 : %2.").arg(guillemets(lue.fichier), en_texte(lue.raison));
            return ouvert;
        case dossier::serie_ouverte::sorte::pas_une_serie:
            ouvert.echec = QStringLiteral("%1 : %2.").arg(guillemets(lue.fichier), en_texte(lue.raison));
            return ouvert;
        case dossier::serie_ouverte::sorte::texte:
            // The bytes are kept beside the decoded text in this case alone; words read back from
            // a series leave octets as it was built.
            ouvert.octets = std::move(lue.octets);
            ouvert.converti = lue.windows_1252;
            if (lue.windows_1252) {
                ouvert.remarque = en_texte(listes::note_windows_1252(lue.fichier)) + u'.';
            }
            break;
        case dossier::serie_ouverte::sorte::mots_relus:
            // A shipped series' words are read back in the same way, but without this remark.
            if (!lue.livree) {
                ouvert.remarque = QStringLiteral("Cette série n'avait pas de texte : ses mots sont relus de la série.");
            }
            break;
    }
    ouvert.texte = QString::fromStdU16String(lue.texte);
    return ouvert;
}

operation dossier_du_joueur::enregistrer(const QString& nom, const QString& texte, const std::string& contenu,
                                         const std::optional<std::string>& attendu, bool nouvelle,
                                         bool malgre_changement, const std::string& commun) const {
    std::optional<dossier::dossier_en_edition> commune;
    if (!commun.empty()) {
        // Walked again from the root: one no longer of the folder's group writes nothing.
        dossier::dossier_en_edition::preparee ouverte = dossier::dossier_en_edition::commun(commun, true);
        if (!ouverte.ouverte) {
            return {issue::echec, phrase(ouverte.echec) + QStringLiteral(" Rien n'est enregistré.")};
        }
        commune = std::move(ouverte.ouverte);
    }
    // The checks, the lock and the writing belong to the library; what follows only words its
    // outcome. attendu, nouvelle and malgre_changement are passed on as they came.
    const dossier::issue_d_edition faite =
        (commune ? *commune : edition_)
            .enregistrer(en_octets(nom), en_octets(texte), contenu, attendu, nouvelle, malgre_changement);
    switch (faite.quoi) {
        case sorte::faite: {
            // A default operation stands for success without a message, as in renommer.
            // autre_version is handed back here too, not only when the text has changed on disk.
            operation enregistree;
            enregistree.autre_version = faite.autre_version;
            return enregistree;
        }
        case sorte::occupe:
            return occupe(faite, QStringLiteral("enregistré"));
        case sorte::livree:
            return {issue::echec,
                    QStringLiteral("%1 est une série livrée avec le jeu : elle ne peut pas être remplacée. "
                                   "« Copier » en fait une série à vous.")
                        .arg(guillemets(nom))};
        case sorte::nom_pris:
            return {issue::echec, QStringLiteral("Le dossier a déjà une série ou un texte %1 : rien n'est enregistré.")
                                      .arg(guillemets(nom))};
        // Has its own issue instead of echec, and no message: the caller gets what is on disk in
        // sur_disque and autre_version, and decides what to do.
        case sorte::texte_change: {
            operation changee{issue::texte_change, {}};
            changee.sur_disque = faite.sur_disque;
            changee.autre_version = faite.autre_version;
            return changee;
        }
        // Differs from the next case in what is left behind: here the folder is unchanged, while
        // there the new text is saved beside the old series. The two messages must stay distinct,
        // since the player's next step depends on it.
        case sorte::texte_non_ecrit:
            return {issue::echec, QStringLiteral("Impossible d'écrire %1 : %2. Rien n'est changé dans le dossier ; vos "
                                                 "mots restent ici.")
                                      .arg(guillemets(faite.nom_du_texte), en_texte(faite.raison))};
        case sorte::serie_non_ecrite:
            return {issue::echec,
                    QStringLiteral("Le texte %1 est enregistré, mais la série %2 n'a pas pu être écrite : %3. "
                                   "Le jeu propose encore l'ancienne.")
                        .arg(guillemets(faite.nom_du_texte), guillemets(nom), en_texte(faite.raison))};
        default:
            return {issue::echec, {}};
    }
}

operation dossier_du_joueur::supprimer(const QString& nom) const {
    // Not const, unlike most outcomes here, so that jetes can be moved out below.
    dossier::issue_d_edition faite = edition_.supprimer(en_octets(nom));
    switch (faite.quoi) {
        case sorte::faite: {
            operation jetee{issue::faite, QStringLiteral("%1 est dans la corbeille.").arg(guillemets(nom))};
            // What remettre_de_la_corbeille takes to undo this deletion: without it the caller
            // would have to find the series again through corbeille.
            jetee.jetes = std::move(faite.jetes);
            return jetee;
        }
        case sorte::occupe:
            return occupe(faite, QStringLiteral("supprimé"));
        case sorte::livree:
            return {issue::echec, QStringLiteral("%1 est une série livrée avec le jeu : « Masquer » la retire du jeu.")
                                      .arg(guillemets(nom))};
        default:
            return {issue::echec, QStringLiteral("Impossible de mettre %1 à la corbeille : %2. Rien n'est supprimé.")
                                      .arg(guillemets(nom), en_texte(faite.raison))};
    }
}

operation dossier_du_joueur::remettre_de_la_corbeille(const QString& nom,
                                                      const std::vector<dossier::element_jete>& jetes) const {
    // What comes back is decided by jetes alone; nom only serves the messages.
    const dossier::issue_d_edition faite = edition_.remettre_de_la_corbeille(jetes);
    switch (faite.quoi) {
        case sorte::faite:
            return {issue::faite, QStringLiteral("%1 est de retour dans le dossier des séries.").arg(guillemets(nom))};
        case sorte::occupe:
            return occupe(faite, QStringLiteral("remis"));
        default:
            return {issue::echec,
                    QStringLiteral("Impossible de remettre %1 : %2. Rien n'est remis ; renommez d'abord ce qui "
                                   "porte son nom.")
                        .arg(guillemets(nom), en_texte(faite.raison))};
    }
}

std::vector<serie_a_la_corbeille> dossier_du_joueur::corbeille(QString& echec) const {
    dossier::contenu_de_la_corbeille contenu = edition_.corbeille();
    // Set in both cases, so an earlier failure is cleared. The list is still built after a
    // failure, from whatever series the library returned with it.
    echec = contenu.echec.empty() ? QString() : phrase(contenu.echec);
    std::vector<serie_a_la_corbeille> series;
    // The library's order is kept: the rank given by choisir_dans_la_corbeille is an index into
    // this vector, so sorting or filtering must happen before the list is shown.
    for (dossier::serie_jetee& s : contenu.series) {
        const QDateTime quand = QDateTime::fromString(en_texte(s.date), Qt::ISODate);
        series.push_back({en_texte(s.nom),
                          quand.isValid()
                              ? QLocale(QLocale::French).toString(quand, QStringLiteral("dddd d MMMM yyyy 'à' HH:mm"))
                              : en_texte(s.date),
                          std::move(s.elements)});
    }
    return series;
}

operation dossier_du_joueur::renommer(const QString& ancien, const QString& nouveau) const {
    const dossier::issue_d_edition faite = edition_.renommer(en_octets(ancien), en_octets(nouveau));
    switch (faite.quoi) {
        case sorte::faite:
            return {};
        case sorte::occupe:
            return occupe(faite, QStringLiteral("renommé"));
        // The refusal is worded as in nom_refuse and quotes the new name; the failure below quotes
        // the old one, which the series still bears.
        case sorte::nom_refuse:
            return {issue::echec, refus_dit(*faite.refus, nouveau)};
        default:
            return {issue::echec, QStringLiteral("Impossible de renommer %1 : %2. Rien n'est changé.")
                                      .arg(guillemets(ancien), en_texte(systeme::raison(faite.erreur)))};
    }
}

operation dossier_du_joueur::corriger_nom(const serie_du_dossier& serie) const {
    // The file is designated by fichier, which pour_l_editeur moved over unconverted, and not by
    // nom, which was decoded for display.
    const dossier::issue_d_edition faite = edition_.corriger_nom(serie.fichier, en_octets(serie.nom_corrige));
    switch (faite.quoi) {
        case sorte::faite:
            return {issue::faite, QStringLiteral("%1 s'appelle maintenant %2.")
                                      .arg(guillemets(serie.nom), guillemets(serie.nom_corrige))};
        case sorte::occupe:
            return occupe(faite, QStringLiteral("renommé"));
        default:
            return {issue::echec, QStringLiteral("Impossible de renommer %1 en %2 : %3.")
                                      .arg(guillemets(serie.nom), guillemets(serie.nom_corrige),
                                           en_texte(systeme::raison(faite.erreur)))};
    }
}

operation dossier_du_joueur::masquer(const QString& nom) const {
    return changement_de_livree(edition_.masquer(en_octets(nom)));
}

operation dossier_du_joueur::remettre(const QString& nom) const {
    return changement_de_livree(edition_.remettre(en_octets(nom)));
}

// The common series: what the list says of them, and sharing.

namespace {

// For messages and labels only; the path itself stays in bytes wherever a folder is opened.
QString affiche(const std::string& chemin) {
    return QString::fromStdU16String(texte::nom_visible(texte::depuis_utf8(chemin)));
}

// What sharing did, as a sentence; the lock's words when another program held it.
operation partage_dit(const dossier::partage& fait, const QString& quoi, const QString& reussi) {
    using sorte_partage = dossier::partage::sorte;
    switch (fait.quoi) {
        case sorte_partage::fait:
            return {issue::faite, reussi};
        case sorte_partage::occupe: {
            // Only the reason is copied into a made-up outcome, so that a held lock is worded by
            // occupe here as for the other actions.
            dossier::issue_d_edition verrou;
            verrou.quoi = sorte::occupe;
            verrou.raison = fait.raison;
            return occupe(verrou, quoi);
        }
        // Part of the work was done, so the sentence about nothing being changed, added in the
        // default case, must not follow.
        case sorte_partage::en_partie:
            return {issue::echec, phrase(fait.raison)};
        default:
            return {issue::echec, phrase(fait.raison) + QStringLiteral(" Rien n'est changé.")};
    }
}

}  // namespace

QString serie_du_dossier::etat_dit() const {
    using en_jeu = dossier::place_commune::en_jeu;
    if (commun.empty()) {
        const QString dit = etat_du_fichier_dit();
        // A player's own series keeps its file state, with a suffix when it hides a common one:
        // "jouable, jouée à la place de la commune".
        return commune_cachee.empty() ? dit : dit + QStringLiteral(", jouée à la place de la commune");
    }
    // Being hidden or replaced by the player's own series comes before the right to modify, so
    // either one decides the words. The last two cases go on to the tests below.
    switch (jeu) {
        case en_jeu::masquee:
            return QStringLiteral("commune, masquée");
        case en_jeu::la_sienne:
            return QStringLiteral("commune, le jeu joue la vôtre");
        case en_jeu::au_prochain_demarrage:
        case en_jeu::oui:
            break;
    }
    if (!commune_modifiable) {
        return QStringLiteral("commune, en lecture seule");
    }
    // What its text is matters to those who change it.
    return etat == etat_serie::jouable ? QStringLiteral("commune")
                                       : QStringLiteral("commune, ") + etat_du_fichier_dit();
}

QString serie_du_dossier::conseil() const {
    using en_jeu = dossier::place_commune::en_jeu;
    if (commun.empty()) {
        const QString conseil = conseil_du_fichier();
        if (commune_cachee.empty()) {
            return conseil;
        }
        const QString cachee = QStringLiteral(
                                   "Une série commune porte aussi ce nom, dans le dossier %1 : le jeu vous propose "
                                   "la vôtre, les autres comptes ont la commune.")
                                   .arg(guillemets(affiche(commune_cachee)));
        // Advice about the file comes first, then the note on the hidden common series; a playable
        // file has no advice, so the note stands alone.
        return conseil.isEmpty() ? cachee : conseil + u' ' + cachee;
    }
    QString dit =
        QStringLiteral("Série commune du dossier %1, pour tous les comptes.").arg(guillemets(affiche(commun)));
    // The first two cases return: advice on editing would not help with a series this player's
    // game does not propose. au_prochain_demarrage only adds a sentence, and the advice on rights
    // still follows.
    switch (jeu) {
        case en_jeu::masquee:
            return dit + QStringLiteral(" Vous l'avez retirée de votre jeu : « Remettre » la fait revenir.");
        case en_jeu::la_sienne:
            return dit + QStringLiteral(
                             " Vous avez une série à vous du même nom : c'est elle que le jeu vous propose. "
                             "Renommez la vôtre pour jouer aussi celle-ci.");
        case en_jeu::au_prochain_demarrage:
            dit += QStringLiteral(" Le jeu vous la proposera à son prochain démarrage.");
            break;
        case en_jeu::oui:
            break;
    }
    if (!commune_modifiable) {
        return dit + QStringLiteral(
                         " Seuls root et les membres de son groupe la modifient ; « Masquer » la retire de "
                         "votre jeu.");
    }
    dit += QStringLiteral(
        " Vous pouvez la modifier : ce que vous enregistrez, chaque compte l'a au prochain « Changer de "
        "série ». « Ne plus partager » la reprend dans votre dossier et la retire aux autres.");
    // Reached only for a common series the player can modify. Its text's problems are put before
    // the general description, as they call for action.
    const QString du_texte = conseil_du_fichier();
    return du_texte.isEmpty() ? dit : du_texte + u' ' + dit;
}

std::vector<dossier_commun_vu> dossier_du_joueur::dossiers_communs() const {
    std::vector<dossier_commun_vu> vus;
    for (const dossier::dossier_commun& c : dossier::ouvrir_dossiers_communs(dossier::chemins_communs())) {
        // Folders in another state are left out without a message.
        if (c.e == dossier::dossier_commun::etat::utilise) {
            vus.push_back(
                {c.chemin, affiche(c.chemin), c.modifiable, en_texte(dossier::qui_peut_ecrire(c.proprietes))});
        }
    }
    return vus;
}

operation dossier_du_joueur::partager(const QString& nom, const std::string& commun) const {
    // The common folder is opened again from its path at each call, so the result rests on its
    // state now and not on what dossiers_communs saw earlier.
    const dossier::partage fait =
        dossier::partager(edition_.dossier(), dossier::ouvrir_dossier_commun(commun), en_octets(nom));
    return partage_dit(fait, QStringLiteral("partagé"),
                       QStringLiteral("%1 est partagée avec tous les comptes : chacun la trouve au prochain "
                                      "démarrage du jeu.")
                           .arg(guillemets(nom)));
}

operation dossier_du_joueur::ne_plus_partager(const QString& nom, const std::string& commun) const {
    const dossier::partage fait =
        dossier::ne_plus_partager(edition_.dossier(), dossier::ouvrir_dossier_commun(commun), en_octets(nom));
    return partage_dit(fait, QStringLiteral("changé"),
                       QStringLiteral("%1 n'est plus partagée : elle est à vous seule, et les autres comptes ne "
                                      "l'ont plus à leur prochain démarrage du jeu.")
                           .arg(guillemets(nom)));
}

operation dossier_du_joueur::masquer_commune(const QString& nom) const {
    // Works by name over the common series found at this moment, with no folder to give, unlike
    // partager. The change is made from the player's own folder, edition_.dossier().
    const dossier::changement_livree fait =
        dossier::masquer_commune(edition_.dossier(), dossier::trouver_series_communes(), en_octets(nom));
    return {fait.fait ? issue::faite : issue::echec, phrase(fait.message)};
}

operation dossier_du_joueur::remettre_commune(const QString& nom) const {
    const dossier::changement_livree fait =
        dossier::remettre_commune(edition_.dossier(), dossier::trouver_series_communes(), en_octets(nom));
    // The outcome is a flag and a clause, so a held lock has no sentence of its own here: the
    // library's message is shown in either case.
    return {fait.fait ? issue::faite : issue::echec, phrase(fait.message)};
}

}  // namespace tagrol::editeur
