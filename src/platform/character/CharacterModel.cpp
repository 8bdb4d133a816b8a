/*
 * Builds a skinned character from a data file: a near and a far mesh, each with one set of bone
 * weights per vertex. readCharacter loads the skeleton and the colours, then has readPiece turn
 * each piece into a mesh, either a tube lofted through sections or a solid shape, and shares each
 * vertex among the piece's bones with weigh. Most mistakes are reported with reject while reading
 * goes on with a fallback value, and the soundness of the data decides at the end whether there is
 * a character. CharacterModel::load keeps the result for each side.
 */
#include "platform/character/CharacterModel.h"

#include "platform/core/Data.h"
#include "platform/core/Strings.h"
#include "platform/model/Mesher.h"
#include "platform/model/ModelFile.h"

#include <map>

namespace character {
namespace {

using core::Vec3;

// How sharply the skin changes hands between two bones: the higher, the narrower the blend at a joint. At 6 a point
// 5 cm from a joint of a 6 cm thick limb still follows the nearer bone by four parts in five.
constexpr float kWeightFalloff = 6;
constexpr int kMostSegments = 32;
constexpr float kTextureMetres = 0.5f; // One repeat of the cloth texture.

// One ring of a tube. The measures are halves, taken from the centre: a width of 0.1 makes a ring
// 0.2 m across, and front and back may differ.
struct Section {
    Vec3 centre;
    float width;
    float front;
    float back;
};

// With superSin this walks round a superellipse. A `round` of 2 gives the plain cosine and so an
// ellipse; 4 takes the square root, which lifts 0.707 at 45 degrees to 0.841 and makes the ring
// boxier. The power is taken of the absolute value and the sign put back, since a negative base
// with a broken exponent gives no number.
float superCos(float angle, float round) {
    const float c = std::cos(angle);
    return std::copysign(std::pow(std::abs(c), 2 / round), c);
}

float superSin(float angle, float round) {
    const float s = std::sin(angle);
    return std::copysign(std::pow(std::abs(s), 2 / round), s);
}

// A tube through the sections, its normals averaged over the faces around each vertex.
render::MeshData loft(const std::vector<Section>& sections, Vec3 across, Vec3 depth, int segments, float round) {
    render::MeshData mesh;
    const std::size_t count = sections.size();
    // One column more than there are segments: the first and the last share a place but need
    // different texture coordinates, 0 and 2.
    const auto columns = static_cast<std::size_t>(segments + 1);
    float travelled = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Section& section = sections[i];
        // The direction of the tube at a ring runs from the ring before to the ring after; the
        // first and last ring use themselves for the neighbour they lack.
        const Vec3 before = sections[i == 0 ? 0 : i - 1].centre;
        const Vec3 after = sections[std::min(i + 1, count - 1)].centre;
        const Vec3 tangent = core::directionOf(after - before);
        // Takes out of `across` what runs along the tube, and out of `depth` what runs along the
        // tube or the side, so that the ring stands square to its path. Neither may point along
        // the tube, or nothing is left to give a direction.
        const Vec3 side = core::directionOf(across - glm::dot(across, tangent) * tangent);
        Vec3 up = depth - glm::dot(depth, tangent) * tangent - glm::dot(depth, side) * side;
        up = core::directionOf(up);
        // The texture runs by the distance between the centres, so it is not stretched where
        // sections lie far apart: 1 m is two repeats.
        if (i > 0) travelled += glm::distance(section.centre, sections[i - 1].centre);
        for (std::size_t column = 0; column < columns; ++column) {
            const float angle = 2 * core::kPi * static_cast<float>(column) / static_cast<float>(segments);
            const float s = superSin(angle, round);
            const Vec3 point = section.centre + side * (section.width * superCos(angle, round)) +
                               up * (s * (s >= 0 ? section.front : section.back));
            mesh.vertices.push_back(
                {.position = point,
                 .uv = {static_cast<float>(column) / static_cast<float>(segments) * 2, travelled / kTextureMetres}});
        }
    }
    const auto at = [&](std::size_t ring, std::size_t column) {
        return static_cast<std::uint32_t>(ring * columns + column);
    };
    std::vector<Vec3> normals(mesh.vertices.size());
    // Only the wall between neighbouring rings is built; an end stays open unless its section
    // shrinks to a point.
    for (std::size_t ring = 0; ring + 1 < count; ++ring) {
        const Vec3 middle = (sections[ring].centre + sections[ring + 1].centre) * 0.5f;
        for (std::size_t column = 0; column < columns - 1; ++column) {
            const std::array<std::uint32_t, 4> quad{at(ring, column), at(ring, column + 1), at(ring + 1, column + 1),
                                                    at(ring + 1, column)};
            for (const auto& [a, b, c] :
                 {std::array{quad[0], quad[1], quad[2]}, std::array{quad[0], quad[2], quad[3]}}) {
                const Vec3 pa = mesh.vertices[a].position;
                // Left at its full length, which grows with the triangle's area, so large faces
                // count for more in the averaged normals.
                Vec3 face = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
                if (glm::dot(face, face) < 1e-14f) continue; // Where the tube closes to a point.
                std::uint32_t second = b;
                std::uint32_t third = c;
                const Vec3 centroid = (pa + mesh.vertices[b].position + mesh.vertices[c].position) / 3.0f;
                // A face that looks toward the tube's middle is turned round. The winding thus
                // comes out right whichever way the sections are listed and `across` and `depth`
                // point.
                if (glm::dot(face, centroid - middle) < 0) {
                    std::swap(second, third);
                    face = -face;
                }
                mesh.indices.insert(mesh.indices.end(), {a, second, third});
                for (const std::uint32_t corner : {a, b, c})
                    normals[corner] += face;
            }
        }
    }
    // The seam's two columns are one place on the surface.
    for (std::size_t ring = 0; ring < count; ++ring) {
        const Vec3 shared = normals[at(ring, 0)] + normals[at(ring, columns - 1)];
        normals[at(ring, 0)] = normals[at(ring, columns - 1)] = shared;
    }
    for (std::size_t index = 0; index < normals.size(); ++index)
        mesh.vertices[index].normal = core::directionOf(normals[index]);
    return mesh;
}

std::vector<Section> readSections(const core::Data& data) {
    std::vector<Section> sections;
    for (const core::Data& item : data.items()) {
        const auto numbers = item.as<std::vector<float>>();
        if (numbers.size() != 5 && numbers.size() != 6) {
            item.reject("expected [x, y, z, half width, half depth in front] and maybe the half depth behind");
            continue;
        }
        // Five numbers make the ring alike in front and behind: [0, 1, 0, 0.1, 0.08] gets 0.08 for
        // both.
        sections.push_back({{numbers[0], numbers[1], numbers[2]},
                            numbers[3],
                            numbers[4],
                            numbers.size() == 6 ? numbers[5] : numbers[4]});
    }
    // The short list is still returned; loft makes no triangles from it.
    if (sections.size() < 2) data.reject("a loft needs two sections at least");
    return sections;
}

// Left for Right and back, in a bone's name.
std::string mirrored(std::string_view name) {
    // "LeftArm" becomes "RightArm". A name without a side, such as "Spine", stays, so that a
    // mirrored piece can hang on a middle bone too.
    if (name.starts_with("Left")) return fmt::format("Right{}", name.substr(4));
    if (name.starts_with("Right")) return fmt::format("Left{}", name.substr(5));
    return std::string{name};
}

// A name that starts with "#" is read as a colour itself, any other is looked up in the palette.
// An unknown name is rejected and gives white, so that reading can go on.
core::Color readColor(const core::Data& data, const std::map<std::string, core::Color, std::less<>>& palette) {
    const std::string name = data.as<std::string>();
    if (name.starts_with("#")) return data.as<core::Color>();
    const auto found = palette.find(name);
    if (found != palette.end()) return found->second;
    data.reject("no such colour in \"colors\"");
    return core::kWhite;
}

// `length` is the squared length, which makes t a fraction of the segment. From 0 to 2 on a line,
// a point at 3 gives 6 / 4 = 1.5, is clamped to 1 and lies 1 away. A segment without length counts
// as its first point.
float distanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? core::clamp01(glm::dot(point - from, along) / length) : 0;
    return glm::distance(point, from + along * t);
}

