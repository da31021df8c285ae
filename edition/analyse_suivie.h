// What a series' text becomes, kept up to date one change at a time: only the lines changed are read.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analyse_du_texte.h"

namespace tagrol::edition {

// The same analysis as analyser() gives of the whole text, to the byte. Each line's own reading
// is kept by its content and shared by the lines that hold it; what lines say of one another
// is found again at each change from those readings, by the list tool's own rules, without
// reading a line again. Past the 201st word a line has only its own problems: there, only the
// lines changed, those whose mark is a problem and those whose problems may be shown are looked
// at, and the counts come from sums kept over the lines.
class analyse_suivie {
public:
    // The text in UTF-8, lines ended by '\n'.
    explicit analyse_suivie(std::string_view texte = {});

    // Lines debut to debut + anciennes (from 0) replaced by nouvelles, each without its '\n'.
    void remplacer(std::size_t debut, std::size_t anciennes, std::vector<std::string> nouvelles);
    // The whole text again: only the lines between those it shares at its start and its end are read.
    void changer(std::string_view texte);

    const analyse_du_texte& analyse() const { return analyse_; }
    std::size_t nombre_de_lignes() const { return lignes_.size(); }
    // Where line i starts in the text, in bytes; the text's size past its last line.
    std::size_t debut_de_ligne(std::size_t i) const;

    // What the last change did to the marks beside the lines: those from debut replaced (anciennes
    // by nouvelles, whose marks are in the analysis), and the other lines whose mark changed, by
    // their numbers from 0 after the change.
    struct marques_changees {
        std::size_t debut = 0;
        std::size_t anciennes = 0;
        std::size_t nouvelles = 0;
        std::vector<std::size_t> autres;
    };
    const marques_changees& changement() const { return changement_; }

    struct ligne_lue;

private:
    // What a line adds to the sums over the text, read as any line but the first.
    struct sommes {
        long mots = 0;
        long propres = 0;
        long a_corriger = 0;
        void ajouter(const ligne_lue& l, long sens);
    };
    // A problem shown: where, and its words, in the readings or in dits_.
    struct montre {
        int ligne;
        int colonne;
        const std::string* texte;
        const std::string* raison;
    };

    std::shared_ptr<const ligne_lue> lire(std::string contenu);
    // What the lines say of one another, and so the analysis, found again; the marks from debut to
    // debut + nouvelles are new.
    void reprendre(std::size_t debut, std::size_t nouvelles);
    // A text that is not UTF-8 is read whole, in the encoding the list tool finds for it.
    void tout_reprendre();

    std::vector<std::shared_ptr<const ligne_lue>> lignes_;
    // By content: the readings of the lines, and of lines held a moment ago (a letter typed then
    // erased); those of lines gone are let go once there are many.
    std::unordered_map<std::string_view, std::shared_ptr<const ligne_lue>> lues_;
    // Lines that are not UTF-8: with one, the whole text is read as the list tool reads it.
    std::size_t pas_utf8_ = 0;
    sommes sommes_;
    // In order, by line from 0: the lines with problems of their own, and those whose mark is a
    // problem shown.
    std::vector<std::size_t> a_problemes_;
    std::vector<std::size_t> marquees_;
    // Kept from one change to the next for their room: the problems shown, and the messages of
    // what lines say of one another.
    std::vector<montre> montres_;
    std::deque<listes::probleme> dits_;
    analyse_du_texte analyse_;
    marques_changees changement_;
};

}  // namespace tagrol::edition
