// How the list messages show characters, counts and a list that cannot be opened, in French.
#pragma once

#include <string>
#include <string_view>

#include "citation.h"
#include "fichier_liste.h"
#include "raison_erreur.h"

namespace tagrol::listes {

using systeme::raison;

// A line, a word or a character quoted in a message: its control and bidirectional characters
// made visible, bytes that are not UTF-8 as U+FFFD, and past citation_max characters cut with
// "…", so that a message stays short whatever the line.
inline constexpr std::size_t citation_max = 100;
std::string citer(std::u16string_view texte);
// Its last characters only, at most dernier: what stands before a place in a line.
std::string citer_la_fin(std::u16string_view texte, std::size_t dernier = citation_max);

// French counts: 0 and 1 take the singular.
std::string compter(long nombre, std::string_view singulier, std::string_view pluriel);

// A command shows this many problems of one file, then how many more there are.
inline constexpr long problemes_montres = 20;
// "… et 3 autres problèmes", for the problems past the first problemes_montres.
std::string autres_problemes(long nombre);

// Why a list could not be opened.
std::string raison(const jeu::refus_liste& refus);

}  // namespace tagrol::listes
