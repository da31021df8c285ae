// What a name in the series folder is for: a words text, a problem file, a series, or a name
// that looks meant as a series but cannot become one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tagrol::dossier {

inline constexpr std::string_view fin_texte = ".txt";
inline constexpr std::string_view fin_problemes = ".problemes.txt";
// The first line of every problem file the tool writes: the tool removes no other.
inline constexpr std::string_view marque_des_problemes =
    "Écrit par tagrol-liste, retiré une fois le problème réglé ; ne l'écrivez pas à la main.";

struct nom_du_dossier {
    enum class sorte {
        // NOM.txt: its series is NOM.
        texte,
        // NOM.problemes.txt: the problems of NOM.txt (or of a name that gives NOM).
        problemes,
        // A name the chooser lists: a series, or a text saved without its .txt.
        sans_extension,
        // NOM.TXT, NOM.txt.txt, .txt, a name that is not UTF-8: meant as a series, and not one.
        douteux,
        // Hidden files, the tool's own, other extensions: not the folder's business.
        autre,
    };
    sorte genre = sorte::autre;
    // texte, sans_extension and douteux: the series it is, or would be; problemes: the one
    // whose problems it holds. For a name that is not UTF-8, shown with stand-ins.
    std::string serie;
    // douteux: what the player should do, in French.
    std::string conseil;
    // douteux: the name a rename alone mends it to (NOM.TXT and NOM.txt.txt give NOM.txt); empty
    // when no rename alone does.
    std::string nom_voulu;
};
nom_du_dossier classer_nom(std::string_view nom);

// The words text of a series: NOM.txt.
std::string nom_du_texte(std::string_view serie);
// Back: the series NOM.txt is the text of; nothing when the name does not end in a lower-case
// .txt, since NOM.TXT is no text the folder makes a series of.
std::optional<std::string_view> serie_du_texte(std::string_view nom);
// The series a file's name puts forward, for a name the player gets to change: the name without
// every final .txt, whatever its case (Fruits.TXT, mots.txt.txt).
std::string_view sans_les_fins_texte(std::string_view nom);

// The problem file of a series: NOM.problemes.txt.
std::string nom_des_problemes(std::string_view serie);

// How much of a file without extension tells words written as text from a series; more than a
// whole series of 200 words.
inline constexpr std::size_t debut_qui_dit_un_texte = 4096;
// Whether a file without extension of this size, whose bytes start with debut (its first
// debut_qui_dit_un_texte bytes are read, the rest left alone), is words written as text rather
// than a series: a series is whole 20-byte records that start with a count.
bool ressemble_a_un_texte(std::string_view debut, std::size_t taille);

// Whether a whole file is a series in the list format: empty (the game's empty list), or whole
// 20-byte records, the first holding a digit, none holding a control character (the 20th byte
// of a word aside, which is padding; the count may hold the tabs and line ends its reading
// skips). Only such a file is ever replaced by the series its text makes: a binary file, a
// document or anything else under that name is the player's.
bool est_une_serie(std::string_view octets);

}  // namespace tagrol::dossier
