// A directory stream that closes itself: whoever holds it owns it.
#pragma once

#include <dirent.h>

#include <memory>

namespace tagrol::systeme {

struct fermer_flux_dossier {
    void operator()(DIR* flux) const { ::closedir(flux); }
};
using flux_dossier = std::unique_ptr<DIR, fermer_flux_dossier>;

}  // namespace tagrol::systeme
