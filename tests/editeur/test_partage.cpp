// The editor and the common folders: a teacher shares a series, changes it for everyone and takes
// it back; a name both common and hers says which one the game plays; a pupil, another numeric
// user, plays what she shares and cannot change it. The common folder is root's, as the rule
// wants, so these run as root and are skipped otherwise.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "aides_editeur.h"
#include "dossiers_communs.h"
#include "fabrication.h"
#include "fichiers.h"
#include "lieu_de_root.h"

namespace tagrol::essais {
namespace {

constexpr gid_t profs = 4242;

// Clicks the box's button that reads so.
repondeur::action cliquer_sur(const QString& texte) {
    return [texte](QWidget& dialogue) {
        auto* boite = qobject_cast<QMessageBox*>(&dialogue);
        ASSERT_NE(boite, nullptr) << dialogue.metaObject()->className();
        for (QAbstractButton* bouton : boite->buttons()) {
            if (bouton->text() == texte) {
                bouton->click();
                return;
            }
        }
        ADD_FAILURE() << "pas de bouton " << texte.toStdString() << " : " << boite->text().toStdString();
        boite->reject();
    };
}

std::string contenu(const fs::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream octets;
    octets << fichier.rdbuf();
    return octets.str();
}

struct stat etat_de(const fs::path& chemin) {
    struct stat etat {};
    ::lstat(chemin.c_str(), &etat);
    return etat;
}

class Partage : public editeur_test {
protected:
    void SetUp() override {
        editeur_test::SetUp();
        if (::geteuid() != 0) {
            GTEST_SKIP() << "il faut root pour faire un dossier commun que root seul peut changer";
        }
        if (lieu.chemin().empty()) {
            GTEST_SKIP() << "ni " << TAGROL_ESSAIS_SURS << " ni /var/lib n'est un chemin que root seul peut changer";
        }
        avant_ = qgetenv("XDG_DATA_DIRS");
        a_avant_ = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", donnees().c_str());
        // As tagrol-liste commun creer makes it.
        for (const fs::path& p : {donnees(), commun().parent_path()}) {
            fs::create_directories(p);
            ::chmod(p.c_str(), 0755);
        }
        fs::create_directory(commun());
        ASSERT_EQ(::chown(commun().c_str(), 0, profs), 0);
        ASSERT_EQ(::chmod(commun().c_str(), 02775), 0);
    }
    void TearDown() override {
        editeur_test::TearDown();
        if (a_avant_) {
            qputenv("XDG_DATA_DIRS", avant_);
        } else {
            qunsetenv("XDG_DATA_DIRS");
        }
    }
    fs::path donnees() const { return lieu.chemin() / "donnees"; }
    fs::path commun() const { return dossier::commun_de(donnees().string()); }
    // A series in the common folder as a teacher's tool leaves it, 0664.
    void partagee(const std::string& nom, const std::string& texte) const {
        essais::ecrire(commun() / nom, listes::fabriquer(texte, true).contenu);
        essais::ecrire(commun() / (nom + ".txt"), texte);
        ::chmod((commun() / nom).c_str(), 0664);
        ::chmod((commun() / (nom + ".txt")).c_str(), 0664);
    }
    QString entete() const {
        return QStringLiteral("Séries communes de « %1 »||").arg(QString::fromStdString(donnees()));
    }
    // The entry of that name in the common folder, or hers: both may be listed.
    void choisir_la_commune(const QString& nom, bool commune = true) const {
        for (const QModelIndex& entree : entrees_de_la_liste(nom)) {
            if (entree.data(Qt::UserRole + 1).toByteArray().isEmpty() != commune) {
                cliquer_l_entree(entree);
                return;
            }
        }
        ADD_FAILURE() << "pas de série " << nom.toStdString() << (commune ? " commune" : " à soi");
    }
    void choisir_la_sienne(const QString& nom) const { choisir_la_commune(nom, false); }
    QString statut() const { return fenetre_->statusBar()->currentMessage(); }
    QString titre() const { return element<QLabel>(noms::titre).text(); }

