#pragma once

// The renderer's shaders, GLSL ES 3.00 without their version line (ShaderProgram adds it).
namespace shaders {

inline constexpr int kMaxPointLights = 4;

// Shaded surfaces: a sun, an ambient term and a few point lights.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPlaces[4];
uniform vec3 uLightColors[4];
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    vec3 light = uAmbient + uSunColor * max(dot(normal, uSunDirection), 0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPlaces[i].xyz - vWorld;
        float reach = max(1.0 - length(toLight) / uLightPlaces[i].w, 0.0);
        light += uLightColors[i] * reach * reach * max(dot(normal, normalize(toLight)), 0.25);
    }
    fragColor = vec4(uColor.rgb * light, uColor.a);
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

// The sky behind everything: a gradient by the height of the view direction.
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
out vec4 fragColor;
void main() {
    float height = normalize(vDirection).y;
    vec3 color = height >= 0.0 ? mix(uHorizon, uZenith, sqrt(height)) : mix(uHorizon, uBelow, sqrt(-height));
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace shaders
