// A second reading of a KDE vocabulary, by libxml2 and written apart from the editor's reader, for
// the fuzz target to compare the two.
#pragma once

#include <QByteArray>

#include "kvtml.h"

namespace tagrol::fuzz {

enum class refus_kvtml {
    aucun,
    // An entity neither declared nor HTML's (libxml2's error 26, or its warning 27 past a DTD).
    entite_inconnue,
    // Not XML as libxml2 reads it, or bytes it cannot decode as the file declares them.
    xml,
    // XML, but no vocabulary the editor reads: another root, another version, no language.
    kvtml,
};

struct relecture_kvtml {
    refus_kvtml refus = refus_kvtml::aucun;
    // Set as the editor's reader sets it, but for what each language shows in the choice.
    editeur::vocabulaire_kvtml vocabulaire;
};

relecture_kvtml relire_kvtml(const QByteArray& xml);

}  // namespace tagrol::fuzz
