#pragma once

// The one door to the device's drawing interface, OpenGL ES 3.0 with GLSL ES 3.00. Nothing newer is used, so that
// every phone runs it.
#include <GLES3/gl3.h>
