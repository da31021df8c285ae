// Where the running program file lives, byte for byte, whatever the encoding of its path.
#pragma once

#include <optional>
#include <string>

namespace tagrol::systeme {

// The resolved program file, as its bytes, found at start-up: through the dynamic loader too,
// whose own file /proc/self/exe then names; none when it cannot be found.
const std::optional<std::string>& fichier_du_programme();

// The directory of the resolved program file, as its bytes (the root for a program at the
// root); none when the program's file cannot be found, rather than some other program's
// directory.
std::optional<std::string> dossier_du_programme();

}  // namespace tagrol::systeme
