#pragma once
// GLSL ES 3.00 sources without their #version line (GlProgram adds it).
namespace bm::shaders {

// Meshes: "#define LIT" for the Standard shader, "#define SKINNED" for bone palettes.
extern const char* const surfaceVertex;
extern const char* const surfaceFragment;
// Depth only, for the shadow map (with surfaceVertex).
extern const char* const depthFragment;
// The sky gradient on a full-screen triangle.
extern const char* const skyVertex;
extern const char* const skyFragment;
// Screen UI in pixels.
extern const char* const uiVertex;
extern const char* const uiFragment;

}  // namespace bm::shaders
