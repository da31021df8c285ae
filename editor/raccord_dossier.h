// The folder's services the editor takes from the list library: its preparation, its lock, how a
// text's bytes are read, and which names look meant as a series.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "descripteur.h"

namespace tagrol::editeur {

// Makes the folder ready as the launcher does at each start; gives why, in French, when it cannot.
std::optional<std::string> preparer_dossier(const std::string& dossier);

// Held for one change of the folder; none when another program holds it longer than a moment.
std::optional<descripteur> prendre_verrou(const std::string& dossier);

struct texte_decode {
    std::string utf8;
    // Why the bytes were converted, in French; empty when they were UTF-8.
    std::string remarque;
};
// A words file's bytes as UTF-8: a text saved in Windows-1252 or Latin-1 is converted.
texte_decode decoder_texte(const std::string& octets);

// The name of the text a file seems meant to be (NOM.TXT, NOM.txt.txt give NOM.txt), when the
// game would not take the file as it is named.
std::optional<std::string> nom_de_texte_voulu(std::string_view nom);

}  // namespace tagrol::editeur
