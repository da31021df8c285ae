// The player's series folder as the editor sees and changes it, through the list tool's library.
#include "dossier.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QStringList>
#include <cerrno>
#include <filesystem>

#include "affichage.h"
#include "disque.h"
#include "dossier_series.h"
#include "ecriture.h"
#include "fabrication.h"
#include "fichier_liste.h"
#include "lecture.h"
#include "mise_a_jour.h"
#include "ordre_series.h"
#include "raccord_dossier.h"
#include "texte.h"

namespace tagrol::editeur {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view fin_texte = ".txt";
// The longest file name Linux takes, ".txt" included.
constexpr qsizetype nom_le_plus_long = 255 - 4;

QString en_texte(std::string_view octets) {
    return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
}
std::string en_octets(const QString& texte) { return texte.toUtf8().toStdString(); }
QString guillemets(const QString& nom) { return QString::fromStdString(outil::nom_entre_guillemets(en_octets(nom))); }

// A text file's bytes, never through a link; none when there is no such file.
struct lecture_texte {
    // No value in two cases, told apart by echec: empty when there is no such file, filled when
    // the file is there but could not be read. An empty file gives an empty string, which is not
    // the same as none.
    std::optional<std::string> octets;
    std::string echec;
};
lecture_texte lire_texte_sans_lien(const std::string& chemin) {
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, reported below in its own words.
    // O_NONBLOCK keeps the opening of a named pipe from waiting for a writer.
    descripteur fichier(::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fichier.ouvert()) {
        if (errno == ENOENT) {
            return {};
        }
        return {std::nullopt, errno == ELOOP ? "c'est un lien symbolique, qui n'est pas suivi" : outil::raison(errno)};
    }
    struct stat etat {};
    // The check is made on the open descriptor and not on the path, so the file found to be
    // regular is the very one read below.
    if (::fstat(fichier.numero(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        return {std::nullopt, "ce n'est pas un fichier ordinaire"};
    }
    outil::texte_lu lu = outil::lire_texte(fichier.numero());
    if (!lu.echec.empty()) {
        return {std::nullopt, lu.echec};
    }
    return {std::move(lu.octets), {}};
}

// True only for a link whose target is the one the launcher gives to this name. An ordinary file,
// or a link of the player's to somewhere else, is not a delivered series.
bool est_lien_du_lanceur(const std::string& chemin, std::string_view nom) {
    const std::optional<std::string> cible = outil::cible_du_lien(chemin);
    return cible && outil::lien_du_lanceur(*cible, nom);
}

// Gives an empty string when the file cannot be opened, and reads no more than the limit for a
// text. It serves to compare a series file with what its text would make.
std::string octets_du_fichier(const std::string& chemin) {
    QFile fichier(QString::fromStdString(chemin));
    if (!fichier.open(QIODevice::ReadOnly)) {
        return {};
    }
    return fichier.read(outil::taille_texte_maximale).toStdString();
}

// What the folder holds under one name: its series file, its text, or a file to rename.
struct trouve {
    serie_du_dossier serie;
    // Either path stays empty when the folder has no such file, and inventaire uses that to choose
    // which examinations to run.
    std::string chemin_serie;
    std::string chemin_texte;
};

// Must run before examiner_texte, which relies on the a_une_serie, etat and nombre_mots set here.
void examiner_serie(trouve& t) {
    const std::string nom = en_octets(t.serie.nom);
    t.serie.a_une_serie = true;
    if (est_lien_du_lanceur(t.chemin_serie, nom)) {
        t.serie.etat = etat_serie::livree;
    }
    if (const std::optional<fichier_liste> liste =
            fichier_liste::ouvrir(depuis_utf8(t.chemin_serie), si_absente::refuser)) {
        t.serie.nombre_mots = liste->nombre_utilisable();
    }
    // Comes last because it overrides the rest: a file that does not hold a series loses the
    // delivered state and the word count it may have received above.
    if (!outil::lire_mots(t.chemin_serie).pas_une_serie.empty()) {
        t.serie.etat = etat_serie::pas_une_serie;
        t.serie.nombre_mots = 0;
    }
}

// Decides the state of a name that has a text, replacing the one set by examiner_serie. The text
// is made into a series in memory and the bytes are compared with the file's; nothing is written.
void examiner_texte(trouve& t) {
    t.serie.a_un_texte = true;
    const lecture_texte lu = lire_texte_sans_lien(t.chemin_texte);
    // Accents are converted as in analyser, which makes the bytes that the editor saves. With
    // another setting here, a series just saved could look out of date. The 0 keeps no problem's
    // details: only their number is needed.
    const outil::fabrication faite =
        outil::fabriquer(lu.octets ? decoder_texte(*lu.octets).utf8 : std::string(), true, 0);
    // A text that cannot be read counts as one problem, whatever the empty string used in its
    // place gives.
    t.serie.nombre_problemes = lu.octets ? faite.nombre_problemes : 1;
    // With a series file present, the count stays that of the words in play and not of the words
    // in the text.
    if (!t.serie.a_une_serie) {
        t.serie.nombre_mots = faite.nombre_mots;
    }
    if (t.serie.nombre_problemes > 0) {
        t.serie.etat = etat_serie::problemes;
    } else if (!t.serie.a_une_serie || t.serie.etat == etat_serie::pas_une_serie ||
               octets_du_fichier(t.chemin_serie) != faite.contenu) {
        t.serie.etat = etat_serie::texte_a_faire;
    } else {
        t.serie.etat = etat_serie::jouable;
    }
}

// Moves a file to the trash; gives where it went, or why it could not.
struct mise_a_la_corbeille {
    // The place in the trash is kept so that supprimer can move the file back. Just one of the two
    // fields is filled.
    QString dans_la_corbeille;
    QString echec;
};
mise_a_la_corbeille jeter(const std::string& chemin) {
    QFile fichier(QString::fromStdString(chemin));
    if (!fichier.moveToTrash()) {
        return {{}, fichier.errorString()};
    }
    // Where the home's trash cannot be made, Qt 6.4 may put the file in a "files" folder of the
    // current directory and call it done: a file there is lost to the player, so it comes back.
    const fs::path dans_la_corbeille = fichier.fileName().toStdString();
    // The file should lie in a "files" folder inside a trash folder: ".../Trash/files/animaux"
    // gives "Trash", and ".../.Trash-1000/files/animaux" on another disk gives ".Trash-1000". Any
    // other place is treated as a failure. moveToTrash has made fileName() the new path, which is
    // why it is the source of the rename back.
    const std::string corbeille = dans_la_corbeille.parent_path().parent_path().filename().string();
    if (dans_la_corbeille.parent_path().filename() != "files" ||
        (corbeille != "Trash" && !corbeille.starts_with(".Trash"))) {
        QFile::rename(fichier.fileName(), QString::fromStdString(chemin));
        return {{}, QStringLiteral("la corbeille du bureau est introuvable")};
    }
    return {fichier.fileName(), {}};
}

// lstat looks at the entry itself, so a link whose target is gone still counts as existing and its
// name as taken.
bool existe(const std::string& chemin) {
    struct stat etat {};
    return ::lstat(chemin.c_str(), &etat) == 0;
}

// The kernel tests for the target and renames in one step: an existing file is left alone and the
// call fails, with no gap between a check and the rename. errno then holds the reason.
bool renommer_sans_remplacer(const std::string& de, const std::string& vers) {
    return ::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, vers.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

QString serie_du_dossier::etat_dit() const {
    switch (etat) {
        case etat_serie::jouable:
            return QStringLiteral("jouable");
        case etat_serie::problemes:
            // The same problems mean two things to the player: with a series file, the game goes
            // on offering the earlier version; without one, it has nothing to offer.
            return QString::fromStdString(outil::compter(nombre_problemes, "problème", "problèmes")) +
                   (a_une_serie ? QStringLiteral(" ; en jeu : l'ancienne") : QStringLiteral(" ; pas jouable"));
        case etat_serie::texte_a_faire:
            return QStringLiteral("à enregistrer");
        case etat_serie::livree:
            return QStringLiteral("livrée, en lecture seule");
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
                "vous, sous un autre nom.");
        case etat_serie::pas_une_serie:
            // The renaming is advised only when inventaire found a free name for it. Otherwise the
            // advice is to delete the file or rename it by hand.
            return nom_corrige.isEmpty()
                       ? QStringLiteral(
                             "Le jeu propose ce fichier, mais ce n'est pas une série : supprimez-le ou "
                             "renommez-le avec un point dans son nom.")
                       : QStringLiteral(
                             "Le jeu propose ce fichier, mais ce n'est pas une série. Si c'est un texte "
                             "de mots, « Corriger le nom » le renomme %1.")
                             .arg(guillemets(nom_corrige));
        case etat_serie::nom_a_corriger:
            return QStringLiteral("Le jeu ne prend pas ce fichier sous ce nom : « Corriger le nom » le renomme %1.")
                .arg(guillemets(nom_corrige));
    }
    return {};
}

// The way to get a dossier_series with its folder ready. Without one, echec holds a whole sentence
// to show the player.
std::optional<dossier_series> dossier_series::preparer(QString& echec) {
    const std::optional<std::string> chemin = outil::dossier_des_series();
    if (!chemin) {
        echec = QStringLiteral("Ni XDG_DATA_HOME ni HOME n'est un chemin absolu : pas de dossier des séries.");
        return std::nullopt;
    }
    if (const std::optional<std::string> pourquoi = preparer_dossier(*chemin)) {
        echec = QStringLiteral("Le dossier des séries est inutilisable : %1.").arg(en_texte(*pourquoi));
        return std::nullopt;
    }
    return dossier_series(*chemin);
}

// For display only: bytes that are not UTF-8 and control characters are changed on the way, so the
// result may not open the folder. File operations use chemin_.
QString dossier_series::chemin_affiche() const { return QString::fromStdU16String(nom_visible(depuis_utf8(chemin_))); }

std::string dossier_series::chemin_de(const QString& nom) const { return chemin_ + "/" + en_octets(nom); }
std::string dossier_series::chemin_du_texte(const QString& nom) const {
    return chemin_de(nom) + std::string(fin_texte);
}

// Two passes. The first walks the folder and gathers files under the series name they belong to,
// so "animaux" and "animaux.txt" share one entry in whatever order they come. The second goes
// through the sorted names and works out each state, which needs both files to be known.
std::vector<serie_du_dossier> dossier_series::inventaire() const {
    QHash<QString, trouve> trouves;
    std::error_code erreur;
    // With the error code given, a folder that cannot be opened yields no entries, and the
    // inventory is empty.
    for (const fs::directory_entry& entree : fs::directory_iterator(chemin_, erreur)) {
        const std::string nom = entree.path().filename().string();
        std::error_code sans_importance;
        // Does not follow links, unlike status() below: a series may be a link, as the delivered
        // ones are, but a text that is a link is passed over.
        const fs::file_status etat = entree.symlink_status(sans_importance);
        if (!outil::pourquoi_cache(nom)) {
            // The chooser offers regular files and links to them only.
            if (!fs::is_regular_file(entree.status(sans_importance))) {
                continue;
            }
            trouve& t = trouves[en_texte(nom)];
            t.serie.nom = en_texte(nom);
            t.chemin_serie = entree.path().string();
            continue;
        }
        if (!fs::is_regular_file(etat)) {
            continue;
        }
        // nom_refuse puts a typed name through this same function, so a name accepted there is
        // also recognised here once its text is saved.
        const outil::nom_serie serie = outil::nom_depuis_texte(nom);
        if (nom.ends_with(fin_texte) && serie.refus.empty()) {
            trouve& t = trouves[en_texte(serie.nom)];
            t.serie.nom = en_texte(serie.nom);
            t.chemin_texte = entree.path().string();
        } else if (const std::optional<std::string> voulu = nom_de_texte_voulu(nom)) {
            // Listed under its full file name, since it belongs to no series yet. The second pass
            // leaves such an entry's state alone.
            trouve& t = trouves[en_texte(nom)];
            t.serie.nom = en_texte(nom);
            t.serie.etat = etat_serie::nom_a_corriger;
            t.serie.nom_corrige = en_texte(*voulu);
        }
    }

    QStringList noms = trouves.keys();
    fenetre::trier_en_francais(noms);
    std::vector<serie_du_dossier> series;
    series.reserve(static_cast<std::size_t>(noms.size()));
    for (const QString& nom : noms) {
        trouve& t = trouves[nom];
        // The series is examined before the text, because the text's state depends on what was
        // found in the series file.
        if (t.serie.etat != etat_serie::nom_a_corriger) {
            if (!t.chemin_serie.empty()) {
                examiner_serie(t);
            }
            if (!t.chemin_texte.empty()) {
                // A file that is no series may be a list of words saved without its suffix, so
                // adding ".txt" is proposed, unless the inventory already has an entry under that
                // longer name.
                examiner_texte(t);
            } else if (t.serie.etat == etat_serie::pas_une_serie &&
                       !trouves.contains(nom + QString::fromUtf8(fin_texte.data(), fin_texte.size()))) {
                t.serie.nom_corrige = nom + QStringLiteral(".txt");
            }
        }
        series.push_back(std::move(t.serie));
    }
    return series;
}

// Gives the reason for a refusal, or an empty string for a name that can be used. The dialogs call
// it at each change of the text, and renommer calls it again under the lock.
QString dossier_series::nom_refuse(const QString& nom) const {
    if (nom.isEmpty()) {
        return QStringLiteral("Donnez un nom à la série.");
    }
    if (nom.contains(u'/')) {
        return QStringLiteral("Un nom de série ne peut pas contenir de « / ».");
    }
    // The tool judges names of text files, so the suffix is added for the question. The reason it
    // gives starts in lower case, and its first letter is raised to open the sentence.
    const outil::nom_serie serie = outil::nom_depuis_texte(en_octets(nom) + std::string(fin_texte));
    if (!serie.refus.empty()) {
        QString refus = en_texte(serie.refus);
        refus[0] = refus[0].toUpper();
        return refus + QStringLiteral(" : Changer de série ne la proposerait pas.");
    }
    // The limit is in bytes and not in characters: 255 less the 4 of ".txt" leaves 251. An "é"
    // takes two bytes in UTF-8, so 125 of them (250 bytes) pass and 126 (252 bytes) do not.
    if (nom.toUtf8().size() > nom_le_plus_long) {
        return QStringLiteral("Ce nom est trop long.");
    }
    // Both files are looked for, since a text without its series, or a series without its text,
    // holds the name as well.
    if (existe(chemin_de(nom)) || existe(chemin_du_texte(nom))) {
        return QStringLiteral("Le dossier a déjà une série ou un texte %1.").arg(guillemets(nom));
    }
    return {};
}

// Prefers the player's text and falls back on the words read from the series file, when there is
// no text or when the series is a delivered one. A filled echec means that there is nothing to
// edit.
texte_ouvert dossier_series::ouvrir(const QString& nom) const {
    texte_ouvert ouvert;
    const std::string chemin_serie = chemin_de(nom);
    ouvert.livree = est_lien_du_lanceur(chemin_serie, en_octets(nom));
    const lecture_texte lu = lire_texte_sans_lien(chemin_du_texte(nom));
    if (!lu.echec.empty()) {
        ouvert.echec = QStringLiteral("Impossible de lire %1 : %2.")
                           .arg(guillemets(nom + QStringLiteral(".txt")), en_texte(lu.echec));
        return ouvert;
    }
    if (lu.octets && !ouvert.livree) {
        texte_decode decode = decoder_texte(*lu.octets);
        // The raw bytes, before any decoding or change of line ends: enregistrer compares them
        // with the file to see whether another program changed it. They are set on this path only;
        // without a text they stay without a value, which enregistrer takes to mean that none was
        // there.
        ouvert.octets = lu.octets;
        ouvert.remarque = en_texte(decode.remarque);
        std::string_view utf8 = decode.utf8;
        // The editor shows the words; the mark is no word, and the tool drops it the same.
        if (utf8.starts_with("\xEF\xBB\xBF")) {
            utf8.remove_prefix(3);
        }
        ouvert.texte = en_texte(utf8);
        // Done on the editor's copy only. The file keeps its "\r\n" until the next save writes the
        // text anew.
        ouvert.texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return ouvert;
    }
    const outil::mots_lus mots = outil::lire_mots(chemin_serie);
    if (!mots.texte) {
        ouvert.echec =
            QStringLiteral("Impossible de lire %1 : %2.").arg(guillemets(nom), en_texte(outil::raison(mots.refus)));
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

// Every check comes before the first write, and all of it runs while verrou is held, so programs
// that take the same lock cannot slip in between. The caller gives contenu already made from
// texte; it is written as received.
operation dossier_series::enregistrer(const QString& nom, const QString& texte, const std::string& contenu,
                                      const std::optional<std::string>& attendu, bool nouvelle,
                                      bool malgre_changement) const {
    const std::optional<descripteur> verrou = prendre_verrou(chemin_);
    if (!verrou) {
        return {issue::echec, QStringLiteral("Le dossier des séries est occupé par un autre programme, ou ne peut pas "
                                             "être verrouillé : rien n'est enregistré. Réessayez dans un moment.")};
    }
    const std::string chemin_serie = chemin_de(nom);
    const std::string chemin_texte = chemin_du_texte(nom);
    if (est_lien_du_lanceur(chemin_serie, en_octets(nom))) {
        return {issue::echec, QStringLiteral("%1 est une série livrée avec le jeu : elle ne peut pas être remplacée. "
                                             "« Copier » en fait une série à vous.")
                                  .arg(guillemets(nom))};
    }
    // The name was free when it was chosen, but a series may have been saved under it while the
    // words were being typed.
    if (nouvelle && (existe(chemin_serie) || existe(chemin_texte))) {
        return {
            issue::echec,
            QStringLiteral("Le dossier a déjà une série ou un texte %1 : rien n'est enregistré.").arg(guillemets(nom))};
    }
    if (!malgre_changement) {
        // The optionals are compared whole. If there was no text at opening and one has appeared
        // since, that is a change too, even if the new file is empty. Nothing has been written
        // yet, so the caller can ask the player and call again.
        const lecture_texte sur_disque = lire_texte_sans_lien(chemin_texte);
        if (sur_disque.octets != attendu) {
            return {issue::texte_change, {}};
        }
    }
    // For a new series the write itself also refuses an existing file, in addition to the check
    // above.
    const outil::si_existante existante = nouvelle ? outil::si_existante::refuser : outil::si_existante::remplacer;
    const QString nom_texte = nom + QStringLiteral(".txt");
    QByteArray octets = texte.toUtf8();
    // Ends the last line: "chat" is written as "chat\n", while an empty text stays empty. The file
    // can therefore differ from the widget's text, and the caller reads it back after saving.
    if (!octets.isEmpty() && !octets.endsWith('\n')) {
        octets.append('\n');
    }
    // The text goes first because it holds the player's own words. If the series cannot be written
    // afterwards, the words are on disk and the inventory shows the name as still to be saved; the
    // other order could leave a series in play whose text was lost.
    if (const outil::ecriture ecrite = outil::ecrire_liste(chemin_texte, octets.toStdString(), existante);
        ecrite.echec) {
        return {issue::echec, QStringLiteral("Impossible d'écrire %1 : %2. Rien n'est changé dans le dossier ; vos "
                                             "mots restent ici.")
                                  .arg(guillemets(nom_texte), en_texte(*ecrite.echec))};
    }
    if (const outil::ecriture ecrite = outil::ecrire_liste(chemin_serie, contenu, existante); ecrite.echec) {
        return {issue::echec,
                QStringLiteral("Le texte %1 est enregistré, mais la série %2 n'a pas pu être écrite : %3. "
                               "Le jeu propose encore l'ancienne.")
                    .arg(guillemets(nom_texte), guillemets(nom), en_texte(*ecrite.echec))};
    }
    return {};
}

operation dossier_series::supprimer(const QString& nom) const {
    const std::optional<descripteur> verrou = prendre_verrou(chemin_);
    if (!verrou) {
        return {issue::echec, QStringLiteral("Le dossier des séries est occupé par un autre programme : rien n'est "
                                             "supprimé. Réessayez dans un moment.")};
    }
    const std::string chemin_serie = chemin_de(nom);
    // A delivered series is a link of the launcher's, and the trash is only for the player's own
    // files.
    if (est_lien_du_lanceur(chemin_serie, en_octets(nom))) {
        return {issue::echec,
                QStringLiteral("%1 est une série livrée avec le jeu : elle ne se supprime pas.").arg(guillemets(nom))};
    }
    // What has gone to the trash so far, with its original path and its place there, so that a
    // later failure can be undone.
    std::vector<std::pair<std::string, QString>> jetes;
    for (const std::string& chemin : {chemin_serie, chemin_du_texte(nom)}) {
        // Either file may be missing, as for a text that was not yet made into a series; the other
        // one still goes.
        if (!existe(chemin)) {
            continue;
        }
        const mise_a_la_corbeille faite = jeter(chemin);
        if (!faite.echec.isEmpty()) {
            // Both or neither: what went first comes back.
            for (const auto& [origine, dans_la_corbeille] : jetes) {
                QFile::rename(dans_la_corbeille, QString::fromStdString(origine));
            }
            return {issue::echec, QStringLiteral("Impossible de mettre %1 à la corbeille : %2. Rien n'est supprimé.")
                                      .arg(guillemets(nom), faite.echec)};
        }
        jetes.emplace_back(chemin, faite.dans_la_corbeille);
    }
    return {issue::faite, QStringLiteral("%1 est dans la corbeille.").arg(guillemets(nom))};
}

operation dossier_series::renommer(const QString& ancien, const QString& nouveau) const {
    const std::optional<descripteur> verrou = prendre_verrou(chemin_);
    if (!verrou) {
        return {issue::echec, QStringLiteral("Le dossier des séries est occupé par un autre programme : rien n'est "
                                             "renommé. Réessayez dans un moment.")};
    }
    // Checked again now that the lock is held: the answer given in the dialog may be out of date.
    if (const QString refus = nom_refuse(nouveau); !refus.isEmpty()) {
        return {issue::echec, refus};
    }
    // The renames already done, for undoing. If the series is renamed and its text cannot follow,
    // the series takes its old name back, so the two do not end up under different names.
    std::vector<std::pair<std::string, std::string>> faits;
    for (const auto& [de, vers] : {std::pair{chemin_de(ancien), chemin_de(nouveau)},
                                   std::pair{chemin_du_texte(ancien), chemin_du_texte(nouveau)}}) {
        if (!existe(de)) {
            continue;
        }
        if (!renommer_sans_remplacer(de, vers)) {
            // Saved at once, because the renames that undo the work may overwrite errno before the
            // message is made.
            const int erreur = errno;
            for (const auto& [avant, apres] : faits) {
                renommer_sans_remplacer(apres, avant);
            }
            return {issue::echec, QStringLiteral("Impossible de renommer %1 : %2. Rien n'est changé.")
                                      .arg(guillemets(ancien), en_texte(outil::raison(erreur)))};
        }
        faits.emplace_back(de, vers);
    }
    return {};
}

operation dossier_series::corriger_nom(const serie_du_dossier& serie) const {
    const std::optional<descripteur> verrou = prendre_verrou(chemin_);
    if (!verrou) {
        return {issue::echec, QStringLiteral("Le dossier des séries est occupé par un autre programme : rien n'est "
                                             "renommé. Réessayez dans un moment.")};
    }
    // A single file is renamed, under its full name on both sides: "animaux" becomes
    // "animaux.txt", for example. If that name was taken since the inventory, the rename fails and
    // the file found there is kept.
    if (!renommer_sans_remplacer(chemin_de(serie.nom), chemin_de(serie.nom_corrige))) {
        return {issue::echec,
                QStringLiteral("Impossible de renommer %1 en %2 : %3.")
                    .arg(guillemets(serie.nom), guillemets(serie.nom_corrige), en_texte(outil::raison(errno)))};
    }
    return {issue::faite,
            QStringLiteral("%1 s'appelle maintenant %2.").arg(guillemets(serie.nom), guillemets(serie.nom_corrige))};
}

}  // namespace tagrol::editeur
