#pragma once
// The GL the renderer speaks: OpenGL ES 3.0. The same calls run on a desktop GL 3.3 core
// context (the fallback where ES is missing); only the shaders' first line differs.
#include <GLES3/gl3.h>
