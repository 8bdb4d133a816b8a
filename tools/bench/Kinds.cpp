#include "bench/Kinds.h"

#include "bench/SceneBench.h"

#include <array>

namespace bench {

std::span<const Kind> kinds() {
    static constexpr std::array kAll{
        Kind{"scene", measureScene},
    };
    return kAll;
}

} // namespace bench
