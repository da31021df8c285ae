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
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "aides_editeur.h"
#include "chemin_de_root.h"
#include "dossiers_communs.h"
#include "fabrication.h"
#include "fichiers.h"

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

// A scratch directory that root alone can change all the way up: under the build tree when its
// path is such, else under /var/lib; never /tmp, which the common folders' rule refuses.
class lieu_de_root {
public:
    lieu_de_root() {
        for (const std::string& parent : {std::string(TAGROL_ESSAIS_SURS), std::string("/var/lib")}) {
            if (dossier::ouvrir_chemin_de_root(parent, {}).resultat != dossier::chemin_de_root::issue::ouvert) {
                continue;
            }
            std::string modele = parent + "/tagrol_partage_XXXXXX";
            if (::mkdtemp(modele.data()) != nullptr) {
                chemin_ = modele;
                ::chmod(modele.c_str(), 0755);
                return;
            }
        }
    }
    ~lieu_de_root() {
        if (!chemin_.empty()) {
            std::error_code erreur;
            fs::remove_all(chemin_, erreur);
        }
    }
    lieu_de_root(const lieu_de_root&) = delete;
    lieu_de_root& operator=(const lieu_de_root&) = delete;

    const fs::path& chemin() const { return chemin_; }

private:
    fs::path chemin_;
};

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
        return QStringLiteral("Séries communes à tous les comptes, dans « %1 »||").arg(QString::fromStdString(commun()));
    }
    // The entry of that name in the common folder, or hers: both may be listed.
    void choisir_la_commune(const QString& nom, bool commune = true) const {
        auto& arbre = element<QTreeWidget>(noms::liste);
        for (QTreeWidgetItem* item : arbre.findItems(nom, Qt::MatchExactly, 0)) {
            if (item->data(0, Qt::UserRole + 1).toByteArray().isEmpty() != commune) {
                QTest::mouseClick(arbre.viewport(), Qt::LeftButton, {}, arbre.visualItemRect(item).center());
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
    EXPECT_FALSE(action(noms::ne_plus_partager).isEnabled());
    choisir(QStringLiteral("semaine"));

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
    EXPECT_EQ(titre(), QStringLiteral("semaine (commune)"));
    EXPECT_FALSE(action(noms::renommer).isEnabled());
    EXPECT_FALSE(action(noms::supprimer).isEnabled());
    EXPECT_FALSE(action(noms::partager).isEnabled());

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
        declencher(noms::ne_plus_partager);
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

}  // namespace
}  // namespace tagrol::essais
