// Where the running program file lives, byte for byte, whatever the encoding of its path.
#pragma once

#include <string>

namespace tagrol::fenetre {

// The directory of the resolved program file, as depuis_utf8 gives its bytes, so that
// opening a file in it reaches that very directory; empty when the program's file cannot
// be found, rather than some other program's directory.
std::u16string dossier_du_programme();

}  // namespace tagrol::fenetre
