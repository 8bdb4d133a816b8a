/*
 * Turns a map's geometry into live scene objects. buildMapObjects registers the textures, makes
 * one material per surface from them, then builds the renderers, the collision, the kill volume
 * and last the effects, which hang from parents made earlier. The baked light comes in as an
 * argument: bakedLightFor is where a bake of other geometry is refused, and buildMapObjects does
 * not check again. Piece meshes are moved out of the map as they are used, while its solids and
 * features are only read. solidTriangles needs no world and also supplies the collision meshes.
 */
#include "platform/level/MapScene.h"

#include "platform/audio/Soundscape.h"
#include "platform/level/MapAcoustics.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/level/DoorTriggerSoundsAndParticles.h"
#include "platform/level/KillVolume.h"
#include "platform/level/MapOccluders.h"
#include "platform/level/PlaySoundAfterRandomTime.h"
#include "platform/level/ProbeLight.h"
#include "platform/level/PropObjects.h"
#include "platform/level/Snowfall.h"
#include "platform/level/TextureOffset.h"
#include "platform/level/TriggerCallingFunction.h"
#include "platform/paint/MaterialPainter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace level {
namespace {

// The kill volume lies this far below the ground, deep enough that nothing standing on the map touches it.
constexpr float kKillDepth = 12;
// And reaches this far beyond the edge on every side.
constexpr float kKillMargin = 60;

// Water's ripples: a tile of crossing waves whose whole periods fit it, so that it repeats without a seam. Crests are
// bright and a little more opaque, troughs let the basin show through.
constexpr int kRippleSize = 128;
// The darkest trough is shaded 1 - 0.22 = 0.78, and the brightest crest 1.
constexpr float kRippleDepth = 0.22f;
// Texture widths a second that the ripples flow by: a slow drift, as in a basin stirred by its fountain.
constexpr float kRippleFlow = 0.06f;

// The factors on u and v inside the sines must stay whole numbers, or the tile shows a seam where
// it repeats. The weights 0.5, 0.3 and 0.2 add up to 1, which keeps the wave between -1 and 1.
void paintRipples(render::Image& image) {
    constexpr float kTau = 6.2831853f;
    for (int y = 0; y < kRippleSize; ++y) {
        for (int x = 0; x < kRippleSize; ++x) {
            const float u = static_cast<float>(x) / kRippleSize;
            const float v = static_cast<float>(y) / kRippleSize;
            const float wave = 0.5f * std::sin(kTau * (3 * u + 0.35f * std::sin(kTau * 2 * v))) +
                               0.3f * std::sin(kTau * (2 * v - u + 0.2f * std::sin(kTau * 3 * u))) +
                               0.2f * std::sin(kTau * (5 * u + 4 * v));
            // Maps the wave from -1..1 to 0..1. A wave of 0 gives a crest of 0.5, a shade of 0.89
            // and an opacity of 0.865.
            const float crest = core::clamp01(wave * 0.5f + 0.5f);
            const float shade = 1 - kRippleDepth * (1 - crest);
            image.at(x, y) = render::Pixel::from({shade, shade, std::min(1.0f, shade + 0.04f), 0.78f + 0.17f * crest});
        }
    }
}

// The skyline is drawn unlit, so that it never takes the light map; its faces are shaded here instead, by the way
// they face the map's sun, so that distant blocks read as solid shapes and not as flat cut-outs.
constexpr float kSkylineShadowSide = 0.72f; // Of the tint, on the faces turned from the sun.
constexpr float kSkylineTopLift = 0.1f;     // Added on faces that look up at the sky.

// Works on the vertex colours in place, so a mesh must pass through here once only; a second pass
// would shade it again. The normals are taken to have length 1. With the sun's direction at a
// height of 0.6, a flat roof gets 0.72 + 0.28 * 0.6 + 0.1 = 0.988 of its tint.
void shadeSkyline(render::MeshData& mesh, Vec3 towardsSun) {
    const Vec3 sun = glm::normalize(towardsSun);
    for (render::Vertex& vertex : mesh.vertices) {
        const float facing = std::max(glm::dot(vertex.normal, sun), 0.0f);
        const float shade =
            kSkylineShadowSide + (1 - kSkylineShadowSide) * facing + kSkylineTopLift * std::max(vertex.normal.y, 0.0f);
        const auto scaled = [&](std::uint8_t channel) {
            // Adding 0.5 makes the cast round to the nearest value. The shade can reach 1.1, so
            // without the limit a channel of 250 would become 275 and no longer fit a byte.
            return static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(channel) * shade + 0.5f));
        };
        vertex.color = {scaled(vertex.color.r), scaled(vertex.color.g), scaled(vertex.color.b), vertex.color.a};
    }
}

