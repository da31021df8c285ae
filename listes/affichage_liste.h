// How the list messages show characters, counts and a list that cannot be opened, in French.
#pragma once

#include <string>
#include <string_view>

#include "citation.h"
#include "fichier_liste.h"
#include "raison_erreur.h"

namespace tagrol::listes {

using systeme::raison;

// One character, one UTF-16 unit or a surrogate pair: itself and its code point, so that
// even an invisible one can be found.
std::string caractere_montre(std::u16string_view caractere);
std::string sans_tuile(std::u16string_view caractere);

// French counts: 0 and 1 take the singular.
std::string compter(long nombre, std::string_view singulier, std::string_view pluriel);

// A command shows this many problems of one file, then how many more there are.
inline constexpr long problemes_montres = 20;
// "… et 3 autres problèmes", for the problems past the first problemes_montres.
std::string autres_problemes(long nombre);

// Why a list could not be opened.
std::string raison(const jeu::refus_liste& refus);

}  // namespace tagrol::listes
