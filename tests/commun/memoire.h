// How much memory the test process holds, for tests that check it stays flat.
#pragma once

#include <cstddef>

namespace tagrol::essais {

// Heap bytes in use; under AddressSanitizer glibc's count is not kept, the sanitizer's is.
std::size_t octets_alloues();

// Resident bytes; under AddressSanitizer, whose quarantine and shadow fill them, the heap in use.
std::size_t octets_residents();

}  // namespace tagrol::essais
