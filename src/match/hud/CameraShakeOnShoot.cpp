#include "match/hud/CameraShakeOnShoot.h"

#include <string_view>

namespace match {
namespace {

// One entry a weapon of the player, by the name of its object: a pistol kicks less than a rifle, a shotgun and the
// magnum most; the knife and the grenade hardly at all.
constexpr std::pair<std::string_view, CameraShakeOnShoot::Shake> kShakes[] = {
    {"Knife", {0.2f, 6, 0.1f, 0.1f}},        {"Glock", {0.6f, 14, 0.08f, 0.12f}},
    {"Fiveseven", {0.6f, 14, 0.08f, 0.12f}}, {"USP", {0.6f, 14, 0.08f, 0.12f}},
    {"Deagle", {1.2f, 10, 0.12f, 0.2f}},     {"Tec9", {0.5f, 18, 0.06f, 0.1f}},
    {"M3Super90", {1.6f, 8, 0.16f, 0.25f}},  {"BM4", {1.4f, 9, 0.14f, 0.22f}},
    {"Mac10", {0.5f, 20, 0.05f, 0.1f}},      {"P90", {0.5f, 20, 0.05f, 0.1f}},
    {"MP5S", {0.5f, 18, 0.06f, 0.1f}},       {"UMP45", {0.6f, 16, 0.06f, 0.12f}},
    {"AUG", {0.8f, 14, 0.07f, 0.14f}},       {"FrenchAssault", {0.8f, 14, 0.07f, 0.14f}},
    {"AK47", {1.0f, 12, 0.08f, 0.16f}},      {"M4A1", {0.8f, 14, 0.07f, 0.14f}},
    {"SG556", {0.8f, 14, 0.07f, 0.14f}},     {"Magnum", {1.8f, 7, 0.2f, 0.3f}},
    {"Scout", {1.2f, 9, 0.14f, 0.22f}},      {"Grenade", {0.2f, 6, 0.1f, 0.1f}},
};

} // namespace

void CameraShakeOnShoot::onStart() {
    WeaponsShakeData.clear();
    for (const auto& [weapon, shake] : kShakes)
        WeaponsShakeData.emplace(std::string{weapon} + "Transform", shake);
}

} // namespace match
