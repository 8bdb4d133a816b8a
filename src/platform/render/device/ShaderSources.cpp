/*
 * Holds the GLSL text of the programs, as bodies without a version line: Program puts the version,
 * the SHADING precision and the variant's defines in front. Uniform and sampler names here must
 * match the names that Program looks up, since a mismatch only yields a location of -1. Each
 * vertex stage hands its outputs to the fragment stage of the same pair by name. Sky and fill take
 * no vertex attributes and build a triangle from the vertex number alone.
 */
#include "platform/render/device/ShaderSources.h"

namespace render::device::shaders {

// The 192 rows make 64 bones of three rows each: bone 5 reads uBones[15] to uBones[17], and
// indices must stay from 0 to 63. Weights should add up to 1, because their sum scales the blended
// position. Skinning comes before uModel, so a mesh whose bones are already in world space needs
// an identity there. Normals go through the plain 3 by 3 matrix, which keeps them perpendicular
// under uniform scale only; the fragment stage restores their length. The ST vectors hold scale in
// xy and offset in zw.
const std::string_view kSurfaceVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aLightUv;
layout(location = 4) in vec4 aColor;
#ifdef SKINNED
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
uniform vec4 uBones[192];
#endif
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec4 uMainST;
uniform vec4 uLightmapST;
uniform vec4 uColor;
uniform vec3 uCameraPosition;
out vec3 vFromEye;
out vec3 vNormal;
out vec2 vUv;
#ifdef LIGHTMAP
out vec2 vLightUv;
#endif
out vec4 vColor;

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    // Each bone is the top three rows of its matrix; the weighted sum of the rows is the vertex's own matrix.
    vec4 rows[3];
    for (int row = 0; row < 3; ++row) {
        rows[row] = aWeights.x * uBones[int(aBones.x) * 3 + row] + aWeights.y * uBones[int(aBones.y) * 3 + row]
                  + aWeights.z * uBones[int(aBones.z) * 3 + row] + aWeights.w * uBones[int(aBones.w) * 3 + row];
    }
    position = vec4(dot(rows[0], position), dot(rows[1], position), dot(rows[2], position), 1.0);
    normal = vec3(dot(rows[0].xyz, normal), dot(rows[1].xyz, normal), dot(rows[2].xyz, normal));
#endif
    vec4 world = uModel * position;
    vFromEye = world.xyz - uCameraPosition;
    vNormal = mat3(uModel) * normal;
    vUv = aUv * uMainST.xy + uMainST.zw;
#ifdef LIGHTMAP
    vLightUv = aLightUv * uLightmapST.xy + uLightmapST.zw;
#endif
    // What is the same across a triangle is worked out once a vertex rather than in every pixel.
    vColor = aColor * uColor;
    gl_Position = uViewProjection * world;
}
)";

// Stickers go on in order, so a later one covers an earlier one, and they come after the tint,
// which leaves their colours alone. Unlit surfaces skip light and haze alike. A light map texel of
// 0.5 means full light, because it is doubled, and uProbe plays no part there. Otherwise a face at
// right angles to the sun still gets 0.25 of it, and the sun is gone where the dot product reaches
// -1/3. Haze covers 1/2 at the haze distance and 4/5 at twice that. vFromEye stays highp because
// 256 m squared is 65536, more than a half float can hold.
const std::string_view kSurfaceFragment = R"(
precision SHADING float;
uniform sampler2D uMain;
#ifdef LIGHTMAP
uniform sampler2D uSecond;
#endif
#ifdef STICKERS
uniform sampler2D uSticker0;
uniform sampler2D uSticker1;
uniform sampler2D uSticker2;
uniform sampler2D uSticker3;
uniform vec4 uStickerST[4];
#endif
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uHazeColor;
uniform float uHazeDistance;
uniform vec2 uSpecular;
// Sky and bounce (rgb) and the share of the sun (a) where a moving thing stands; 1 in the open.
uniform vec4 uProbe;
in highp vec3 vFromEye;
in vec3 vNormal;
in highp vec2 vUv;
#ifdef LIGHTMAP
in vec2 vLightUv;
#endif
in vec4 vColor;
out vec4 fragColor;

#ifdef STICKERS
// A sticker shows only within its own unit square; outside it the surface below shows.
void applySticker(inout vec3 colour, sampler2D sticker, vec4 st) {
    vec2 at = vUv * st.xy + st.zw;
    vec4 paint = texture(sticker, at);
    vec2 inside = step(vec2(0.0), at) * step(at, vec2(1.0));
    colour = mix(colour, paint.rgb, paint.a * inside.x * inside.y);
}
#endif

void main() {
    vec4 albedo = texture(uMain, vUv) * vColor;
#ifdef STICKERS
    applySticker(albedo.rgb, uSticker0, uStickerST[0]);
    applySticker(albedo.rgb, uSticker1, uStickerST[1]);
    applySticker(albedo.rgb, uSticker2, uStickerST[2]);
    applySticker(albedo.rgb, uSticker3, uStickerST[3]);
#endif
#ifdef UNLIT
    vec3 colour = albedo.rgb;
#else
    vec3 normal = normalize(vNormal);
    normal = gl_FrontFacing ? normal : -normal;
#ifdef LIGHTMAP
    vec3 light = texture(uSecond, vLightUv).rgb * 2.0;
#else
    // Wrapped light keeps the side away from the sun soft rather than black.
    float sun = clamp(dot(normal, uTowardsSun) * 0.75 + 0.25, 0.0, 1.0) * uProbe.a;
    vec3 light = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5) * uProbe.rgb + uSunColor * sun;