// Both the key that addMapTextures registers a texture under and the one that materialFor loads it
// by, so the two cannot drift apart.
std::string texturePathOf(Surface surface) { return fmt::format("Textures/Map/{}", core::nameOf(surface)); }

// None for a surface without a painter of its own; addMapTextures then gives it a white texture,
// except for water, which it handles before asking here.
std::optional<paint::MaterialTexture> paintedAs(Surface surface) {
    switch (surface) {
    case Surface::Plaster: return paint::MaterialTexture::Plaster;
    case Surface::Brick: return paint::MaterialTexture::Brick;
    case Surface::Paving: return paint::MaterialTexture::Paving;
    case Surface::Planks: return paint::MaterialTexture::Planks;
    case Surface::SheetMetal: return paint::MaterialTexture::SheetMetal;
    case Surface::Sand: return paint::MaterialTexture::Sand;
    case Surface::Snow: return paint::MaterialTexture::Snow;
    default: return std::nullopt;
    }
}

// The texture's path has to be registered already, which is why buildMapObjects calls
// addMapTextures first. One material serves all meshes of its surface, so a change to it shows on
// each of them.
render::MaterialPtr materialFor(render::TextureLibrary& textures, Surface surface) {
    auto material = std::make_shared<render::Material>(textures.load(texturePathOf(surface)));
    switch (surface) {
    case Surface::Water:
        material->blend = render::Blend::Transparent;
        material->specular = 0.8f;
        material->glossiness = 60;
        break;
    case Surface::Skyline:
    case Surface::Glow: material->shading = render::Shading::Unlit; break;
    // Sheet metal shows its sheen through its texture and the light map alone: a sun highlight on the widest walls
    // of a yard costs a third of the frame on a phone-class renderer, and would shine in the shade as well.
    default: break;
    }
    return material;
}

// Appends one box to lists that may already hold others, hence the indices start from `base`. The
// bits of a corner's number choose its side: 1 for x, 2 for y, 4 for z, so corner 5 lies at +x,
// -y, +z.
void addBoxTriangles(SolidTriangles& out, const Solid& solid) {
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    const Vec3 half = solid.size * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
        out.vertices.push_back(solid.centre + solid.rotation * local);
    }
    // Two triangles a face, in the order -z, +z, -y, +y, -x, +x. They are wound so that the cross
    // product of the first two edges points out of the box: 0, 2, 1 goes up and then along x,
    // which gives -z. Keep that winding when changing the table.
    static constexpr std::array<std::uint32_t, 36> kIndices{0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                                            2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    for (const std::uint32_t index : kIndices)
        out.indices.push_back(base + index);
}

// Splits the solids into two meshes because a layer belongs to a whole object: the see-through
// ones go on the layer that casts ignore, the others keep the default. A group without triangles
// gets no object.
void addCollision(scene::Object& parent, const MapGeometry& map) {
    for (const bool seeThrough : {false, true}) {
        SolidTriangles triangles = solidTriangles(map, seeThrough);
        if (triangles.indices.empty()) continue;
        auto mesh = std::make_shared<physics::CollisionMesh>();
        mesh->vertices = std::move(triangles.vertices);
        mesh->indices = std::move(triangles.indices);
        scene::Object& object = parent.addChild(seeThrough ? "Railings" : "Collision");
        if (seeThrough) object.setLayer(physics::kIgnoreCastsLayer);
        object.add<physics::MeshCollider>(std::move(mesh));
    }
}

