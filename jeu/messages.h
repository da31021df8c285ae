// Every text the game shows in a message, so the game, the window's help and the fuzzer agree.
#pragma once

#include <array>
#include <string_view>

namespace tagrol::jeu::messages {

inline constexpr std::u16string_view lettre_deja_proposee = u"lettre déjà proposée";
inline constexpr std::u16string_view liste_epuisee = u"le fichier de mots est épuisé";
inline constexpr std::u16string_view longueur_incorrecte = u"longueur incorrecte";
inline constexpr std::u16string_view mot_incorrect = u"mot incorrect";

// These four are followed by the word, or by the list's name.
inline constexpr std::u16string_view gagne = u"C'est gagné !!\n\nla réponse est bien\n\n";
inline constexpr std::u16string_view perdu = u"C'est perdu : la réponse était ";
inline constexpr std::u16string_view langue_au_chat =
    u"Vous avez donné votre langue au chat: C'est perdu : la réponse était ";
inline constexpr std::u16string_view illisible = u"le fichier de mots ne peut pas être ouvert : ";

// What "aide" shows, one message after the other.
inline constexpr std::array<std::u16string_view, 2> aide = {
    u"Pour commmencer à jouer, il faut cliquer soit sur Mot de l'ordinateur, soit sur Proposer un mot",
    u"Vous disposez de plusieurs séries de mots à thèmes, il suffit de choisir un fichier (ex: plantes, prenom ) "
    u"après avoir cliqué Changer de série",
};

// The question put when a player proposes a word.
inline constexpr std::u16string_view invite_mot =
    u"\n\nentrez votre mot ou expression \nde 19 lettres au plus\net de 3 lettres au moins\n"
    u"puis appuyez sur entrée      pour valider";

// What the game may give through its host: a message is one of the whole texts, or starts
// with one of the openings.
inline constexpr std::array<std::u16string_view, 4> entiers = {lettre_deja_proposee, liste_epuisee, longueur_incorrecte,
                                                               mot_incorrect};
inline constexpr std::array<std::u16string_view, 4> debuts = {gagne, perdu, langue_au_chat, illisible};

}  // namespace tagrol::jeu::messages
