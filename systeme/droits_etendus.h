// Whether a file carries an access ACL beyond what its mode bits say.
#pragma once

#include <optional>

namespace tagrol::systeme {

// descripteur: the file, opened in any way, O_PATH included. False when it has no access ACL,
// only one its mode bits say in full, or its file system keeps none; nothing, with errno set,
// when that cannot be told.
std::optional<bool> a_des_droits_etendus(int descripteur);

}  // namespace tagrol::systeme