// What counts as a shelter from falling snow: metres, and square metres.
constexpr float kThickestShelter = 0.8f;
constexpr float kSmallestShelter = 4;
constexpr float kLowestShelter = 2;

// A doorway's two zones: the one just inside tells the doorway the player went in, the one just outside that they
// came out. Metres.
constexpr float kDoorZoneDepth = 0.8f;
// The inner zone covers -1.3 to -0.5 along the doorway and the outer one 0.5 to 1.3, so they never
// overlap and a metre around the wall's middle belongs to neither.
constexpr float kDoorZoneReach = 0.9f; // From the wall's middle to each zone's middle.
constexpr float kDoorZoneHeight = 2.4f;

// The feature's yaw must turn the doorway's positive z towards the open air, since the zone at
// negative z is the one that counts as inside. Without an ambience the zones are still made, but
// the doorway has no sound to turn down.
void addDoorway(scene::Object& effects, const Feature& feature, audio::AudioSource* ambience) {
    scene::Object& doorway = effects.addChild("Doorway");
    doorway.setPosition(feature.position);
    doorway.setEulerAngles({0, feature.yaw, 0});
    auto& door = doorway.addConfigured<DoorTriggerSoundsAndParticles>([&](DoorTriggerSoundsAndParticles& sounds) {
        if (ambience) sounds.soundsToAdjustDown.emplace_back(ambience);
        sounds.volumeDownNum = kAmbienceIndoors;
        sounds.volumeMaxNum = kAmbienceOutdoors;
    });
    for (const auto& [name, along, called] : {std::tuple{"Inside", -kDoorZoneReach, "onGoingInside"},
                                              std::tuple{"Outside", kDoorZoneReach, "onGoingOutside"}}) {
        const std::string message = called;
        scene::Object& zone = doorway.addChild(name);
        // Lifted by half the zone's height, 1.2, so that a box centred here starts at the
        // doorway's foot.
        zone.setLocalPosition({0, kDoorZoneHeight * 0.5f, along});
        // Keeps the zone out of the way of casts through the doorway.
        zone.setLayer(physics::kIgnoreCastsLayer);
        zone.addConfigured<physics::BoxCollider>([&](physics::BoxCollider& box) {
            box.setSize({feature.size, kDoorZoneHeight, kDoorZoneDepth});
            box.setTrigger(true);
        });
        zone.addConfigured<TriggerCallingFunction>([&](TriggerCallingFunction& call) {
            // Both zones call the one component on the doorway object, by a name held as text. The
            // compiler cannot check that name, so renaming either function means changing the
            // table above as well.
            call.objectToCallTheFunctionOn = &door.object();
            call.nameOfTheFunctionToCall = message;
        });
    }
}

