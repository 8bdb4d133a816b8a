/*
 * Loads weapon descriptions from data assets, checks them and offers them as one list sorted by
 * number. The list is built on the first call of all, which passes each asset path to read and
 * keeps the results that pass; ofNumber searches that same list. Callers therefore share one set
 * of values that stays unchanged while the program runs.
 */
#include "combat/weapons/WeaponTuning.h"

#include "platform/core/Assets.h"
#include "platform/core/Data.h"

namespace combat {

// Fields read with as have no default here, while valueOr supplies one. A failed check does not
// return at once: the remaining checks still run, and isSound decides at the end whether a result
// is given.
std::optional<WeaponTuning> WeaponTuning::read(std::string_view path) {
    const core::Data data = core::Data::loadAsset(path);
    if (!data.exists()) return std::nullopt;
    WeaponTuning tuning;
    tuning.name = data["name"].as<std::string>();
    tuning.number = data["number"].as<int>();
    tuning.model = data["model"].valueOr(std::string{});
    tuning.kind = data["kind"].as<std::string>();
    tuning.price = data["price"].valueOr(0);
    tuning.damage = data["damage"].as<float>();
    tuning.pellets = data["pellets"].valueOr(1);
    tuning.range = data["range"].valueOr(100.0f);
    tuning.secondsPerShot = data["secondsPerShot"].as<float>();
    // The default is the value read just before, so secondsPerShot must be read first.
    tuning.secondsBetweenTaps = data["secondsBetweenTaps"].valueOr(tuning.secondsPerShot);
    tuning.automatic = data["automatic"].valueOr(false);
    tuning.magazine = data["magazine"].valueOr(0);
    tuning.spare = data["spare"].valueOr(0);
    tuning.reloadSeconds = data["reloadSeconds"].valueOr(2.0f);
    tuning.reloader = data["reloader"].valueOr(std::string{"rifle"});
    tuning.sound = data["sound"].valueOr(std::string{"shots/rifle"});
    tuning.sphereRadius = data["sphereRadius"].valueOr(0.0f);
    tuning.sphereSpread = data["sphereSpread"].valueOr(false);
    // Without this block the spread keeps the defaults of its type; with it, resting, walking,
    // jumping and firing have no fallback.
    if (const core::Data spread = data["spread"]; spread.exists()) {
        tuning.spread.resting = spread["resting"].as<float>();
        tuning.spread.restingZoomed = spread["restingZoomed"].valueOr(0.0f);
        tuning.spread.walking = spread["walking"].as<float>();
        tuning.spread.jumping = spread["jumping"].as<float>();
        tuning.spread.firing = spread["firing"].as<float>();
        tuning.spread.firingZoomed = spread["firingZoomed"].valueOr(0.0f);
        tuning.spread.walkingSpeed = spread["walkingSpeed"].valueOr(0.18f);
    }
    if (const core::Data recoil = data["recoil"]; recoil.exists()) {
        tuning.recoil.x = recoil["x"].as<std::vector<float>>();
        tuning.recoil.y = recoil["y"].as<std::vector<float>>();
        tuning.recoil.pattern = recoil["pattern"].valueOr(std::vector<core::Vec3>{});
        tuning.recoil.strengthX = recoil["strengthX"].valueOr(1.0f);
        tuning.recoil.strengthY = recoil["strengthY"].valueOr(1.0f);
        // At least 1 is kept: a value of 0 or below becomes 1, and a missing one becomes 3.
        tuning.recoil.smoothness = std::max(1, recoil["smoothness"].valueOr(3));
        // Ten x values with nine y values are refused; two empty lists pass.
        if (tuning.recoil.x.size() != tuning.recoil.y.size()) recoil.reject("x and y must be as long as each other");
    }
    if (const core::Data scope = data["scope"]; scope.exists()) {
        tuning.scope.has = true;
        tuning.scope.fieldOfView = scope["fieldOfView"].as<float>();
        // The second level defaults to half the first, so 30 gives 15.
        tuning.scope.fieldOfView2 = scope["fieldOfView2"].valueOr(tuning.scope.fieldOfView / 2);
        tuning.scope.twoLevels = scope["twoLevels"].valueOr(false);
        tuning.scope.boltAction = scope["boltAction"].valueOr(false);
        tuning.scope.showBaseCrosshair = scope["showBaseCrosshair"].valueOr(false);
    }
    // Both ends are allowed: 1 and 23 pass, 0 and 24 do not.
    if (tuning.number < 1 || tuning.number > 23) data["number"].reject("must be an in-match weapon number, 1 to 23");
    if (tuning.damage < 0) data["damage"].reject("must not be negative");
    if (tuning.secondsPerShot <= 0) data["secondsPerShot"].reject("must be above 0");
    if (tuning.pellets < 1) data["pellets"].reject("must be at least 1");
    if (!data.isSound()) return std::nullopt;
    return tuning;
}

// The static list is filled once, so assets changed later are not seen. An asset that read refuses
// is left out and the others still load.
const std::vector<WeaponTuning>& WeaponTuning::all() {
    static const std::vector<WeaponTuning> guns = [] {
        std::vector<WeaponTuning> read;
        for (const std::string& path : core::listAssets("weapons/tuning"))
            if (auto tuning = WeaponTuning::read(path)) read.push_back(std::move(*tuning));
        std::ranges::sort(read, {}, &WeaponTuning::number);
        return read;
    }();
    return guns;
}

// Gives null when no accepted asset has the number. The pointer leads into the static list, so it
// stays valid until the program ends and the caller must not delete it.
const WeaponTuning* WeaponTuning::ofNumber(int number) {
    for (const WeaponTuning& gun : all())
        if (gun.number == number) return &gun;
    return nullptr;
}

} // namespace combat
