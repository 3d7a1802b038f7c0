/*
 * Holds the GLSL text for every pass as raw strings, paired by use: surfaceVertex goes with
 * surfaceFragment for meshes and with depthFragment for the shadow map, skyVertex with
 * skyFragment, uiVertex with uiFragment. Attribute locations, uniform names and array sizes are a
 * contract with the C++ that binds them, and a misspelt uniform only shows up as location -1.
 * Optional parts hang on defines placed ahead of the text, so a varying or uniform behind an ifdef
 * must be guarded the same way in both stages.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace bm::shaders {

// Attributes 5-8 are the four columns of the model matrix, fed per instance or as constants; a
// skinned mesh ignores them and takes its whole transform from one bone. Adding 0.5 before the
// cast rounds, so a bone stored as 2.9999 picks 3 rather than 2. The inverse transpose keeps
// normals perpendicular under uneven scale but not of unit length, so the lit fragment code
// normalizes them.
const char* const surfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aBone;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
uniform mat4 uViewProj;
#ifdef SKINNED
uniform mat4 uBones[48];
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef LIT
uniform mat4 uShadowViewProj;
out vec4 vShadow;
#endif
void main() {
#ifdef SKINNED
    mat4 model = uBones[int(aBone + 0.5)];
#else
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vUv = aUv;
    vColor = aColor;
#ifdef LIT
    vShadow = uShadowViewProj * world;
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const surfaceFragment = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec4 uMainST;
uniform sampler2D uSecondTex;
uniform vec4 uSecondST;
uniform int uSecondMode;  // 0 none, 1 detail (x2), 2 multiply
// Facade mapping: the main texture repeats by world size (x: metres per repeat, 0 = off) on
// walls, with its lowest quarter a ground-floor band y metres high.
uniform vec2 uFacade;
uniform vec3 uEmission;   // light of its own, unaffected by the sun: lit windows, lamps
uniform sampler2D uEmissionTex;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 fragColor;
#ifdef LIT
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uShadow;  // on, one texel in map units, depth bias
in vec4 vShadow;
// How much of the sun reaches this point: four filtered taps of the shadow map, fading to
// full sun towards the map's edge so its border never shows.
float sunlight() {
    if (uShadow.x < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    vec2 edge = abs(p.xy - 0.5) * 2.0;
    float outside = smoothstep(0.8, 1.0, max(edge.x, edge.y));
    if (outside >= 1.0 || p.z >= 1.0) return 1.0;
    float t = uShadow.y, z = p.z - uShadow.z;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * t, z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * t, z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * t, z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * t, z));
    return mix(lit * 0.25, 1.0, outside);
}
#endif
// The main texture (and the emission map, read the same way so lit windows sit on drawn
// ones): on the mesh's own uvs, or on facades by world size, the filter's footprint taken
// from unwrapped coordinates so the repeats leave no seams.
vec2 facadeUv(out vec2 dx, out vec2 dy) {
    vec3 n = abs(vNormal);
    float along = n.x > n.z ? vWorld.z : vWorld.x;
    vec2 raw = vec2(along, -vWorld.y) / uFacade.x;
    vec2 k = vec2(1.0, 0.75);
    dx = dFdx(raw) * k;
    dy = dFdy(raw) * k;
    if (vWorld.y < uFacade.y) return vec2(raw.x, 0.75 + 0.25 * clamp(1.0 - vWorld.y / uFacade.y, 0.0, 0.999));
    return vec2(raw.x, 0.75 * fract((uFacade.y - vWorld.y) / uFacade.x));
}
void main() {
    bool facade = uFacade.x > 0.0;
    vec2 dx, dy;
    vec2 uv = facade ? facadeUv(dx, dy) : vUv * uMainST.xy + uMainST.zw;
    vec4 c = uColor * vColor * (facade ? textureGrad(uMainTex, uv, dx, dy) : texture(uMainTex, uv));
    if (uSecondMode == 1) c.rgb *= texture(uSecondTex, vUv * uSecondST.xy + uSecondST.zw).rgb * 2.0;
    else if (uSecondMode == 2) c *= texture(uSecondTex, vUv * uSecondST.xy + uSecondST.zw);
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float facing = max(dot(n, -uSunDir), 0.0);
    c.rgb *= uAmbient + uSunColor * facing * (facing > 0.0 ? sunlight() : 1.0);
#endif
    if (uEmission != vec3(0.0))
        c.rgb += uEmission * (facade ? textureGrad(uEmissionTex, uv, dx, dy) : texture(uEmissionTex, uv)).rgb;
    if (uFog.z > 0.5) {
        float d = length(vWorld - uCameraPos);
        float keep = clamp((uFog.y - d) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        c.rgb = mix(uFogColor, c.rgb, keep);
    }
    fragColor = c;
}
)";

// The empty main is enough because the rasterizer writes depth itself; surfaceVertex's outputs may
// go unread.
const char* const depthFragment = R"(
precision highp float;
void main() {}
)";

// Needs no vertex buffer: IDs 0, 1 and 2 produce the three corners by bit shifts, for example ID 1
// gives x = (1 << 2) - 1 = 3. Subtracting the near point from the far point cancels the camera
// position and leaves a view direction. Depth is written as exactly 1, the far plane, so the sky
// passes against a cleared depth buffer with a less-or-equal test but not with a strict less.
const char* const skyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vDir;
void main() {
    // One triangle that covers the screen: (-1,-1), (3,-1), (-1,3).
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vec4 nearPoint = uInverseViewProj * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(p, 1.0, 1.0);
    vDir = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The direction is normalized per pixel because interpolation changes its length. The blend is 0
// at the horizon and 1 straight up or down; with sharpness 2, y = 0.5 gives 1 - 0.5 * 0.5 = 0.75.
// The 0.01 floor keeps the exponent positive, since pow(0, 0) is undefined at the zenith.
const char* const skyFragment = R"(
precision highp float;
in vec3 vDir;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uExposure;
uniform float uSharpness;
out vec4 fragColor;
void main() {
    float y = normalize(vDir).y;
    float t = 1.0 - pow(1.0 - abs(y), max(uSharpness, 0.01));
    vec4 c = y >= 0.0 ? mix(uHorizon, uTop, t) : mix(uHorizon, uBottom, t);
    fragColor = vec4(c.rgb * uExposure, 1.0);
}
)";

// Maps top-left pixels to clip space with y flipped: on an 800 x 600 screen, (200, 150) becomes
// (-0.5, 0.5). The slot arrives as a float, is rounded, and is passed flat because integers cannot
// be interpolated.
const char* const uiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vSlot;
void main() {
    vUv = aUv;
    vColor = aColor;
    vSlot = int(aSlot + 0.5);
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// One call draws quads on up to eight textures: each vertex names its texture unit. A
// primitive's fragments all take the same branch, so implicit derivatives stay sound.
const char* const uiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in int vSlot;
uniform sampler2D uTex[8];
out vec4 fragColor;
vec4 sampleSlot(int s) {
    if (s < 4) {
        if (s < 2) return s == 0 ? texture(uTex[0], vUv) : texture(uTex[1], vUv);
        return s == 2 ? texture(uTex[2], vUv) : texture(uTex[3], vUv);
    }
    if (s < 6) return s == 4 ? texture(uTex[4], vUv) : texture(uTex[5], vUv);
    return s == 6 ? texture(uTex[6], vUv) : texture(uTex[7], vUv);
}
void main() { fragColor = sampleSlot(vSlot) * vColor; }
)";

}  // namespace bm::shaders