// Goes through the features twice, because a doorway may be listed before the ambience it has to
// turn down. The first pass makes everything else and remembers the ambience, the second makes the
// doorways. With several ambient sounds the doorways get the last one.
void addEffects(scene::World& world, const BuiltMap& built, const MapGeometry& map, const SurfaceMaterials& materials) {
    scene::Object& effects = *built.effects;
    audio::AudioSource* ambience = nullptr;
    for (const Feature& feature : map.features) {
        switch (feature.kind) {
        case Feature::Kind::Snowfall: {
            auto& snowfall = effects.addChild("Snowfall").add<Snowfall>();
            // Roofs, ceilings and container lids: flat solids overhead.
            for (const Solid& solid : map.solids) {
                // The thickness is the solid's own, before its rotation, and the height is that of
                // its centre. A roof 0.3 thick and 3 by 2 across, centred at 2.5, counts with its
                // 6 square metres; one of 2 by 2 is exactly 4 and does not. The inverse rotation
                // stored with it takes a direction in the world into the slab's own axes.
                if (solid.size.y < kThickestShelter && solid.size.x * solid.size.z > kSmallestShelter &&
                    solid.centre.y > kLowestShelter)
                    snowfall.shelters.push_back(
                        {solid.centre, core::Vec2{solid.size.x, solid.size.z} * 0.5f, glm::inverse(solid.rotation)});
            }
            break;
        }
        case Feature::Kind::FountainWater: {
            scene::Object& spray = effects.addChild("FountainSpray");
            spray.setPosition(feature.position);
            // A pitch of -90 turns the forward axis straight up.
            spray.setEulerAngles({-90, 0, 0});
            spray.addConfigured<render::ParticleSystem>([](render::ParticleSystem& particles) {
                // 40 particles a second that live for 0.9 seconds make about 36 at a time, under
                // the limit of 60. Raise that limit along with the rate or the lifetime.
                particles.rate = 40;
                particles.lifetime = 0.9f;
                particles.speed = 3.2f;
                particles.spread = 22;
                particles.startSize = 0.12f;
                particles.endSize = 0.3f;
                particles.gravity = {0, -9, 0};
                particles.startColor = core::Color{0.85f, 0.94f, 1, 0.7f};
                particles.endColor = core::Color{0.85f, 0.94f, 1, 0};
                particles.maxParticles = 60;
            });
            break;
        }
        case Feature::Kind::AmbientSound: {
            // The source is the soundscape's fader, which the doorways turn down.
            scene::Object& air = effects.addChild("Ambience");
            ambience = &air.addConfigured<audio::AudioSource>([&](audio::AudioSource& source) {
                source.playOnAwake = false;
                source.volume = kAmbienceOutdoors;
            });
            air.addConfigured<audio::Soundscape>([&](audio::Soundscape& scape) { scape.scape = feature.sound; });
            break;
        }
        case Feature::Kind::RandomSounds: {
            scene::Object& sounds = effects.addChild("Sounds");
            sounds.setPosition(feature.position);
            sounds.addConfigured<audio::AudioSource>([](audio::AudioSource& source) {
                source.playOnAwake = false;
                source.spatialBlend = 1;
                source.minDistance = 8;
                source.volume = 0.6f;
            });
            sounds.addConfigured<PlaySoundAfterRandomTime>([&](PlaySoundAfterRandomTime& player) {
                player.soundsArr = feature.sounds;
                player.RandomTimeInterval = feature.interval;
            });
            break;
        }
        case Feature::Kind::Target: {
            // A target belongs to the game and not to the decoration, so it hangs from the root,
            // where switching `effects` off does not reach it. It is posed in the world first, and
            // keeps that pose when it gets its parent.
            scene::Object& target = world.create("Target");
            target.setPosition(feature.position);
            target.setEulerAngles({0, feature.yaw, 0});
            target.setParent(&effects.root(), scene::Keep::WorldPose);
            break;
        }
        case Feature::Kind::Billboard: addBillboard(*built.decals, feature, materials); break;
        case Feature::Kind::BreakingGround: addBreakingGround(effects, feature, materials); break;
        case Feature::Kind::Doorway: break;
        }
    }
    // After the ambience, which the doorways quieten.
    for (const Feature& feature : map.features) {
        if (feature.kind == Feature::Kind::Doorway) addDoorway(effects, feature, ambience);
    }
}

} // namespace

