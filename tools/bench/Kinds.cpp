#include "bench/Kinds.h"

#include <array>

namespace bench {

std::span<const Kind> kinds() {
    static constexpr std::array<Kind, 1> table{{{"frame", runFrame}}};
    return table;
}

} // namespace bench