// Shares the point among the bones by their nearness, the four nearest at most.
render::SkinWeights weigh(Vec3 point, const std::vector<int>& bones, const Skeleton& skeleton,
                          const std::vector<int>& skinIndex) {
    std::vector<std::pair<float, int>> shares;
    for (const int bone : bones) {
        const Bone& b = skeleton.bones()[static_cast<std::size_t>(bone)];
        // The floor of 5 mm keeps a point that lies on the bone from dividing by zero.
        const float distance = std::max(distanceToSegment(point, b.position, b.tail), 0.005f);
        shares.emplace_back(1 / std::pow(distance, kWeightFalloff), skinIndex[static_cast<std::size_t>(bone)]);
    }
    std::ranges::sort(shares, std::greater{});
    if (shares.size() > 4) shares.resize(4);
    // Summed after the cut to four, so that the weights left add up to 1. Distances of 2 and 4 cm
    // stand 64 to 1, which gives about 0.985 and 0.015. Without bones the loop below does not run
    // and the weights stay 0.
    float total = 0;
    for (const auto& share : shares)
        total += share.first;
    render::SkinWeights weights{.bones = {}, .weights = {0, 0, 0, 0}};
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // The number is the bone's place in the skin's list, not in the skeleton, and has to fit
        // in a byte.
        weights.bones[i] = static_cast<std::uint8_t>(shares[i].second);
        weights.weights[i] = shares[i].first / total;
    }
    return weights;
}