// Can be called again for another map, as a path that is already registered is skipped. Each
// surface ends up with some texture, so materialFor finds a path for every one of them.
void addMapTextures(scene::World& world) {
    render::TextureLibrary& textures = world.system<render::Graphics>().textures();
    const render::Sampling tiled{.repeats = true, .hasMipLevels = true, .keepsPixels = false};
    for (int index = 0; index < kSurfaceCount; ++index) {
        const auto surface = static_cast<Surface>(index);
        const std::string path = texturePathOf(surface);
        if (textures.has(path)) continue;
        if (surface == Surface::Water) {
            textures.add(path, {kRippleSize, kRippleSize}, paintRipples, tiled);
        } else if (const auto painted = paintedAs(surface)) {
            textures.add(
                path, {paint::kMaterialSize, paint::kMaterialSize},
                [material = *painted, index](render::Image& image) {
                    // The number passed here follows from the surface's place in the enum, so
                    // reordering Surface changes it for the surfaces that move.
                    paint::paintMaterial(material, 0x3A9 + static_cast<std::uint32_t>(index), image);
                },
                tiled);
        } else {
            textures.add(
                path, {4, 4},
                [](render::Image& image) {
                    for (render::Pixel& pixel : image.pixels())
                        pixel = {255, 255, 255, 255};
                },
                tiled);
        }
    }
}

// Takes the solids whose flag equals `seeThrough`, so the calls with false and with true together
// cover each solid exactly once.
SolidTriangles solidTriangles(const MapGeometry& map, bool seeThrough) {
    SolidTriangles triangles;
    for (const Solid& solid : map.solids) {
        if (solid.seeThrough == seeThrough) addBoxTriangles(triangles, solid);
    }
    return triangles;
}

// Either failure is logged and returns none, which buildMapObjects accepts as a map without a
// bake. Call this before buildMapObjects, which takes the result and empties the map's pieces.
std::optional<BakedLight> bakedLightFor(const MapGeometry& map) {
    std::string why;
    std::optional<BakedLight> light = loadBakedLight(bakedLightFile(map.name), why, LightmapPixels::Later);
    if (!light) {
        core::logWarning("{} is drawn without baked light: {}", map.name, why);
        return std::nullopt;
    }
    // A file can load well and still belong to other geometry, whose light map would land on the
    // wrong faces; hence the fingerprint and the size must both match.
    if (light->fingerprint != map.fingerprint() || light->lightmapSize != map.lightmapSize) {
        core::logWarning("{} is drawn without baked light: the bake is of another version of the map", map.name);
        return std::nullopt;
    }
    return light;
}

