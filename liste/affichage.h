// How the list tool shows names, characters, counts and failures in its French messages.
#pragma once

#include <string>
#include <string_view>

#include "fichier_liste.h"

namespace tagrol::outil {

// Between French quotes, control and bidirectional characters made visible.
std::string entre_guillemets(std::u16string_view texte);
// A name as the command line gave it: bytes, mostly UTF-8.
std::string nom_montre(std::string_view octets);
std::string nom_entre_guillemets(std::string_view octets);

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

// Why a file operation failed, from errno.
std::string raison(int erreur);
// Why a list could not be opened.
std::string raison(const refus_liste& refus);

}  // namespace tagrol::outil