// Texture coordinates for a solid shape, projected from the side and the front.
void projectTexture(render::MeshData& mesh) {
    for (render::Vertex& vertex : mesh.vertices) {
        const Vec3 n = glm::abs(vertex.normal);
        const Vec3 p = vertex.position / kTextureMetres;
        // A surface that faces more to the side than to the front takes z across the texture, else
        // x; height runs up it in both cases.
        vertex.uv = n.x > n.z ? core::Vec2{p.z, p.y} : core::Vec2{p.x, p.y};
    }
}

// A part of the body before it joins the mesh. The bones are skeleton indices, and each vertex is
// shared among these alone, so a sleeve does not cling to a leg nearby.
struct Piece {
    render::MeshData mesh;
    std::vector<int> bones;
};

// A loft or a lathe of the far soldier goes round in two thirds of the segments, six at least (or as many as it has).
int farSegments(int segments) { return std::min(segments, std::max(6, (segments * 2 + 2) / 3)); }

// Makes the shape, finds its bones and, for a twin, reflects the result. The far version differs
// in detail but follows the same bones.
Piece readPiece(const core::Data& item, const Skeleton& skeleton, bool mirror, bool far) {
    Piece piece;
    if (item.has("loft")) {
        std::vector<Section> sections = readSections(item["loft"]);
        const int segments = item["segments"].valueOr(10);
        if (segments < 3 || segments > kMostSegments)
            item["segments"].reject(fmt::format("expected 3 to {} segments", kMostSegments));
        // A wrong count has been rejected already; the clamp lets the rest of the piece be read
        // and checked with a count that loft can use.
        const int shown = std::clamp(segments, 3, kMostSegments);
        // Ten segments become (10 * 2 + 2) / 3 = 7 on the far soldier, while four stay four.
        piece.mesh = loft(sections, item["across"].valueOr(core::kRight), item["depth"].valueOr(core::kForward),
                          far ? farSegments(shown) : shown, item["round"].valueOr(2.0f));
    } else {
        model::Shape shape = model::readShape(item);
        if (far) {
            // Edges of a centimetre or two are under a pixel on a far soldier.
            shape.chamfer = 0;
            shape.bevel = 0;
            if (shape.segments > 0) shape.segments = farSegments(shape.segments);
        }
        piece.mesh = model::meshShape(shape);
        const core::Mat4 placement =
            core::composeMatrix(item["at"].valueOr(Vec3{}), core::fromEuler(item["turn"].valueOr(Vec3{})), {1, 1, 1});
        // The 1 lets the placement move a position; the 0 keeps a normal from being moved, so it
        // is only turned. As the scale is 1, the same matrix serves both.
        for (render::Vertex& vertex : piece.mesh.vertices) {
            vertex.position = Vec3{placement * core::Vec4{vertex.position, 1}};
            vertex.normal = core::directionOf(Vec3{placement * core::Vec4{vertex.normal, 0}});
        }
        // Comes after the placement, so that the texture keeps one scale and direction over all
        // the solid pieces, however each is turned.
        projectTexture(piece.mesh);
    }
    std::vector<std::string> names;
    if (item.has("bone")) names.push_back(item["bone"].as<std::string>());
    for (const std::string& name : item["bones"].valueOr(std::vector<std::string>{}))
        names.push_back(name);
    if (names.empty()) item["bone"].reject("a piece follows a bone, or several bones");
    for (const std::string& name : names) {
        const int bone = skeleton.find(mirror ? mirrored(name) : name);
        // An unknown name and a mount are both refused, as neither can carry skin.
        const bool bends = bone >= 0 && !skeleton.bones()[static_cast<std::size_t>(bone)].isMount;
        if (bends) {
            piece.bones.push_back(bone);
        } else {
            item[item.has("bone") ? "bone" : "bones"].reject(fmt::format("{} is no bone that bends the skin", name));
        }
    }
    // The bones were already looked up under their mirrored names; here the shape follows.
    // Reflecting it turns every triangle inside out, so two corners of each are swapped to make it
    // face outward again.
    if (mirror) {
        for (render::Vertex& vertex : piece.mesh.vertices) {
            vertex.position.x = -vertex.position.x;
            vertex.normal.x = -vertex.normal.x;
        }
        for (std::size_t i = 0; i + 2 < piece.mesh.indices.size(); i += 3)
            std::swap(piece.mesh.indices[i + 1], piece.mesh.indices[i + 2]);
    }
    return piece;
}

} // namespace