    lieu_de_root lieu;

private:
    QByteArray avant_;
    bool a_avant_ = false;
};

TEST_F(Partage, UneEnseignantePartageChangePourTousPuisReprendSaSerie) {
    ecrire("semaine.txt", "chat\nchien\n");
    ouvrir();
    EXPECT_EQ(lignes_de_la_liste(), QStringList(QStringLiteral("semaine|2|jouable")));
    EXPECT_TRUE(action(noms::partager).isVisible());
    EXPECT_FALSE(action(noms::partager).isEnabled());
    choisir(QStringLiteral("semaine"));
    EXPECT_EQ(action(noms::partager).iconText(), QStringLiteral("Partager"));

    // Whatever her umask, the other teachers can change what she shares.
    const mode_t umask = ::umask(077);
    {
        repondeur r({cliquer_sur(QStringLiteral("&Partager"))});
        declencher(noms::partager);
        EXPECT_TRUE(r.tout_repondu());
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_EQ(r.messages[0],
                  QStringLiteral("Partager « semaine » avec tous les comptes ?\nLa série et son texte seront copiés "
                                 "dans le dossier commun « %1 » : chaque compte de l'ordinateur la trouvera au "
                                 "prochain démarrage du jeu, et root et le groupe « 4242 » pourront la modifier. Ce "
                                 "que vous y changerez ensuite, tous l'auront.")
                      .arg(QString::fromStdString(commun())));
    }
    EXPECT_EQ(statut(), QStringLiteral("« semaine » est partagée avec tous les comptes : chacun la trouve au "
                                       "prochain démarrage du jeu."));
    EXPECT_EQ(contenu(commun() / "semaine.txt"), "chat\nchien\n");
    EXPECT_EQ(contenu(commun() / "semaine"), listes::fabriquer("chat\nchien\n", true).contenu);
    for (const char* nom : {"semaine", "semaine.txt"}) {
        EXPECT_EQ(etat_de(commun() / nom).st_mode & 07777, 0664U) << nom;
        EXPECT_EQ(etat_de(commun() / nom).st_gid, profs) << nom;
    }
    EXPECT_EQ(fs::read_symlink(dossier_ / "semaine"), commun() / "semaine");
    EXPECT_FALSE(fs::exists(dossier_ / "semaine.txt"));
    EXPECT_EQ(lignes_de_la_liste(), QStringList({entete(), QStringLiteral("semaine|2|commune")}));
    // The heading reads across the row, in the list made again.
    EXPECT_TRUE(element<QTreeView>(noms::liste).isFirstColumnSpanned(0, {}));
    EXPECT_EQ(titre(), QStringLiteral("semaine (commune)"));
    EXPECT_FALSE(action(noms::renommer).isEnabled());
    EXPECT_FALSE(action(noms::supprimer).isEnabled());
    // The same button takes it back.
    EXPECT_EQ(action(noms::partager).iconText(), QStringLiteral("Ne plus partager"));

    // Changed with the same save as her own: in the common folder, still the group's.
    texte().moveCursor(QTextCursor::End);
    texte().insertPlainText(QStringLiteral("lapin\n"));
    EXPECT_EQ(titre(), QStringLiteral("semaine (commune, modifiée)"));
    declencher(noms::enregistrer);
    EXPECT_EQ(contenu(commun() / "semaine.txt"), "chat\nchien\nlapin\n");
    EXPECT_EQ(contenu(commun() / "semaine"), listes::fabriquer("chat\nchien\nlapin\n", true).contenu);
    EXPECT_EQ(etat_de(commun() / "semaine").st_mode & 07777, 0664U);
    EXPECT_TRUE(statut().startsWith(QStringLiteral("« semaine » enregistrée pour tous les comptes : 3 mots")))
        << statut().toStdString();
    ::umask(umask);

    {
        repondeur r({cliquer_sur(QStringLiteral("&Ne plus partager"))});
        declencher(noms::partager);
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_FALSE(fs::exists(commun() / "semaine"));
    EXPECT_FALSE(fs::exists(commun() / "semaine.txt"));
    EXPECT_FALSE(fs::is_symlink(dossier_ / "semaine"));
    EXPECT_EQ(lire("semaine.txt"), "chat\nchien\nlapin\n");
    EXPECT_EQ(lignes_de_la_liste(), QStringList(QStringLiteral("semaine|3|jouable")));
    EXPECT_EQ(titre(), QStringLiteral("semaine"));
}

TEST_F(Partage, UnBrouillonDUneSerieCommuneRevientSurLaCommune) {
    partagee("semaine", "chat\n");
    ecrire("ferme", liste({"VACHE"}));
    ouvrir();
    choisir_la_commune(QStringLiteral("semaine"));
    taper(QStringLiteral("chat\n2 chiens"));
    {
        repondeur r({[](QWidget& dialogue) {
            dialogue.findChild<QAbstractButton*>(QString::fromLatin1(noms::garder_le_brouillon))->click();
        }});
        choisir(QStringLiteral("ferme"));
        EXPECT_TRUE(r.tout_repondu());
    }
    fenetre_.reset();
    ouvrir();
    {
        repondeur r({[](QWidget& dialogue) {
            dialogue.findChild<QAbstractButton*>(QString::fromLatin1(noms::reprendre_le_brouillon))->click();
        }});
        fenetre_->proposer_les_brouillons();
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(titre(), QStringLiteral("semaine (commune, modifiée)"));
    taper(QStringLiteral("chat\nchien"));
    declencher(noms::enregistrer);
    EXPECT_EQ(contenu(commun() / "semaine.txt"), "chat\nchien\n");
    EXPECT_FALSE(fs::exists(dossier_ / "semaine.txt"));
}

TEST_F(Partage, UnNomCommunEtASoiDitLequelLeJeuJoue) {
    partagee("semaine", "hibou\nchouette\n");
    partagee("masquee", "loup\n");
    ecrire("semaine.txt", "chat\n");
    ouvrir();
    EXPECT_EQ(lignes_de_la_liste(), QStringList({QStringLiteral("semaine|1|jouable, jouée à la place de la commune"),
                                                 entete(), QStringLiteral("masquee|1|commune"),
                                                 QStringLiteral("semaine|2|commune, le jeu joue la vôtre")}));
    for (int rangee = 0; rangee < 4; ++rangee) {
        EXPECT_EQ(element<QTreeView>(noms::liste).isFirstColumnSpanned(rangee, {}), rangee == 1) << rangee;
    }
    choisir_la_sienne(QStringLiteral("semaine"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("chat\n"));
    EXPECT_EQ(element<QLabel>(noms::remarque).text(),
              QStringLiteral("Une série commune porte aussi ce nom, dans le dossier « %1 » : le jeu vous propose la "
                             "vôtre, les autres comptes ont la commune.")
                  .arg(QString::fromStdString(commun())));
    // Sharing hers would take the others' away.
    EXPECT_FALSE(action(noms::partager).isEnabled());
    choisir_la_commune(QStringLiteral("semaine"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("hibou\nchouette\n"));

    // A common series out of her game alone, and back.
    choisir_la_commune(QStringLiteral("masquee"));
    declencher(noms::masquer);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dossier_ / "masquee")));
    EXPECT_TRUE(fs::exists(commun() / "masquee"));
    EXPECT_TRUE(lignes_de_la_liste().contains(QStringLiteral("masquee|1|commune, masquée")));
    // The next start leaves it out.
    fenetre_.reset();
    ouvrir();
    EXPECT_TRUE(lignes_de_la_liste().contains(QStringLiteral("masquee|1|commune, masquée")));
    choisir_la_commune(QStringLiteral("masquee"));
    declencher(noms::masquer);
    EXPECT_EQ(fs::read_symlink(dossier_ / "masquee"), commun() / "masquee");
}

TEST_F(Partage, UnNomQuiNeSeDistingueDUneCommuneQueParSesAccentsEstACorriger) {
    partagee("poèmes", "lune\n");
    ecrire("Poemes.txt", "soleil\n");
    ouvrir();
    EXPECT_EQ(lignes_de_la_liste(),
              QStringList({QStringLiteral("Poemes|1|nom à corriger"), entete(), QStringLiteral("poèmes|1|commune")}));
    choisir_la_sienne(QStringLiteral("Poemes"));
    EXPECT_EQ(element<QLabel>(noms::remarque).text(),
              QStringLiteral("Le nom « Poemes » ne se distingue de « poèmes » que par des majuscules, des accents "
                             "ou des espaces : dans le jeu, on les prendrait l'une pour l'autre. « Corriger le nom » "
                             "la renomme « Poemes 2 » d'un clic."));
    declencher(noms::corriger);
    EXPECT_EQ(lire("Poemes 2.txt"), "soleil\n");
    EXPECT_TRUE(fs::exists(commun() / "poèmes"));
}

// The list made again while the question about her unsaved words is up (another program wrote
// in the folder): what opens is the entry she chose, the common one, not one of hers of that name.
TEST_F(Partage, LaSerieChoisieSOuvreMemeQuandLaListeSeRefaitPendantLaQuestion) {
    partagee("semaine", "chat\n");
    ecrire("zoo.txt", "lion\n");
    ouvrir();
    choisir(QStringLiteral("zoo"));
    taper(QStringLiteral("lion\n2 tigres"));
    {
        repondeur r({[this](QWidget& dialogue) {
            dialogue.findChild<QAbstractButton*>(QString::fromLatin1(noms::garder_le_brouillon))->click();
            fenetre_->rafraichir();
        }});
        choisir_la_commune(QStringLiteral("semaine"));
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(titre(), QStringLiteral("semaine (commune)"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("chat\n"));
    const QModelIndex choisie = element<QTreeView>(noms::liste).currentIndex().siblingAtColumn(0);
    ASSERT_TRUE(choisie.isValid());
    EXPECT_EQ(choisie.data().toString(), QStringLiteral("semaine"));
}

// Accounts of one computer by numeric ids, their names through nss_wrapper, none added to it: a
// teacher of the group profs shares from her editor; a pupil's start links the series, he plays
// it and his editor shows it read only; her change reaches him; she stops sharing, it leaves him.
class PartageEntreComptes : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "il faut root pour agir en d'autres comptes (setpriv)";
        }
        if (!fs::exists("/usr/bin/setpriv")) {
            GTEST_SKIP() << "setpriv (util-linux) manque";
        }
        if (std::string(TAGROL_NSS_WRAPPER).empty()) {
            GTEST_SKIP() << "nss_wrapper (paquet libnss-wrapper) manque : sans noms, la série d'une enseignante "
                            "n'est pas reconnue comme celle d'un membre du groupe";
        }
        if (lieu.chemin().empty()) {
            GTEST_SKIP() << "ni " << TAGROL_ESSAIS_SURS << " ni /var/lib n'est un chemin que root seul peut changer";
        }
        const fs::path& l = lieu.chemin();
        // An installed tree: the tool, the editor driven, the game (a stand-in) and its series.
        const fs::path jeu = l / "racine/lib/games/jeu-du-tagrol";
        fs::create_directories(jeu);
        fs::create_directories(l / "racine/games");
        fs::copy_file(TAGROL_OUTIL, l / "racine/games/tagrol-liste");
        fs::copy_file(TAGROL_PILOTE_PARTAGE, l / "racine/games/pilote_partage");
        essais::ecrire(jeu / "general", liste({"MOT"}));
        essais::ecrire(jeu / "jeu_du_tagrol", "#!/bin/sh\nexit 0\n");
        ::chmod((jeu / "jeu_du_tagrol").c_str(), 0755);
        fs::create_directory(l / "nss");
        essais::ecrire(l / "nss/passwd", "root:x:0:0:root:/root:/bin/sh\nanne:x:5001:5001:anne:" + maison("anne") +
                                             ":/bin/sh\nleo:x:5003:5003:leo:" + maison("leo") + ":/bin/sh\n");
        essais::ecrire(l / "nss/group", "root:x:0:\nprofs:x:4242:anne\neleves:x:4343:leo\nanne:x:5001:\nleo:x:5003:\n");
        for (const auto& [nom, uid] : {std::pair{"anne", 5001}, std::pair{"leo", 5003}}) {
            for (const fs::path& p : {fs::path(maison(nom)), l / "execution" / nom}) {
                fs::create_directories(p);
                ASSERT_EQ(::chown(p.c_str(), uid, uid), 0);
                ASSERT_EQ(::chmod(p.c_str(), 0700), 0);
            }
        }
        // As tagrol-liste commun creer makes it for the group profs.
        fs::create_directories(commun());
        ASSERT_EQ(::chown(commun().c_str(), 0, profs), 0);
        ASSERT_EQ(::chmod(commun().c_str(), 02775), 0);
        essais::ecrire(commun() / ".tagrol-verrou", "");
        ASSERT_EQ(::chown((commun() / ".tagrol-verrou").c_str(), 0, profs), 0);
        ASSERT_EQ(::chmod((commun() / ".tagrol-verrou").c_str(), 0660), 0);
    }

    std::string maison(const std::string& nom) const { return (lieu.chemin() / "maisons" / nom).string(); }
    fs::path series_de(const std::string& nom) const {
        return fs::path(maison(nom)) / ".local/share/jeu-du-tagrol/series";
    }
    fs::path commun() const { return dossier::commun_de((lieu.chemin() / "donnees").string()); }

    // What the program said, run as that account with its groups, in a session whose data
    // directories are the test's.
    // noms: the accounts' names given through nss_wrapper, as a directory service would.
    QStringList comme(const std::string& nom, const QString& programme, const QStringList& arguments,
                      bool noms = true) const {
        const bool eleve = nom == "leo";
        const QString uid = eleve ? QStringLiteral("5003") : QStringLiteral("5001");
        const QString nss = QString::fromStdString((lieu.chemin() / "nss").string());
        QStringList tout = {
            QStringLiteral("--reuid=") + uid, QStringLiteral("--regid=") + uid,
            eleve ? QStringLiteral("--groups=4343") : QStringLiteral("--groups=4242"), QStringLiteral("--"),
            QStringLiteral("/usr/bin/env"), QStringLiteral("-i"),
            QStringLiteral("HOME=") + QString::fromStdString(maison(nom)), QStringLiteral("PATH=/usr/bin:/bin"),
            QStringLiteral("LANG=C.UTF-8"), QStringLiteral("QT_QPA_PLATFORM=offscreen"),
            QStringLiteral("XDG_DATA_DIRS=") + QString::fromStdString((lieu.chemin() / "donnees").string()),
            QStringLiteral("XDG_RUNTIME_DIR=") + QString::fromStdString((lieu.chemin() / "execution" / nom).string()),
            QStringLiteral("LD_PRELOAD=" TAGROL_NSS_WRAPPER),
            QStringLiteral("NSS_WRAPPER_PASSWD=") + nss + QStringLiteral("/passwd"),
            QStringLiteral("NSS_WRAPPER_GROUP=") + nss + QStringLiteral("/group"),
            // Without RTLD_DEEPBIND, which a sanitizer build's runtime refuses.
            QStringLiteral("NSS_WRAPPER_DISABLE_DEEPBIND=1"), QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0"),
            QString::fromStdString((lieu.chemin() / "racine/games").string()) + u'/' + programme};
        tout.append(arguments);
        if (!noms) {
            tout.removeIf([](const QString& a) { return a.startsWith(QLatin1String("LD_PRELOAD=")); });
        }
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("/usr/bin/setpriv"), tout);
        EXPECT_TRUE(p.waitForFinished(120000)) << programme.toStdString();
        QStringList lignes = QString::fromUtf8(p.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // What the headless platform says of itself is nothing the test looks at.
        lignes.removeIf([](const QString& l) { return l.startsWith(QLatin1String("QStandardPaths")); });
        EXPECT_EQ(p.exitCode(), 0) << programme.toStdString() << " : " << lignes.join(u'\n').toStdString();
        return lignes;
    }
    QStringList editeur(const std::string& nom, const QStringList& arguments, bool noms = true) const {
        return comme(nom, QStringLiteral("pilote_partage"), arguments, noms);
    }
    // The start of the game, from the menu.
    void demarrer(const std::string& nom) const {
        comme(nom, QStringLiteral("tagrol-liste"), {QStringLiteral("preparer")});
    }
    // The words his start's link leads to, as the game reads them.
    QStringList mots_lus(const std::string& nom, const std::string& serie) const {
        return comme(nom, QStringLiteral("tagrol-liste"),
                     {QStringLiteral("lire"), QString::fromStdString((series_de(nom) / serie).string())});
    }
    static QStringList sauf(const QStringList& lignes, const QString& debut) {
        QStringList gardees;
        for (const QString& l : lignes) {
            if (l.startsWith(debut)) {
                gardees.append(l.mid(debut.size()));
            }
        }
        return gardees;
    }

    lieu_de_root lieu;
};

TEST_F(PartageEntreComptes, UneEnseignantePartageDepuisLEditeurEtUnEleveLaJoueSansPouvoirLaChanger) {
    const QString entete_commun =
        QStringLiteral("Séries communes de « %1 »||").arg(QString::fromStdString((lieu.chemin() / "donnees").string()));
    // Her folder, made by her first start, and words of hers in it.
    editeur("anne", {QStringLiteral("lister")});
    essais::ecrire(series_de("anne") / "semaine.txt", "chat\nchien\n");
    ASSERT_EQ(::chown((series_de("anne") / "semaine.txt").c_str(), 5001, 5001), 0);

    // Where the machine cannot name her, no start would take her file for a member's: nothing is shared.
    const QStringList sans_nom = editeur("anne", {QStringLiteral("partager"), QStringLiteral("semaine")}, false);
    EXPECT_EQ(sauf(sans_nom, QStringLiteral("message: ")).value(1),
              QStringLiteral("Les autres comptes ne joueraient pas « semaine » : il est à « n° 5001 », qui n'écrit pas "
                             "dans le dossier et pourrait le changer. Rien n'est changé."))
        << sans_nom.join(u'\n').toStdString();
    EXPECT_EQ(noms_dans(commun()), std::vector<std::string>({".tagrol-verrou"}));
    EXPECT_TRUE(fs::exists(series_de("anne") / "semaine.txt"));

    const QStringList partage = editeur("anne", {QStringLiteral("partager"), QStringLiteral("semaine")});
    EXPECT_EQ(sauf(partage, QStringLiteral("statut: ")),
              QStringList(QStringLiteral("« semaine » est partagée avec tous les comptes : chacun la trouve au "
                                         "prochain démarrage du jeu.")));
    EXPECT_EQ(sauf(partage, QStringLiteral("liste: ")),
              QStringList({QStringLiteral("general|1|livrée, en lecture seule"), entete_commun,
                           QStringLiteral("semaine|2|commune")}));
    const struct stat partagee = etat_de(commun() / "semaine");
    EXPECT_EQ(partagee.st_uid, 5001U);
    EXPECT_EQ(partagee.st_gid, profs);
    EXPECT_EQ(partagee.st_mode & 07777, 0664U);

    // His start links it; the game reads its words; his editor lists it apart, read only, nothing to share.
    demarrer("leo");
    EXPECT_EQ(fs::read_symlink(series_de("leo") / "semaine"), commun() / "semaine");
    EXPECT_EQ(mots_lus("leo", "semaine"), QStringList({QStringLiteral("CHAT"), QStringLiteral("CHIEN")}));
    const QStringList chez_lui = editeur("leo", {QStringLiteral("lister"), QStringLiteral("semaine")});
    EXPECT_EQ(sauf(chez_lui, QStringLiteral("liste: ")),
              QStringList({QStringLiteral("general|1|livrée, en lecture seule"), entete_commun,
                           QStringLiteral("semaine|2|commune, en lecture seule")}));
    EXPECT_EQ(sauf(chez_lui, QStringLiteral("partager: ")), QStringList(QStringLiteral("absent")));
    EXPECT_EQ(sauf(chez_lui, QStringLiteral("lecture seule: ")), QStringList(QStringLiteral("oui")));
    EXPECT_EQ(sauf(chez_lui, QStringLiteral("titre: ")),
              QStringList(QStringLiteral("semaine (commune, en lecture seule)")));

    // Her word reaches him at his next reading, nothing to do on his side.
    const QStringList ajout =
        editeur("anne", {QStringLiteral("ajouter"), QStringLiteral("semaine"), QStringLiteral("lapin")});
    EXPECT_TRUE(sauf(ajout, QStringLiteral("statut: "))
                    .value(0)
                    .startsWith(QStringLiteral("« semaine » enregistrée pour tous les comptes : 3 mots")))
        << ajout.join(u'\n').toStdString();
    EXPECT_EQ(mots_lus("leo", "semaine"),
              QStringList({QStringLiteral("CHAT"), QStringLiteral("CHIEN"), QStringLiteral("LAPIN")}));

    // She takes it back: hers alone; his next start drops it.
    const QStringList repris = editeur("anne", {QStringLiteral("ne-plus-partager"), QStringLiteral("semaine")});
    EXPECT_EQ(sauf(repris, QStringLiteral("liste: ")),
              QStringList({QStringLiteral("general|1|livrée, en lecture seule"), QStringLiteral("semaine|3|jouable")}));
    EXPECT_FALSE(fs::exists(commun() / "semaine"));
    demarrer("leo");
    EXPECT_FALSE(fs::exists(fs::symlink_status(series_de("leo") / "semaine")));
}

}  // namespace
}  // namespace tagrol::essais