BuiltMap buildMapObjects(scene::World& world, MapGeometry& map, std::optional<BakedLight> light) {
    addMapTextures(world);
    auto& graphics = world.system<render::Graphics>();
    render::Sky& sky = graphics.sky;
    // The map's direction must not be zero, as a zero vector has no direction to normalise.
    sky.towardsSun = glm::normalize(map.light.towardsSun);
    sky.sun = map.light.sun;
    sky.sunStrength = map.light.sunStrength;
    sky.zenith = map.light.zenith;
    sky.horizon = map.light.horizon;
    sky.ground = map.light.ground;
    sky.skyStrength = map.light.skyStrength;
    sky.cloudCover = map.light.cloudCover;
    sky.haze = map.light.haze;
    sky.hazeDistance = map.light.hazeDistance;

    SurfaceMaterials materials;
    // The array is indexed by the surface's enum value, which is how the pieces below look up
    // their material.
    for (int index = 0; index < kSurfaceCount; ++index)
        materials[static_cast<std::size_t>(index)] = materialFor(graphics.textures(), static_cast<Surface>(index));
    LightProbes probes;
    // The probes have to leave first: further down the rest of the light may be moved into the
    // texture's callback, and they would go with it.
    if (light) probes = std::move(light->probes);
    render::TexturePtr lightmap;
    // A light that came with its pixels becomes a texture at once. One without them, as
    // bakedLightFor asks for, takes the branch below and reads them later.
    if (light && !light->lightmap.pixels().empty()) {
        lightmap = std::make_shared<render::Texture>(std::move(light->lightmap), render::Sampling{});
    } else if (light) {
        // The pixels go from the file to the device when the map is first drawn, and are not kept.
        lightmap = std::make_shared<render::Texture>(
            light->lightmapSize,
            [file = bakedLightFile(map.name), found = std::move(*light)](render::Image& image) {
                // This runs after the function has returned, so the callback owns its file path
                // and the light's remaining data and refers to nothing local. If the file no
                // longer fits, an even mid-grey takes the place of the light.
                if (!readBakedLightmap(file, found, image)) {
                    core::logWarning("{} has changed since the map was built", file.string());
                    std::ranges::fill(image.pixels(), render::Pixel{128, 128, 128, 255});
                }
            },
            render::Sampling{.keepsPixels = false});
    }
    // At most a moved-from shell is left by now. From here on `lightmap` alone tells whether the
    // map has baked light.
    light.reset();

    BuiltMap built;
    built.hasBakedLight = lightmap != nullptr;
    built.root = &world.create(map.name);
    if (!probes.empty())
        built.root->addConfigured<ProbeLight>([&](ProbeLight& light) { light.probes = std::move(probes); });
    // MapOccluders passes its list on in onEnable, so the list is filled while the component is
    // configured and not afterwards.
    built.root->addConfigured<MapOccluders>([&](MapOccluders& hiding) {
        for (const Solid& solid : map.solids) {
            if (solid.enclosed) hiding.occluders.push_back({solid.centre, solid.size, solid.rotation});
        }
    });
    built.root->addConfigured<MapAcoustics>([&](MapAcoustics& acoustics) { acoustics.build(map); });
    built.decals = &built.root->addChild("Decals");
    built.effects = &built.root->addChild("Effects");
    scene::Object& pieces = built.root->addChild("Pieces");
    for (Piece& piece : map.pieces) {
        // Decals and effects go under the parents that can be switched off; a piece of any other
        // layer goes under "Pieces" and stays.
        scene::Object* parent = piece.layer == Layer::Decals    ? built.decals
                                : piece.layer == Layer::Effects ? built.effects
                                                                : &pieces;
        scene::Object& object = parent->addChild(piece.name);
        for (PieceMesh& mesh : piece.meshes) {
            // A piece with a single mesh carries the renderer itself. With several meshes each
            // gets a child named after its surface, so that no object holds two renderers.
            scene::Object& holder = piece.meshes.size() == 1 ? object : object.addChild(core::nameOf(mesh.surface));
            // Has to happen before the mesh is moved into the renderer below.
            if (mesh.surface == Surface::Skyline) shadeSkyline(mesh.mesh, map.light.towardsSun);
            auto& renderer = holder.add<render::MeshRenderer>();
            renderer.setMesh(std::make_shared<render::Mesh>(std::move(mesh.mesh)));
            renderer.setSharedMaterial(materials[static_cast<std::size_t>(mesh.surface)]);
            // Surfaces that are not baked have no place in the light map and are left without it
            // even when there is one.
            if (lightmap && isBaked(mesh.surface)) renderer.setLightmap(lightmap);
            renderer.setStatic(true);
            if (mesh.surface == Surface::Water)
                holder.addConfigured<TextureOffset>([](TextureOffset& flow) { flow.scrollSpeed = kRippleFlow; });
        }
    }
    // The meshes inside have been moved from, so the pieces are dropped to keep anyone from
    // reading them. The collision below is built from the solids and does not miss them.
    map.pieces.clear();
    addCollision(*built.root, map);

    scene::Object& kill = built.root->addChild("KillVolume");
    // The margin counts twice, once for each side: a map of 100 by 80 gets a volume of 220 by 200.
    const Vec2 reach = map.size + Vec2{2 * kKillMargin, 2 * kKillMargin};
    kill.setPosition({0, -kKillDepth, 0});
    // Eight high around a centre at -12, so it spans -16 to -8 and its top stays well below the
    // ground.
    auto& box = kill.add<physics::BoxCollider>(Vec3{reach.x, 8, reach.y});
    box.setTrigger(true);
    kill.add<KillVolume>();
    built.killVolume = &kill;

    // Comes last because it uses the `effects` and `decals` parents and the finished materials.
    addEffects(world, built, map, materials);
    return built;
}

} // namespace level