#endif
    vec3 colour = albedo.rgb * light;
    highp vec3 fromEye = vFromEye;
#ifdef SPECULAR
    float highlight = pow(max(dot(normal, normalize(uTowardsSun - normalize(fromEye))), 0.0), uSpecular.y);
#ifdef LIGHTMAP
    colour += uSunColor * (uSpecular.x * highlight);
#else
    colour += uSunColor * (uSpecular.x * highlight * uProbe.a);
#endif
#endif
    // Half the colour has given way at the haze distance. Squared distances need neither a root nor an exponential,
    // which matters on the widest surfaces of the screen.
    highp float far = dot(fromEye, fromEye);
    colour = mix(colour, uHazeColor, far / (far + uHazeDistance * uHazeDistance));
#endif
    fragColor = vec4(colour, albedo.a);
}
)";

// Drawn as three vertices without buffers: numbers 0, 1 and 2 give the corners (-1, -1), (3, -1)
// and (-1, 3), one triangle that covers the whole screen. The direction runs from the near to the
// far plane, each point divided by its w, so the camera's position drops out. Depth lands on 1,
// the far plane, so against a depth buffer cleared to 1 the test must let equal values pass.
// ProgramSet::use() does not set uInverseViewProjection; the caller has to.
const std::string_view kSkyVertex = R"(
precision highp float;
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Layers are painted back to front: gradient, ground, sun, clouds, then haze over all of them. The
// ground colour is complete at up = -0.25. The factor 865.6 is 600 / ln 2, because exp2 works in
// powers of two. Adding 0.12 keeps the cloud division finite at the horizon, where clouds also
// fade out, reaching full strength at about up = 0.15. With a cover of 0 the threshold starts at
// density 1, so no cloud shows; with 1, densities from 0.25 up are full cloud. Haze is 65% at the
// horizon and ends at 0.2 above or below it.
const std::string_view kSkyFragment = R"(
precision SHADING float;
uniform sampler2D uSecond;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGroundColor;
uniform vec3 uHazeColor;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform float uCover;
uniform highp float uTime;
in highp vec3 vDirection;
out vec4 fragColor;

// The sky is seen behind most of the screen, so its powers are products and one exponential rather than pow() calls.
void main() {
    vec3 direction = normalize(vDirection);
    float up = direction.y;
    vec3 colour = mix(uHorizon, uZenith, sqrt(clamp(up, 0.0, 1.0)));
    colour = mix(colour, uGroundColor, clamp(-up * 4.0, 0.0, 1.0));
    float towardsSun = max(dot(direction, uTowardsSun), 0.0);
    float glow2 = towardsSun * towardsSun;
    float glow6 = glow2 * glow2 * glow2;
    // Near the sun t^600 = exp(600 ln t), and ln t is t - 1 there: a small sharp disc.
    float disc = exp2((towardsSun - 1.0) * 865.6);
    colour += uSunColor * (disc * 2.0 + glow6 * glow6 * 0.25);
    if (up > 0.0) {
        // Clouds lie on a high flat layer, so they crowd together towards the horizon.
        highp vec2 at = direction.xz / (up + 0.12) * 0.3 + vec2(uTime * 0.004, uTime * 0.0015);
        float density = texture(uSecond, at).r;
        float cloud = smoothstep(1.0 - uCover, 1.25 - uCover, density) * clamp(up * 6.67, 0.0, 1.0);
        vec3 cloudColour = mix(vec3(0.86, 0.9, 0.95), vec3(1.0), density) + uSunColor * glow6 * 0.2;
        colour = mix(colour, cloudColour, cloud * 0.9);
    }
    colour = mix(colour, uHazeColor, (1.0 - smoothstep(0.0, 0.2, abs(up))) * 0.65);
    fragColor = vec4(colour, 1.0);
}
)";

// Positions must already be in world space, as there is no model matrix. The attribute slots
// differ from the surface program's: texture coordinates are at 1 and colour at 2, so a surface
// vertex array does not fit.
const std::string_view kEffectVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const std::string_view kEffectFragment = R"(
precision SHADING float;
uniform sampler2D uMain;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uMain, vUv) * vColor; }
)";

// Maps positions from 0 to uScreenSize onto clip space from -1 to 1: at a width of 1920, x = 960
// lands on 0. A y of 0 is the lower edge of clip space. uScreenSize is not among the uniforms that
// ProgramSet::use() sets, so the caller supplies it.
const std::string_view kOverlayVertex = R"(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Both vertex stages put out the same vUv and vColor, so one text serves both. This must stay
// below kEffectFragment, whose value it copies when it is initialised.
const std::string_view kOverlayFragment = kEffectFragment;

// The same oversized triangle as the sky's, at middle depth. Its texture coordinates run from 0 to
// 2, which gives 0 to 1 across the visible part.
const std::string_view kFillVertex = R"(
precision highp float;
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.5, 1.0);
}
)";

// The fill test keeps medium precision whatever the device: it is the fixed yardstick of a device's fill rate that
// frames are measured against, and the same yardstick before and after a change of the game's own programs.
const std::string_view kFillFragment = R"(
precision mediump float;
uniform sampler2D uMain;
uniform sampler2D uSecond;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uMain, vUv * 4.0) * texture(uSecond, vUv); }
)";

} // namespace render::device::shaders
