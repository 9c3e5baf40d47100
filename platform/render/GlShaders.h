#pragma once
// Sources of the renderer's programs, one text for desktop OpenGL 3.3 and OpenGL ES 3.0: the
// version line and the precisions are put in front at load (GlShaderSource).
namespace eng::shaders {

// The mesh programs come in variants: the device defines SHADOWS and TWO_SIDED as 0 or 1 in
// front of both stages.

// Light is worked out per vertex: what the sky's ambient light and what the sun make of the
// surface's colour, and the fog's share. The island is cut in flat faces and the curved parts
// finely, so per pixel the picture comes out the same; the pixels are what a weak renderer
// pays for. A two-sided lit surface gets the light of both its faces.
inline constexpr const char* kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
uniform vec4 uTexTransform;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
out vec2 vUv;
out float vAlpha;
out float vFog;
out vec3 vAmbient;  // the colour under the sky's light alone (unlit: the colour)
out vec3 vSun;      // what the sun adds where nothing shadows it
#if TWO_SIDED
out vec3 vAmbientBack;
out vec3 vSunBack;
#endif
#if SHADOWS
out vec3 vShadow;  // where in the shadow map, the depth already biased
#endif
void Light(vec3 albedo, vec3 n, out vec3 ambient, out vec3 sun) {
    if (uLit) {
        ambient = albedo * mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        sun = albedo * uLightColor * max(dot(n, -uLightDirection), 0.0);
    } else {
        ambient = albedo;
        sun = vec3(0.0);
    }
}
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // For a rotation-and-scale matrix the inverse transpose is the matrix over the squared
    // scale: exact without shear, and far cheaper than inverse() per vertex.
    mat3 m = mat3(aModel);
    vec3 n = normalize(m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
    vec4 albedo = uColor * aColor;
    vAlpha = albedo.a;
    Light(albedo.rgb, n, vAmbient, vSun);
#if TWO_SIDED
    Light(albedo.rgb, -n, vAmbientBack, vSunBack);
#endif
    vFog = clamp((length(world.xyz - uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    vUv = aUv * uTexTransform.xy + uTexTransform.zw;
#if SHADOWS
    // The light's box is orthographic (w is 1). Surfaces at a slant to the sun need more bias.
    vShadow = (uShadowMatrix * world).xyz * 0.5 + 0.5;
    vShadow.z -= uShadowTexel * (1.0 + 2.0 * (1.0 - abs(dot(n, -uLightDirection))));
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(in vec2 vUv;
in float vAlpha;
in float vFog;
in vec3 vAmbient;
in vec3 vSun;
#if TWO_SIDED
in vec3 vAmbientBack;
in vec3 vSunBack;
#endif
#if SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform bool uUseTexture;
uniform bool uFog;
uniform vec3 uFogColor;
out vec4 oColor;
#if SHADOWS
float Shadow() {
    vec3 p = vShadow;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One comparison, filtered over its 2 x 2 texels by the sampler: an edge a texel soft. A
    // weak GPU pays for every lookup of every lit pixel in reach of a shadow.
    return texture(uShadowMap, p);
}
#endif
void main() {
#if TWO_SIDED
    vec3 ambient = gl_FrontFacing ? vAmbient : vAmbientBack;
    vec3 sun = gl_FrontFacing ? vSun : vSunBack;
#else
    vec3 ambient = vAmbient;
    vec3 sun = vSun;
#endif
#if SHADOWS
    if (sun.r + sun.g + sun.b > 0.0) sun *= Shadow();
#endif
    vec3 rgb = ambient + sun;
    float alpha = vAlpha;
    if (uUseTexture) {
        vec4 t = texture(uTexture, vUv);
        rgb *= t.rgb;
        alpha *= t.a;
    }
    rgb += uEmission;
    if (uFog) rgb = mix(rgb, uFogColor, vFog);
    oColor = vec4(rgb, alpha);
}
)";

inline constexpr const char* kDepthVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(void main() {}
)";

inline constexpr const char* kFullscreenVertex = R"(out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    // On the far plane: the sky, drawn after the opaque things, only fills what they left.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky's view ray is worked out at the corners of its one triangle: for a perspective or an
// orthographic view the points on the near and far planes have a w that does not change across
// the screen, so the ray between them is linear in the screen position and interpolates exactly.
// Only its length is left to each pixel.
inline constexpr const char* kSkyVertex = R"(uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 oColor;
void main() {
    vec3 d = normalize(vRay);
    vec3 c = d.y >= 0.0 ? mix(uHorizon, uTop, pow(d.y, 0.6)) : mix(uHorizon, uGround, pow(-d.y, 0.4));
    float sun = max(dot(d, -uSunDirection), 0.0);
    c += uSunColor * (pow(sun, 800.0) * 2.0 + pow(sun, 12.0) * 0.15);
    oColor = vec4(c, 1.0);
}
)";

inline constexpr const char* kRainFragment = R"(in vec2 vNdc;
uniform float uTime;
uniform float uDensity;
uniform float uSpeed;
uniform vec2 uSize;
out vec4 oColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
    // Cells of the screen, each with one drop sliding down at its own pace.
    vec2 uv = (vNdc * 0.5 + 0.5) * vec2(uSize.x / uSize.y, 1.0);
    float cells = 7.0 * max(uDensity, 0.05);
    vec2 grid = uv * vec2(cells, cells * 0.5);
    vec2 id = floor(grid);
    vec2 f = fract(grid) - 0.5;
    float h = Hash(id);
    float fall = fract(uTime * uSpeed * (0.5 + h) + h * 7.0);
    vec2 drop = vec2((h - 0.5) * 0.6, 0.4 - fall * 0.8);
    vec2 q = (f - drop) * vec2(1.0, 0.6);
    float body = smoothstep(0.09, 0.05, length(q));
    float trail = smoothstep(0.03, 0.0, abs(f.x - drop.x)) * step(drop.y, f.y) * smoothstep(0.5, 0.0, f.y - drop.y);
    float rim = smoothstep(0.09, 0.07, length(q)) - smoothstep(0.07, 0.04, length(q));
    float a = clamp(body * 0.25 + rim * 0.35 + trail * 0.15, 0.0, 1.0) * step(0.35, h);
    oColor = vec4(vec3(0.85, 0.9, 1.0), a);
}
)";

inline constexpr const char* kEffectVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShape;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kEffectFragment = R"(in vec2 vUv;
in vec4 vColor;
in float vShape;
out vec4 oColor;
void main() {
    float a = vShape < 0.5 ? smoothstep(1.0, 0.55, length(vUv * 2.0 - 1.0))
                           : 1.0 - smoothstep(0.6, 1.0, abs(vUv.y * 2.0 - 1.0));
    oColor = vec4(vColor.rgb, vColor.a * a);
}
)";

inline constexpr const char* k2DVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* k2DFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uAlphaMask;
out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    oColor = uAlphaMask ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
}
)";

}  // namespace eng::shaders
