// Why a system call failed, in French, from errno.
#pragma once

#include <string>

namespace tagrol::systeme {

// Why a file operation failed, from errno.
std::string raison(int erreur);

}  // namespace tagrol::systeme
