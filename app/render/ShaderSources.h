#pragma once

// The renderer's shaders, GLSL ES 3.00 without their version line (ShaderProgram adds it).
namespace shaders {

inline constexpr int kMaxPointLights = 4;

// Shaded surfaces: a sun, the sky's ambient light and a few point lights, a texture cut out where
// it is clear (foliage), a sheen by roughness, and haze that grows with the distance from the eye.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uAlphaCutoff;
uniform vec2 uSway;
uniform float uTime;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // Foliage leans with the wind, the more the higher it stands, in gusts that vary by place.
    if (uAlphaCutoff > 0.0) {
        float gust = 0.65 + 0.35 * sin(uTime * 1.9 + world.x * 0.37 + world.z * 0.23);
        world.xz += uSway * (max(aPosition.y, 0.0) * 0.06 * gust);
    }
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec2 uTextureSize;
uniform float uAlphaCutoff;
uniform float uRoughness;
uniform float uMetallic;
uniform float uSheen;
uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uHazeColor;
uniform float uHazeDensity;
uniform int uLightCount;
uniform vec4 uLightPlaces[4];
uniform vec3 uLightColors[4];
uniform float uShadowStrength;
uniform mat4 uShadowMatrix;
uniform highp sampler2DShadow uShadowMap;
out vec4 fragColor;
// How much of the sun reaches the point from the sun's depth map (all of it beyond the map), and
// nothing taken off things at arm's length (the rifle in the hands is finer than the map).
float SunReaching(vec3 normal) {
    if (uShadowStrength <= 0.0 || length(uEye - vWorld) < 2.5) return 1.0;
    vec4 place = uShadowMatrix * vec4(vWorld + normal * 0.06, 1.0);
    vec3 at = place.xyz * 0.5 + 0.5;
    if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0) return 1.0;
    // One tap: the map's linear compare blends the four texels about it.
    float lit = texture(uShadowMap, vec3(at.xy, at.z - 0.002));
    return 1.0 - uShadowStrength * (1.0 - lit);
}
void main() {
    vec4 base = uColor;
    if (uTextured == 1) base *= texture(uTexture, vUv);
    // Far foliage would fade to nothing as the small mipmaps average its leaves with the gaps:
    // its cut is read no coarser than one step down.
    if (uAlphaCutoff > 0.0 && uTextured == 1) {
        vec2 texels = vUv * uTextureSize;
        float lod = log2(max(max(length(dFdx(texels)), length(dFdy(texels))), 1.0));
        base.a = uColor.a * textureLod(uTexture, vUv, min(lod, 1.0)).a;
    }
    if (base.a < uAlphaCutoff) discard;
    if (uAlphaCutoff > 0.0) base.a = 1.0;
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing && uAlphaCutoff > 0.0) normal = -normal;
    vec3 toEye = normalize(uEye - vWorld);
    // The sky lights from above, the ground's bounce from below.
    float sun = SunReaching(normal);
    vec3 light = mix(uGroundAmbient, uAmbient, normal.y * 0.5 + 0.5) + uSunColor * (max(dot(normal, uSunDirection), 0.0) * sun);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPlaces[i].xyz - vWorld;
        float reach = max(1.0 - length(toLight) / uLightPlaces[i].w, 0.0);
        light += uLightColors[i] * reach * reach * max(dot(normal, normalize(toLight)), 0.25);
    }
    vec3 color = base.rgb * light;
    float smoothness = (1.0 - uRoughness) * uSheen;
    if (smoothness > 0.0) {
        vec3 halfway = normalize(uSunDirection + toEye);
        float sheen = pow(max(dot(normal, halfway), 0.0), 4.0 + 60.0 * smoothness) * smoothness;
        color += mix(uSunColor, uSunColor * base.rgb * 2.0, uMetallic) * (sheen * sun);
    }
    float haze = 1.0 - exp(-length(uEye - vWorld) * uHazeDensity);
    fragColor = vec4(mix(color, uHazeColor, haze), base.a);
}
)";

// The sun's depth map: what stands between the sun and a point, cut out where foliage is clear.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kShadowFragment = R"(
in vec2 vUv;
uniform int uTextured;
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
void main() {
    if (uAlphaCutoff > 0.0 && uTextured == 1 && textureLod(uTexture, vUv, 0.0).a < uAlphaCutoff) discard;
}
)";

// Flat pictures: plain colour, a texture, a disc or a texture cut round (darkening from
// uInner out, like a lens), tinted by uColor. Positions go through one matrix (pixels to
// clip for the UI, model-view-projection in the world).
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uTransform;
uniform vec4 uUvRect;
out vec2 vUv;
void main() {
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kFlatFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform int uShape;
uniform sampler2D uTexture;
uniform float uEdge;
uniform float uInner;
out vec4 fragColor;
void main() {
    vec4 color = uColor;
    if (uShape == 1 || uShape == 3) color *= texture(uTexture, vUv);
    if (uShape >= 2) {
        float radius = length(vUv - vec2(0.5)) * 2.0;
        color.a *= 1.0 - smoothstep(1.0 - uEdge, 1.0, radius);
        if (uShape == 3) color.rgb *= 1.0 - 0.7 * smoothstep(uInner, 1.0, radius);
    }
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

// The sky behind everything: a gradient by the height of the view direction, the sun's disc and
// its glow, and clouds drifting on a plane high above (two scales of a tiling noise picture).
inline constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
out vec3 vDirection;
void main() {
    vDirection = uForward + aPosition.x * uRight + aPosition.y * uUp;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uBelow;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uCloudColor;
uniform float uCloudCover;
uniform vec2 uCloudDrift;
uniform sampler2D uClouds;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vDirection);
    float height = direction.y;
    vec3 color = height >= 0.0 ? mix(uHorizon, uZenith, sqrt(height)) : mix(uHorizon, uBelow, sqrt(-height));
    float toSun = max(dot(direction, uSunDirection), 0.0);
    color += uSunColor * (pow(toSun, 300.0) * 4.0 + pow(toSun, 12.0) * 0.25);
    if (height > 0.02 && uCloudCover > 0.0) {
        vec2 plane = direction.xz / height * 0.6 + uCloudDrift;
        float puffs = texture(uClouds, plane * 0.12).r * 0.7 + texture(uClouds, plane * 0.37 + vec2(0.31, 0.17)).r * 0.3;
        float cover = smoothstep(1.0 - uCloudCover, 1.15 - uCloudCover * 0.5, puffs) * smoothstep(0.02, 0.2, height);
        color = mix(color, uCloudColor * (0.85 + 0.15 * puffs), cover);
    }
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace shaders