// Gives nothing when the skeleton cannot be read or anything in the data was rejected.
std::optional<CharacterModel> readCharacter(const core::Data& data) {
    CharacterModel character{.name = data["name"].as<std::string>()};
    character.skeleton = Skeleton::load(data["skeleton"].valueOr(std::string{Skeleton::kDefaultPath}));
    // Ends at once, unlike other mistakes, because no piece can be bound without a skeleton.
    if (!character.skeleton) {
        data["skeleton"].reject("the skeleton cannot be read");
        return std::nullopt;
    }
    const Skeleton& skeleton = *character.skeleton;
    // Maps a bone of the skeleton to its place among the skinned ones. Bones that are not skinned
    // keep 0, which is also a real place, so they must not reach weigh; readPiece turns mounts
    // away.
    std::vector<int> skinIndex(skeleton.bones().size(), 0);
    for (std::size_t i = 0; i < skeleton.skinned().size(); ++i)
        skinIndex[static_cast<std::size_t>(skeleton.skinned()[i])] = static_cast<int>(i);

    std::map<std::string, core::Color, std::less<>> palette;
    for (const auto& [name, value] : data["colors"].members())
        palette[name] = value.as<core::Color>();

    // Both meshes are built from the same pieces, one whole pass each, and vertices and weights
    // are added in step, so that the same index fits both lists.
    for (const bool far : {false, true}) {
        render::MeshData& mesh = far ? character.farMesh : character.mesh;
        std::vector<render::SkinWeights>& skin = far ? character.farSkin : character.skin;
        for (const core::Data& item : data["pieces"].items()) {
            const core::Color color = readColor(item["color"], palette);
            const bool twin = item["mirror"].valueOr(false);
            for (const bool mirror : {false, true}) {
                if (mirror && !twin) continue;
                Piece piece = readPiece(item, skeleton, mirror, far);
                // Taken before the piece is added: its indices count from 0, so with 100 vertices
                // present its index 3 becomes 103.
                const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
                for (render::Vertex& vertex : piece.mesh.vertices) {
                    vertex.color = render::Pixel::from(color);
                    // The vertex is already mirrored here, so its distances are to the bones of
                    // its own side.
                    skin.push_back(weigh(vertex.position, piece.bones, skeleton, skinIndex));
                    mesh.vertices.push_back(vertex);
                }
                for (const std::uint32_t index : piece.mesh.indices)
                    mesh.indices.push_back(first + index);
            }
        }
    }
    // Asked only after everything is read, so that one run can report all the mistakes.
    if (!data.isSound()) return std::nullopt;
    return character;
}

std::string characterPath(std::string_view side) { return fmt::format("characters/{}.json", side); }

// A failure is kept as well, as a null pointer: the file is not read again, and callers have to
// check for null. The map has no lock, so calls must not overlap on different threads.
std::shared_ptr<const CharacterModel> CharacterModel::load(std::string_view side) {
    static core::StringMap<std::shared_ptr<const CharacterModel>> loaded;
    if (const auto found = loaded.find(side); found != loaded.end()) return found->second;
    std::optional<CharacterModel> read = readCharacter(core::Data::loadAsset(characterPath(side)));
    auto made = read ? std::make_shared<const CharacterModel>(std::move(*read)) : nullptr;
    return loaded.emplace(std::string{side}, std::move(made)).first->second;
}

} // namespace character
